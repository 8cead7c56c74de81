#pragma once
// The page geometry derived from the page size and the zone counts.

#include <string_view>

#include "viewer/page_state.hpp"

namespace viewer {

inline constexpr float kMinUsable = 2.0f;  // cm left for the plots across and down

// Sets the margins, checks the usable width and height and, when both pass,
// sets the text size and the anchors of the first zone. Returns the message
// of the failed test (the width's when both fail), or an empty view.
std::string_view set_page_geometry(Scrsize& page, Ionumb& zones);

}  // namespace viewer
