#include "hplot/two_d_default.hpp"

#include "hplot/cell_grid.hpp"
#include "hplot/plot2d.hpp"

namespace hplot {

std::string paint_two_d_default(const PaintContext& c, const hbook::Histogram& h, DotRandom& random) {
  // Log scales do not apply to scatter plots; without entries only the frame shows.
  const CellGridResult grid = cell_grid_of(h, false);
  if (grid.grid) paint_scatter(c, *grid.grid, random, h.entries() > 0);
  return grid.error;
}

}  // namespace hplot
