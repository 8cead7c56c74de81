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

// The parts, for paint_plot3d. All of them visit the cells front to back
// through the pen's horizon: line pictures keep their visible lines in the
// pen; filled pictures then paint only the faces that show, back to front,
// and leave their black outlines in the pen. The caller flushes the pen.
class HiddenLinePen;
void draw_lego_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                     HiddenLinePen& pen);
void paint_lego_faces(const PaintContext& context, const View3d& view, const CellGrid& grid,
                      Plot3dStyle style, HiddenLinePen& pen);
void draw_surface_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                        HiddenLinePen& pen);
void paint_surface_bands(const PaintContext& context, const View3d& view, const CellGrid& grid,
                         Plot3dStyle style, HiddenLinePen& pen);
void paint_surface_shaded(const PaintContext& context, const View3d& view, const CellGrid& grid,
                          HiddenLinePen& pen);
// The colour bands of the cells painted flat on the top plane of the box.
void paint_top_plane_contour(const PaintContext& context, const View3d& view, const CellGrid& grid);

// The colour of the histogram (HCOL).
higz::Colour histogram_colour(const PaintContext& context);

}  // namespace hplot
