#pragma once
// Draws line pictures front to back with hidden lines removed: each face
// shows the parts of its outline that nothing drawn before covers, then
// covers what lies behind it.

#include <span>
#include <vector>

#include "higz/device.hpp"
#include "hplot/horizon.hpp"

namespace hplot {

class HiddenLinePen {
 public:
  HiddenLinePen(higz::Device& device, const higz::Rect& frame);

  void face(std::span<const PagePoint> outline, const higz::LineStyle& style);
  // A line that hides nothing itself (a back wall drawn after the plot).
  void line(PagePoint a, PagePoint b, const higz::LineStyle& style);

 private:
  void draw_pieces(const higz::LineStyle& style);

  higz::Device& device_;
  Horizon horizon_;
  std::vector<Segment> pieces_;
};

}  // namespace hplot
