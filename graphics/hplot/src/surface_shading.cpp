#include <algorithm>
#include <cmath>
#include <vector>

#include "fieldio/float_math.hpp"
#include "hplot/hidden_line_pen.hpp"
#include "hplot/plot3d.hpp"
#include "hplot/shading.hpp"

namespace hplot {
namespace {

struct Vec3 {
  float x, y, z;
};

Vec3 unit(Vec3 v) {
  const float length = fmath::fsqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length == 0.0f) return {0, 0, 1};
  return {v.x / length, v.y / length, v.z / length};
}

Point3 node(const CellGrid& grid, int a, int b) { return {grid.node_x(a), grid.node_y(b), grid.node_z(a, b)}; }

// Unit normal of the quad (a, b): the cross product of its diagonals.
Vec3 quad_normal(const CellGrid& grid, int a, int b) {
  const Point3 p0 = node(grid, a, b), p1 = node(grid, a + 1, b);
  const Point3 p2 = node(grid, a + 1, b + 1), p3 = node(grid, a, b + 1);
  const Vec3 d1{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  const Vec3 d2{p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  return unit({d1.y * d2.z - d1.z * d2.y, d1.z * d2.x - d1.x * d2.z, d1.x * d2.y - d1.y * d2.x});
}

// A data-space normal in view space (x right, y up, z towards the eye),
// turned towards the eye.
Vec3 to_view(const View3d& view, Vec3 n) {
  const Box3& box = view.box();
  const float u = n.x * (box.xhi - box.xlo), v = n.y * (box.yhi - box.ylo), w = n.z * (box.zhi - box.zlo);
  const float along = u * view.sin_phi() + v * view.cos_phi();
  Vec3 out = unit({u * view.cos_phi() - v * view.sin_phi(), along * view.sin_theta() + w * view.cos_theta(),
                   -along * view.cos_theta() + w * view.sin_theta()});
  if (out.z < 0) out = {-out.x, -out.y, -out.z};
  return out;
}

}  // namespace

void paint_surface_shaded(const PaintContext& context, const View3d& view, const CellGrid& grid,
                          HiddenLinePen& pen) {
  const int qx = grid.nodes_x() - 1, qy = grid.nodes_y() - 1;
  std::vector<Vec3> normals(static_cast<std::size_t>(qx * qy));
  for (int b = 0; b < qy; ++b)
    for (int a = 0; a < qx; ++a) normals[static_cast<std::size_t>(a + qx * b)] = quad_normal(grid, a, b);
  // Light of each node from the sum of the normals of the quads around it;
  // at the border the quad itself stands in for the missing ones.
  std::vector<float> light(static_cast<std::size_t>(grid.nodes_x() * grid.nodes_y()));
  for (int nb = 0; nb < grid.nodes_y(); ++nb) {
    for (int na = 0; na < grid.nodes_x(); ++na) {
      Vec3 sum{0, 0, 0};
      for (int qb : {nb - 1, nb}) {
        for (int qa : {na - 1, na}) {
          const Vec3 n = normals[static_cast<std::size_t>(std::clamp(qa, 0, qx - 1) + qx * std::clamp(qb, 0, qy - 1))];
          sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
        }
      }
      const Vec3 v = to_view(view, unit(sum));
      light[static_cast<std::size_t>(na + grid.nodes_x() * nb)] = surface_light(v.x, v.y, v.z);
    }
  }
  // Only the quads that show are painted, back to front.
  std::vector<std::array<int, 2>> shown;
  for_each_cell_front_to_back(view, qx, qy, [&](int a, int b) {
    const PagePoint corners[] = {view.at(node(grid, a, b)), view.at(node(grid, a + 1, b)),
                                 view.at(node(grid, a + 1, b + 1)), view.at(node(grid, a, b + 1))};
    if (pen.face(corners, {}, false)) shown.push_back({a, b});
  });
  const higz::Colour base = histogram_colour(context);
  const int da[] = {0, 1, 1, 0};
  const int db[] = {0, 0, 1, 1};
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    std::array<higz::Point, 4> corners{};
    std::array<higz::Colour, 4> colours{};
    for (int k = 0; k < 4; ++k) {
      const int na = (*it)[0] + da[k], nb = (*it)[1] + db[k];
      corners[k] = view.at(node(grid, na, nb));
      colours[k] = surface_smooth_colour(base, light[static_cast<std::size_t>(na + grid.nodes_x() * nb)]);
    }
    context.device.gouraud_quad(corners, colours);
  }
}

}  // namespace hplot
