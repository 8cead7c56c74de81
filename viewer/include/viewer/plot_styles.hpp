#pragma once
// The twelve drawing styles of two-dimensional histograms: their codes,
// titles and builders.

#include <string>
#include <string_view>

namespace viewer {

inline constexpr std::size_t kStyleTitleLength = 40;

enum class StyleBuilder { none, contpl, legopl };

// Replaces `title` by the style's title blank-padded to the title's length
// when `code` is one of the twelve two-character codes; otherwise leaves it.
void gettit(std::string_view code, std::string& title);

// The builder that draws the style `code`; none for an unknown code.
StyleBuilder style_builder(std::string_view code);

}  // namespace viewer
