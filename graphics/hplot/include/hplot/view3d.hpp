#pragma once
// The 3-D view of a lego or surface plot: the box of the histogram, seen from
// elevation theta and azimuth phi, projected and stretched onto the zone frame.

#include <array>

#include "higz/primitives.hpp"

namespace hplot {

using PagePoint = higz::Point;

struct Box3 {
  float xlo, xhi, ylo, yhi, zlo, zhi;
};

struct Projected {
  PagePoint at;
  float depth;  // larger = nearer the eye
};

struct Point3 {
  float x, y, z;
};

class View3d {
 public:
  // theta: elevation of the eye above the x-y plane; phi: azimuth about z
  // (degrees). phi = 0 looks from the -y side with x to the right.
  View3d(const Box3& box, float theta, float phi, const higz::Rect& frame);

  Projected project(const Point3& p) const;
  PagePoint at(const Point3& p) const { return project(p).at; }

  const Box3& box() const { return box_; }
  const higz::Rect& frame() const { return frame_; }

  // The base corner nearest to the eye lies at xlo (ylo) when these are true.
  bool near_xlo() const { return sin_phi_ >= 0; }
  bool near_ylo() const { return cos_phi_ >= 0; }
  bool sees_top() const { return sin_theta_ > 0; }
  // Which sides of a cell face the eye; neither of a pair when seen edge-on.
  int x_side_facing() const { return sign_of(-sin_phi_); }  // -1: the low-x side
  int y_side_facing() const { return sign_of(-cos_phi_); }

  // Base corners counter-clockwise seen from above, starting at the leftmost:
  // [0] leftmost, [1] nearest, [2] rightmost, [3] farthest (x, y only).
  std::array<Point3, 4> base_corners() const;

  // Unit vector from the box towards the eye in box-normalised space.
  float sin_phi() const { return sin_phi_; }
  float cos_phi() const { return cos_phi_; }
  float sin_theta() const { return sin_theta_; }
  float cos_theta() const { return cos_theta_; }

 private:
  static int sign_of(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

  Box3 box_;
  higz::Rect frame_;
  float sin_phi_, cos_phi_, sin_theta_, cos_theta_;
  double scale_x_, scale_y_;  // normalised screen units -> cm
};

// Visits the cells (i, j), 0-based, from the farthest corner towards the
// nearest: rows of y outside, x inside.
template <class Visit>
void for_each_cell_back_to_front(const View3d& view, int nx, int ny, Visit&& visit) {
  for (int jj = 0; jj < ny; ++jj) {
    const int j = view.near_ylo() ? ny - 1 - jj : jj;
    for (int ii = 0; ii < nx; ++ii) visit(view.near_xlo() ? nx - 1 - ii : ii, j);
  }
}

template <class Visit>
void for_each_cell_front_to_back(const View3d& view, int nx, int ny, Visit&& visit) {
  for (int jj = 0; jj < ny; ++jj) {
    const int j = view.near_ylo() ? jj : ny - 1 - jj;
    for (int ii = 0; ii < nx; ++ii) visit(view.near_xlo() ? ii : nx - 1 - ii, j);
  }
}

}  // namespace hplot
