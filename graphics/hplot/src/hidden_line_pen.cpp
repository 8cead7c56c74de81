#include "hplot/hidden_line_pen.hpp"

namespace hplot {

HiddenLinePen::HiddenLinePen(higz::Device& device, const higz::Rect& frame)
    : device_(device), horizon_(frame.x0, frame.x1) {}

void HiddenLinePen::face(std::span<const PagePoint> outline, const higz::LineStyle& style) {
  const std::size_t n = outline.size();
  for (std::size_t k = 0; k < n; ++k) horizon_.clip(outline[k], outline[(k + 1) % n], pieces_);
  draw_pieces(style);
  for (std::size_t k = 0; k < n; ++k) horizon_.merge(outline[k], outline[(k + 1) % n]);
}

void HiddenLinePen::line(PagePoint a, PagePoint b, const higz::LineStyle& style) {
  horizon_.clip(a, b, pieces_);
  draw_pieces(style);
}

void HiddenLinePen::draw_pieces(const higz::LineStyle& style) {
  for (const Segment& s : pieces_) device_.line(s.a, s.b, style);
  pieces_.clear();
}

}  // namespace hplot
