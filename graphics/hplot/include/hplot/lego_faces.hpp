#pragma once
// The faces of one lego bar that the eye can see: the sides turned towards
// it, then the top. A bar rises from the floor of the box to its content.

#include <array>
#include <vector>

#include "hplot/cell_grid.hpp"
#include "hplot/shading.hpp"
#include "hplot/view3d.hpp"

namespace hplot {

struct LegoFaceCorners {
  LegoFace kind;
  std::array<Point3, 4> corners;  // around the face
};

// Appends the visible faces of cell (i, j) to out.
void lego_faces(const View3d& view, const CellGrid& grid, int i, int j,
                std::vector<LegoFaceCorners>& out);

}  // namespace hplot
