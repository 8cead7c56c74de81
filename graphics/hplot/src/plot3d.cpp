/*
 * Paints a 3-D picture of a cell grid seen at angles theta and phi. It builds the view over the
 * grid's ranges, fills the box silhouette and draws the chosen style through one hidden-line pen.
 * It then flushes the pen, draws the box front and returns the axis title places.
 */
#include "hplot/plot3d.hpp"

#include "hplot/hidden_line_pen.hpp"

namespace hplot {

BoxAxisTitlePlaces paint_plot3d(const PaintContext& context, const CellGrid& grid, Plot3dStyle style,
                                float theta, float phi) {
  const View3d view({grid.xlo, grid.xhi, grid.ylo, grid.yhi, grid.zlo, grid.zhi}, theta, phi, context.frame);
  fill_box_silhouette(context, view);
  HiddenLinePen pen(context.device, context.frame);
  switch (style) {
    case Plot3dStyle::lego:
    case Plot3dStyle::surf:
    case Plot3dStyle::surf3:
      // Line pictures, then the back walls behind them.
      if (style == Plot3dStyle::surf3) paint_top_plane_contour(context, view, grid);
      if (style == Plot3dStyle::lego) {
        draw_lego_lines(context, view, grid, pen);
      } else {
        draw_surface_lines(context, view, grid, pen);
      }
      // Line styles pass the pen, so walls drawn after the lines hide behind them; the filled
      // styles draw their walls first, with no pen, and paint over them.
      draw_back_box(context, view, grid.logz, &pen);
      break;
    case Plot3dStyle::lego1:
    case Plot3dStyle::lego2:
      draw_back_box(context, view, grid.logz, nullptr);
      paint_lego_faces(context, view, grid, style, pen);
      break;
    case Plot3dStyle::surf1:
    case Plot3dStyle::surf2:
      draw_back_box(context, view, grid.logz, nullptr);
      paint_surface_bands(context, view, grid, style, pen);
      break;
    case Plot3dStyle::surf4:
      draw_back_box(context, view, grid.logz, nullptr);
      paint_surface_shaded(context, view, grid, pen);
      break;
  }
  pen.flush();
  draw_front_box(context, view);
  return draw_box_axes(context, view, grid.logz);
}

}  // namespace hplot
