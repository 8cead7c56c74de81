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

// The lines of the hatch "ijk" across the box (x0, y0)-(x1, y1) of surface
// units (y down), long enough to cross all of it; clipping them to the
// filled area is the caller's business. The lines lie at multiples of their
// spacing from the lower left corner of the picture's square (its larger
// side, centred on it), whatever the box.
std::vector<Segment> hatch_lines(int hatch, double x0, double y0, double x1, double y1,
                                 const PageMapping& mapping, double hairline);

}  // namespace higz
