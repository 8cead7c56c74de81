#pragma once
// Lego and surface pictures of a 2-D histogram inside the 3-D box.

#include "hplot/box3d.hpp"
#include "hplot/cell_grid.hpp"
#include "hplot/paint_context.hpp"
#include "hplot/view3d.hpp"

namespace hplot {

enum class Plot3dStyle { lego, lego1, lego2, surf, surf1, surf2, surf3, surf4 };

// The whole picture: box, histogram, axes, in the drawing order of the
// style; returns where axis titles go.
BoxAxisTitlePlaces paint_plot3d(const PaintContext& context, const CellGrid& grid, Plot3dStyle style,
                                float theta, float phi);

// The parts, for paint_plot3d. Lego bars and surfaces drawn as lines go
// through pen (hidden lines removed); filled ones are painted back to front.
class HiddenLinePen;
void draw_lego_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                     HiddenLinePen& pen);
void paint_lego_faces(const PaintContext& context, const View3d& view, const CellGrid& grid,
                      Plot3dStyle style);
void draw_surface_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                        HiddenLinePen& pen);
void paint_surface_bands(const PaintContext& context, const View3d& view, const CellGrid& grid,
                         Plot3dStyle style);
void paint_top_plane_contour(const PaintContext& context, const View3d& view, const CellGrid& grid);
void paint_surface_shaded(const PaintContext& context, const View3d& view, const CellGrid& grid);

// The colour of the histogram (HCOL).
higz::Colour histogram_colour(const PaintContext& context);

}  // namespace hplot
