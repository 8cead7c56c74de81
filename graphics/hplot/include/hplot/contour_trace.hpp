#pragma once
// Contour lines of a 2-D histogram: straight pieces through the squares
// between neighbouring cell centres, one piece per level and square.

#include <vector>

#include "hplot/cell_grid.hpp"

namespace hplot {

struct ContourSegment {
  int level;  // 1 .. levels-1
  float x0, y0, x1, y1;  // histogram coordinates
};

// Level counts outside 2..50 mean 20.
int contour_level_count(int requested);

// Level k lies at zlo + k (zhi - zlo) / levels; levels 1 .. levels-1 are
// traced. Where two diagonal corners of a square lie above a level and the
// other two below, the high corners are joined through the middle.
std::vector<ContourSegment> trace_contours(const CellGrid& grid, int levels);

// The group of a level, 1..4 by quarter of the range (5 only at the top).
int contour_group(int level, int levels);

}  // namespace hplot
