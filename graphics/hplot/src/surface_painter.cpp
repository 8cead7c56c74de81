#include <cmath>
#include <vector>

#include "hplot/band_clip.hpp"
#include "hplot/cell_runs.hpp"
#include "hplot/hidden_line_pen.hpp"
#include "hplot/plot3d.hpp"
#include "hplot/shading.hpp"

namespace hplot {
namespace {

// The quad between nodes (a, b) and (a + 1, b + 1), counter-clockwise.
std::array<Point3, 4> quad(const CellGrid& grid, int a, int b, bool on_top = false) {
  std::array<Point3, 4> q{};
  const int da[] = {0, 1, 1, 0};
  const int db[] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) {
    const int na = a + da[k], nb = b + db[k];
    q[k] = {grid.node_x(na), grid.node_y(nb), on_top ? grid.zhi : grid.node_z(na, nb)};
  }
  return q;
}

// Fills the quad in the band colours of `values` (one per corner).
void fill_in_bands(const PaintContext& context, const View3d& view, const CellGrid& grid,
                   const std::array<Point3, 4>& corners, const std::array<float, 4>& values) {
  std::vector<ValuedPoint> polygon;
  for (int k = 0; k < 4; ++k) polygon.push_back({view.at(corners[k]), values[k]});
  std::vector<PagePoint> points;
  for_each_band_piece(polygon, grid.zlo, grid.zhi, static_cast<int>(kLevelColours.size()),
                      [&](const std::vector<ValuedPoint>& piece, int band) {
                        points.clear();
                        for (const ValuedPoint& p : piece) points.push_back(p.at);
                        context.device.polygon(points, {context.colours[kLevelColours[band]],
                                                        higz::Interior::solid, 0});
                      });
}

std::array<float, 4> heights(const std::array<Point3, 4>& q) { return {q[0].z, q[1].z, q[2].z, q[3].z}; }

int quads_x(const CellGrid& grid) { return grid.nodes_x() - 1; }
int quads_y(const CellGrid& grid) { return grid.nodes_y() - 1; }

}  // namespace

void draw_surface_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                        HiddenLinePen& pen) {
  const higz::LineStyle style{histogram_colour(context), higz::LineType::solid, 1};
  for_each_cell_front_to_back(view, quads_x(grid), quads_y(grid), [&](int a, int b) {
    const std::array<Point3, 4> q = quad(grid, a, b);
    const PagePoint outline[] = {view.at(q[0]), view.at(q[1]), view.at(q[2]), view.at(q[3])};
    pen.face(outline, style);
  });
}

void paint_surface_bands(const PaintContext& context, const View3d& view, const CellGrid& grid,
                         Plot3dStyle style, HiddenLinePen& pen) {
  const higz::LineStyle outline{context.colours[1], higz::LineType::solid, 1};
  std::vector<std::array<int, 2>> shown;
  for_each_cell_front_to_back(view, quads_x(grid), quads_y(grid), [&](int a, int b) {
    const std::array<Point3, 4> q = quad(grid, a, b);
    const PagePoint corners[] = {view.at(q[0]), view.at(q[1]), view.at(q[2]), view.at(q[3])};
    if (pen.face(corners, outline, style == Plot3dStyle::surf1)) shown.push_back({a, b});
  });
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const std::array<Point3, 4> q = quad(grid, (*it)[0], (*it)[1]);
    fill_in_bands(context, view, grid, q, heights(q));
  }
}

void paint_top_plane_contour(const PaintContext& context, const View3d& view, const CellGrid& grid) {
  // The plane is flat: neighbouring quads of a row that lie in one band are
  // filled as one.
  const int bands = static_cast<int>(kLevelColours.size());
  auto single_band = [&](int a, int b) {
    const std::array<float, 4> z = heights(quad(grid, a, b));
    const int band = band_of(z[0], grid.zlo, grid.zhi, bands);
    for (float v : z)
      if (band_of(v, grid.zlo, grid.zhi, bands) != band) return -1;
    return band;
  };
  for_each_row_run(quads_x(grid), quads_y(grid), single_band,
                                 [&](int a_first, int a_last, int b, int band) {
    if (band < 0) {
      fill_in_bands(context, view, grid, quad(grid, a_first, b, true), heights(quad(grid, a_first, b)));
      return;
    }
    const std::array<Point3, 4> first = quad(grid, a_first, b, true), last = quad(grid, a_last, b, true);
    const std::array<PagePoint, 4> run{view.at(first[0]), view.at(last[1]), view.at(last[2]), view.at(first[3])};
    context.device.polygon(run, {context.colours[kLevelColours[band]], higz::Interior::solid, 0});
  });
}

}  // namespace hplot
