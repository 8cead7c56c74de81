/*
 * Maps the two-character codes of the two-dimensional plot styles to a title and to the builder
 * that draws them. An unknown code leaves the title unchanged and gives StyleBuilder::none.
 */
#include "viewer/plot_styles.hpp"

#include <algorithm>
#include <array>

namespace viewer {
namespace {

struct Style {
  std::string_view code;
  std::string_view title;
  StyleBuilder builder;
};

// One-letter codes are stored with a trailing space, so a lookup must pass "L " rather than "L".
constexpr std::array<Style, 12> kStyles{{
    {"C1", "Contour Plot (monochrome)", StyleBuilder::contpl},
    {"C2", "Contour Plot (color)", StyleBuilder::contpl},
    {"CC", "Color Plot", StyleBuilder::contpl},
    {"CS", "Scatter Plot", StyleBuilder::contpl},
    {"L ", "Lego Plot", StyleBuilder::legopl},
    {"L1", "Color Lego Plot (mode 1)", StyleBuilder::legopl},
    {"L2", "Color Lego Plot (mode 2)", StyleBuilder::legopl},
    {"S ", "Surface Plot", StyleBuilder::legopl},
    {"S1", "Color Surface Plot (mode 1)", StyleBuilder::legopl},
    {"S2", "Coror Surface Plot (mode 2)", StyleBuilder::legopl},
    {"S3", "Surface Plot with contous on top", StyleBuilder::legopl},
    {"S4", "Surface Plot with Gouraud shading", StyleBuilder::legopl},
}};

const Style* find_style(std::string_view code) {
  const auto* style = std::find_if(kStyles.begin(), kStyles.end(), [&](const Style& s) { return s.code == code; });
  return style == kStyles.end() ? nullptr : style;
}

}  // namespace

void gettit(std::string_view code, std::string& title) {
  const Style* style = find_style(code);
  if (style == nullptr) return;
  // The incoming length is kept: a 20-character title takes the first 20 characters of a longer
  // style title, and a shorter style title is padded with spaces.
  const std::size_t length = title.size();
  title.assign(style->title.substr(0, length));
  title.resize(length, ' ');
}

StyleBuilder style_builder(std::string_view code) {
  const Style* style = find_style(code);
  return style == nullptr ? StyleBuilder::none : style->builder;
}

}  // namespace viewer
