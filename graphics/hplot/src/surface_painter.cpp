#include <algorithm>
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
void fill_in_bands(const PaintContext& context, const View3d& view, const ZBands& bands,
                   const std::array<Point3, 4>& corners, const std::array<float, 4>& values) {
  std::vector<ValuedPoint> polygon;
  for (int k = 0; k < 4; ++k) polygon.push_back({view.at(corners[k]), values[k]});
  fill_in_level_bands(context, bands, polygon);
}

std::array<float, 4> heights(const std::array<Point3, 4>& q) { return {q[0].z, q[1].z, q[2].z, q[3].z}; }

// The band all four corners lie in, or -1.
int single_band(const ZBands& bands, const std::array<Point3, 4>& q) {
  const int band = bands.of(q[0].z);
  for (const Point3& p : q)
    if (bands.of(p.z) != band) return -1;
  return band;
}

// +1 or -1 when the projected quad is convex and turns that way, else 0.
int turning(const View3d& view, const std::array<Point3, 4>& q) {
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const PagePoint p = view.at(q[k]), r = view.at(q[(k + 1) % 4]), t = view.at(q[(k + 2) % 4]);
    const double cross = (r.x - p.x) * (t.y - r.y) - (r.y - p.y) * (t.x - r.x);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (s == 0 || (sign != 0 && s != sign)) return 0;
    sign = s;
  }
  return sign;
}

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
  // Back to front. Neighbouring quads of a row that lie in one band and turn
  // the same way on the page are filled as one strip, which covers exactly
  // what they cover.
  const ZBands bands = level_bands(grid);
  const int step = view.near_xlo() ? -1 : 1;  // along a row, back to front
  std::vector<PagePoint> strip;
  for (std::size_t k = shown.size(); k > 0;) {
    const int a = shown[k - 1][0], b = shown[k - 1][1];
    const std::array<Point3, 4> q = quad(grid, a, b);
    const int band = single_band(bands, q);
    const int turn = turning(view, q);
    --k;
    if (band < 0 || turn == 0) {
      fill_in_bands(context, view, bands, q, heights(q));
      continue;
    }
    int last = a;
    while (k > 0 && shown[k - 1][1] == b && shown[k - 1][0] == last + step) {
      const std::array<Point3, 4> next = quad(grid, last + step, b);
      if (single_band(bands, next) != band || turning(view, next) != turn) break;
      last += step;
      --k;
    }
    const int lo = std::min(a, last), hi = std::max(a, last);
    strip.clear();
    for (int n = lo; n <= hi + 1; ++n) strip.push_back(view.at({grid.node_x(n), grid.node_y(b), grid.node_z(n, b)}));
    for (int n = hi + 1; n >= lo; --n)
      strip.push_back(view.at({grid.node_x(n), grid.node_y(b + 1), grid.node_z(n, b + 1)}));
    context.device.polygon(strip, {context.colours[kLevelColours[band]], higz::Interior::solid, 0});
  }
}

void paint_top_plane_contour(const PaintContext& context, const View3d& view, const CellGrid& grid) {
  // The plane is flat: neighbouring quads of a row that lie in one band are
  // filled as one.
  const ZBands bands = level_bands(grid);
  auto band_of_quad = [&](int a, int b) { return single_band(bands, quad(grid, a, b)); };
  for_each_row_run(quads_x(grid), quads_y(grid), band_of_quad,
                                 [&](int a_first, int a_last, int b, int band) {
    if (band < 0) {
      fill_in_bands(context, view, bands, quad(grid, a_first, b, true), heights(quad(grid, a_first, b)));
      return;
    }
    const std::array<Point3, 4> first = quad(grid, a_first, b, true), last = quad(grid, a_last, b, true);
    const std::array<PagePoint, 4> run{view.at(first[0]), view.at(last[1]), view.at(last[2]), view.at(first[3])};
    context.device.polygon(run, {context.colours[kLevelColours[band]], higz::Interior::solid, 0});
  });
}

}  // namespace hplot
