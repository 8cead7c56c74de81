#pragma once
// What a painter gets to draw one plot: the device, the parameters and
// options in force, the colour table and the frame of the current zone.
// Painters work in page cm and know nothing of the device behind.

#include "higz/colours.hpp"
#include "higz/device.hpp"
#include "hplot/options.hpp"
#include "hplot/parameters.hpp"
#include "hplot/zones.hpp"

namespace hplot {

struct PaintContext {
  higz::Device& device;
  const Parameters& parameters;
  const Options& options;
  const higz::ColourTable& colours;
  higz::Rect frame;  // page cm
  int zones_x = 1;
  int zones_y = 1;
};

// Maps user coordinates (u from u0 to u1, v from v0 to v1) linearly onto a
// frame in page cm.
class FrameTransform {
 public:
  FrameTransform(higz::Rect frame, double u0, double u1, double v0, double v1)
      : frame_(frame), u0_(u0), v0_(v0),
        sx_(frame.width() / (u1 - u0)), sy_(frame.height() / (v1 - v0)) {}

  double x(double u) const { return frame_.x0 + (u - u0_) * sx_; }
  double y(double v) const { return frame_.y0 + (v - v0_) * sy_; }
  higz::Point operator()(double u, double v) const { return {x(u), y(v)}; }
  const higz::Rect& frame() const { return frame_; }

 private:
  higz::Rect frame_;
  double u0_, v0_, sx_, sy_;
};

}  // namespace hplot
