#pragma once
// The dash patterns of the line types and the lines of a hatch, in surface
// units: one definition for every device.

#include <vector>

#include "higz/primitives.hpp"

namespace higz {

// On and off lengths of a line type; empty for a solid line.
std::vector<double> dash_pattern(LineType type, double units_per_cm);

struct Segment {
  double x0, y0, x1, y1;
};

// The lines of the hatch "ijk" across the box (x0, y0)-(x1, y1) of surface
// units (y down), long enough to cross all of it; clipping them to the
// filled area is the caller's business.
std::vector<Segment> hatch_lines(int hatch, double x0, double y0, double x1, double y1,
                                 double units_per_cm, double hairline);

}  // namespace higz
