/*
 * Paints the 2-D pictures of a cell grid into the current frame: colour tables, contours, scatter
 * dots or nothing. Each one fills the frame first, maps grid coordinates to the page with a
 * FrameTransform spanning the grid's x and y ranges, and draws. It ends with finish_frame, which
 * outlines the frame and draws both axes over the picture.
 */
#include "hplot/plot2d.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "hplot/area_look.hpp"
#include "hplot/axes.hpp"
#include "hplot/cell_runs.hpp"
#include "hplot/contour_trace.hpp"
#include "hplot/polyline_join.hpp"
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

// Groups 2 to 4 get dashed, dotted and dash-dot lines; group 1 and any other group stay solid.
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
  auto band = [&](int i, int j) { return colour_table_band(grid.at(i, j), grid.zlo, grid.zhi); };
  // Rows bottom up, runs left to right; each run reaches one cell into the
  // next run and one row up, which are painted later: shared edges then
  // never let the frame colour shine through.
  for_each_row_run(grid.nx, grid.ny, band, [&](int first, int last, int j, int b) {
    const double x0 = to_page.x(grid.x_edge(first));
    // Reaches one cell past the run and clamps at the grid: with nx 10 and last 9 the right edge
    // is x_edge(min(11, 10)), the grid's own right edge.
    const double x1 = to_page.x(grid.x_edge(std::min(last + 2, grid.nx)));
    const double y0 = to_page.y(grid.y_edge(j));
    // The same overlap one row up, clamped so that the top row ends at y_edge(ny).
    const double y1 = to_page.y(grid.y_edge(std::min(j + 2, grid.ny)));
    const std::array<higz::Point, 4> run{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    context.device.polygon(run, {context.colours[kColourTableBands[b]], higz::Interior::solid, 0});
  });
  finish_frame(context, grid);
}

void paint_contours(const PaintContext& context, const CellGrid& grid, int levels, int option) {
  fill_frame(context);
  const FrameTransform to_page = transform_of(context, grid);
  const higz::Colour own = context.colours[colour_index(context.parameters.hcol)];
  // Segments are collected per level so that each level can be joined into polylines on its own.
  std::vector<std::vector<std::vector<higz::Point>>> pieces(static_cast<std::size_t>(levels));
  for (const ContourSegment& s : trace_contours(grid, levels))
    pieces[static_cast<std::size_t>(s.level)].push_back({to_page(s.x0, s.y0), to_page(s.x1, s.y1)});
  // Level 0 is never drawn; segments traced for it are collected and left unused.
  for (int level = 1; level < levels; ++level) {
    const int group = contour_group(level, levels);
    higz::LineStyle style{own, higz::LineType::solid, 1};
    // Option 0 colours levels by group and option 1 varies the line type by group; any other
    // option draws every level solid in the histogram colour.
    if (option == 0) style.colour = context.colours[group];
    if (option == 1) style.type = contour_line_type(group);
    for (const auto& line : join_polylines(std::move(pieces[static_cast<std::size_t>(level)])))
      context.device.polyline(line, style);
  }
  finish_frame(context, grid);
}

void paint_scatter(const PaintContext& context, const CellGrid& grid, DotRandom& random) {
  fill_frame(context);
  const FrameTransform to_page = transform_of(context, grid);
  std::vector<higz::Point> points;
  for (const Dot& d : scatter_dots(grid, random)) points.push_back(to_page(d.x, d.y));
  const higz::MarkerStyle style{context.colours[colour_index(context.parameters.hcol)], 1, 0.28};
  // An empty dot list sends no marker call at all.
  if (!points.empty()) context.device.markers(points, style);
  finish_frame(context, grid);
}

void paint_empty_frame(const PaintContext& context, const CellGrid& grid) {
  fill_frame(context);
  finish_frame(context, grid);
}

}  // namespace hplot
