#pragma once
// Draws line pictures front to back with hidden lines removed: each face
// keeps the parts of its outline that nothing drawn before covers, then
// covers what lies behind it. The kept lines are joined where they meet and
// drawn by flush().

#include <span>
#include <vector>

#include "higz/device.hpp"
#include "hplot/horizon.hpp"

namespace hplot {

class HiddenLinePen {
 public:
  HiddenLinePen(higz::Device& device, const higz::Rect& frame);

  // Returns whether any part of the face shows. Its outline is kept in
  // `style` unless keep_outline is false.
  bool face(std::span<const PagePoint> outline, const higz::LineStyle& style, bool keep_outline = true);
  // A line that hides nothing itself (a back wall drawn after the plot).
  void line(PagePoint a, PagePoint b, const higz::LineStyle& style);
  // Draws the lines kept so far.
  void flush();

 private:
  void keep(const higz::LineStyle& style);

  higz::Device& device_;
  Horizon horizon_;
  std::vector<Segment> pieces_;
  std::vector<higz::Polyline> kept_;
};

}  // namespace hplot
