#include "hplot/plot2d.hpp"

#include <array>
#include <vector>

#include "hplot/area_look.hpp"
#include "hplot/axes.hpp"
#include "hplot/contour_trace.hpp"
#include "hplot/shading.hpp"

namespace hplot {
namespace {

FrameTransform transform_of(const PaintContext& context, const CellGrid& grid) {
  return {context.frame, grid.xlo, grid.xhi, grid.ylo, grid.yhi};
}

void finish_frame(const PaintContext& context, const CellGrid& grid) {
  outline_frame(context);
  draw_x_axis(context, {grid.xlo, grid.xhi, false});
  draw_y_axis(context, {grid.ylo, grid.yhi, false});
}

higz::LineType contour_line_type(int group) {
  switch (group) {
    case 2: return higz::LineType::dashed;
    case 3: return higz::LineType::dotted;
    case 4: return higz::LineType::dash_dot;
    default: return higz::LineType::solid;
  }
}

}  // namespace

void paint_colour_table(const PaintContext& context, const CellGrid& grid) {
  fill_frame(context);
  const FrameTransform to_page = transform_of(context, grid);
  const int bands = static_cast<int>(kColourTableBands.size());
  for (int j = 0; j < grid.ny; ++j) {
    for (int i = 0; i < grid.nx; ++i) {
      const int band = band_of(grid.at(i, j), grid.zlo, grid.zhi, bands);
      const double x0 = to_page.x(grid.x_edge(i)), x1 = to_page.x(grid.x_edge(i + 1));
      const double y0 = to_page.y(grid.y_edge(j)), y1 = to_page.y(grid.y_edge(j + 1));
      const std::array<higz::Point, 4> cell{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
      context.device.polygon(cell, {context.colours[kColourTableBands[band]], higz::Interior::solid, 0});
    }
  }
  finish_frame(context, grid);
}

void paint_contours(const PaintContext& context, const CellGrid& grid, int levels, int option) {
  fill_frame(context);
  const FrameTransform to_page = transform_of(context, grid);
  const higz::Colour own = context.colours[colour_index(context.parameters.hcol)];
  for (const ContourSegment& s : trace_contours(grid, levels)) {
    const int group = contour_group(s.level, levels);
    higz::LineStyle style{own, higz::LineType::solid, 1};
    if (option == 0) style.colour = context.colours[group];
    if (option == 1) style.type = contour_line_type(group);
    context.device.line(to_page(s.x0, s.y0), to_page(s.x1, s.y1), style);
  }
  finish_frame(context, grid);
}

void paint_scatter(const PaintContext& context, const CellGrid& grid, DotRandom& random, bool with_dots) {
  fill_frame(context);
  if (with_dots) {
    const FrameTransform to_page = transform_of(context, grid);
    std::vector<higz::Point> points;
    for (const Dot& d : scatter_dots(grid, random)) points.push_back(to_page(d.x, d.y));
    const higz::MarkerStyle style{context.colours[colour_index(context.parameters.hcol)], 1, 0.28};
    if (!points.empty()) context.device.markers(points, style);
  }
  finish_frame(context, grid);
}

}  // namespace hplot
