/*
 * Projects the data box into a page frame. Each axis is first normalised to -1..1, turned by phi
 * about the vertical, then tilted by theta. The result is scaled so the turned cube just fits the
 * frame around its centre. base_corners orders the floor corners around the nearest one.
 */
#include "hplot/view3d.hpp"

#include <cmath>
#include <numbers>

namespace hplot {
namespace {

// sin/cos of an angle in degrees, snapped to 0 where the exact value is 0 so
// that edge-on faces and tied corners are decided the same way every time.
float snapped(double v) { return std::fabs(v) < 1e-9 ? 0.0f : static_cast<float>(v); }

// lo maps to -1 and hi to +1; an empty axis range puts every point at 0, the centre.
float normalised(float v, float lo, float hi) {
  return hi > lo ? 2.0f * (v - lo) / (hi - lo) - 1.0f : 0.0f;
}

}  // namespace

View3d::View3d(const Box3& box, float theta, float phi, const higz::Rect& frame)
    : box_(box), frame_(frame) {
  const double rad = std::numbers::pi / 180.0;
  sin_phi_ = snapped(std::sin(phi * rad));
  cos_phi_ = snapped(std::cos(phi * rad));
  sin_theta_ = snapped(std::sin(theta * rad));
  cos_theta_ = snapped(std::cos(theta * rad));
  // Half extents of the turned -1..1 cube on the page: at phi = 45 both sines and cosines are
  // 0.707, so half_x is 1.414.
  const float half_x = std::fabs(cos_phi_) + std::fabs(sin_phi_);
  const float half_y = (std::fabs(sin_phi_) + std::fabs(cos_phi_)) * std::fabs(sin_theta_) +
                       std::fabs(cos_theta_);
  // The farthest projected corner reaches the frame edge, since sx and sy stay within ±half_x and
  // ±half_y.
  scale_x_ = frame.width() / (2.0 * half_x);
  scale_y_ = frame.height() / (2.0 * half_y);
}

Projected View3d::project(const Point3& p) const {
  const float u = normalised(p.x, box_.xlo, box_.xhi);
  const float v = normalised(p.y, box_.ylo, box_.yhi);
  const float w = normalised(p.z, box_.zlo, box_.zhi);
  const float sx = u * cos_phi_ - v * sin_phi_;
  const float along = u * sin_phi_ + v * cos_phi_;
  const float sy = along * sin_theta_ + w * cos_theta_;
  const float depth = -along * cos_theta_ + w * sin_theta_;
  const double cx = (frame_.x0 + frame_.x1) / 2.0;
  const double cy = (frame_.y0 + frame_.y1) / 2.0;
  return {{cx + sx * scale_x_, cy + sy * scale_y_}, depth};
}

std::array<Point3, 4> View3d::base_corners() const {
  const float z = box_.zlo;
  // Counter-clockwise seen from above, starting at (xlo, ylo).
  const std::array<Point3, 4> ccw{{{box_.xlo, box_.ylo, z},
                                   {box_.xhi, box_.ylo, z},
                                   {box_.xhi, box_.yhi, z},
                                   {box_.xlo, box_.yhi, z}}};
  // The output starts one corner before the nearest one, so the nearest is out[1]; with nearest 0
  // the order is ccw[3], ccw[0], ccw[1], ccw[2].
  const int nearest = near_xlo() ? (near_ylo() ? 0 : 3) : (near_ylo() ? 1 : 2);
  std::array<Point3, 4> out{};
  for (int k = 0; k < 4; ++k) out[k] = ccw[(nearest + 3 + k) % 4];
  return out;
}

}  // namespace hplot
