#pragma once
// Draws line pictures front to back with hidden lines removed: each face
// keeps the parts of its outline that nothing drawn before covers, then
// covers what lies behind it. The kept lines are joined where they meet and
// drawn by flush().

#include <span>
#include <vector>

#include "higz/device.hpp"
#include "hplot/horizon.hpp"
#include "hplot/polyline_join.hpp"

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
  // The lines kept, each with its style's place in the order of first use.
  PolylineSet kept_;
  std::vector<std::size_t> kept_styles_;
  std::vector<higz::LineStyle> styles_;
};

}  // namespace hplot
