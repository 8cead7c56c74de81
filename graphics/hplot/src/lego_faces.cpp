/*
 * Builds the 3-D corner quads of one cell's lego column, which runs from zlo up to the cell
 * content clamped into [zlo, zhi]; only faces that the view turns towards the viewer are appended,
 * sides first and the top last.
 */
#include "hplot/lego_faces.hpp"

#include <algorithm>

namespace hplot {

void lego_faces(const View3d& view, const CellGrid& grid, int i, int j,
                std::vector<LegoFaceCorners>& out) {
  const float x0 = grid.x_edge(i), x1 = grid.x_edge(i + 1);
  const float y0 = grid.y_edge(j), y1 = grid.y_edge(j + 1);
  const float z0 = grid.zlo;
  const float z1 = std::clamp(grid.at(i, j), grid.zlo, grid.zhi);
  // A column with no height (content at or below zlo) gets no side walls, though its top can still
  // be added.
  if (z1 > z0) {
    if (const int side = view.x_side_facing(); side != 0) {
      const float x = side < 0 ? x0 : x1;
      out.push_back({LegoFace::x_side, {{{x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}}}});
    }
    if (const int side = view.y_side_facing(); side != 0) {
      const float y = side < 0 ? y0 : y1;
      out.push_back({LegoFace::y_side, {{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}}});
    }
  }
  if (view.sees_top()) out.push_back({LegoFace::top, {{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}});
}

}  // namespace hplot
