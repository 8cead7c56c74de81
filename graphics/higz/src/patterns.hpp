#pragma once
// The dash patterns of the line types and the lines of a hatch: one
// definition for every device.

#include <span>
#include <vector>

#include "higz/primitives.hpp"
#include "page_mapping.hpp"

namespace higz {

// On and off lengths of a line type, empty for a solid line: on paper in
// points, fixed whatever the picture's scale; on the screen in pixels.
std::span<const double> paper_dashes(LineType type);
std::span<const double> screen_dashes(LineType type);

struct Segment {
  double x0, y0, x1, y1;
};

// The pieces of the hatch "ijk" inside the polygon `outline` (surface
// units, y down; even-odd), for the part of it within `view`. The lines lie
// at multiples of their spacing from the lower left corner of the picture's
// square (its larger side, centred on it), whatever the polygon; each piece
// ends on the polygon's edges.
std::vector<Segment> hatch_lines(int hatch, std::span<const Point> outline, const Rect& view,
                                 const PageMapping& mapping, double hairline);

}  // namespace higz
