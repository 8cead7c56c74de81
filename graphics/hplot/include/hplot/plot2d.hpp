#pragma once
// Flat pictures of a 2-D histogram in its frame: the colour table, contour
// lines and the scatter plot, each with the frame and the X and Y axes.

#include "hplot/cell_grid.hpp"
#include "hplot/paint_context.hpp"
#include "hplot/scatter_dots.hpp"

namespace hplot {

// Every cell filled in the colour of its eighth of the range.
void paint_colour_table(const PaintContext& context, const CellGrid& grid);
// option 0: levels told apart by colour, 1: by line type, else all alike.
void paint_contours(const PaintContext& context, const CellGrid& grid, int levels, int option);
void paint_scatter(const PaintContext& context, const CellGrid& grid, DotRandom& random);
// The filled frame and the X and Y axes of the grid's limits, no contents.
void paint_empty_frame(const PaintContext& context, const CellGrid& grid);

}  // namespace hplot
