#include "hplot/two_d_default.hpp"

#include "hplot/cell_grid.hpp"
#include "hplot/plot2d.hpp"

namespace hplot {

void paint_two_d_default(const PaintContext& c, const hbook::Histogram& h, DotRandom& random) {
  // Log scales do not apply to scatter plots; without entries only the frame shows.
  const CellGrid grid = *cell_grid_of(h, false).grid;
  paint_scatter(c, grid, random, h.entries() > 0);
}

}  // namespace hplot
