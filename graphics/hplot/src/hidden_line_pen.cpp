#include "hplot/hidden_line_pen.hpp"

#include <algorithm>

#include "hplot/polyline_join.hpp"

namespace hplot {

HiddenLinePen::HiddenLinePen(higz::Device& device, const higz::Rect& frame)
    : device_(device), horizon_(frame.x0, frame.x1) {}

bool HiddenLinePen::face(std::span<const PagePoint> outline, const higz::LineStyle& style, bool keep_outline) {
  // A face whose whole outline lies within the horizons is covered inside too.
  const std::size_t n = outline.size();
  for (std::size_t k = 0; k < n; ++k) horizon_.clip(outline[k], outline[(k + 1) % n], pieces_);
  const bool shows = !pieces_.empty();
  if (keep_outline) {
    keep(style);
  } else {
    pieces_.clear();
  }
  for (std::size_t k = 0; k < n; ++k) horizon_.merge(outline[k], outline[(k + 1) % n]);
  return shows;
}

void HiddenLinePen::line(PagePoint a, PagePoint b, const higz::LineStyle& style) {
  horizon_.clip(a, b, pieces_);
  keep(style);
}

void HiddenLinePen::keep(const higz::LineStyle& style) {
  for (const Segment& s : pieces_) {
    if (!kept_.empty() && kept_.back().style == style && kept_.back().points.back() == s.a) {
      kept_.back().points.push_back(s.b);
    } else {
      kept_.push_back({{s.a, s.b}, style});
    }
  }
  pieces_.clear();
}

void HiddenLinePen::flush() {
  // Lines of one style in the order of their first piece, each style joined.
  std::vector<higz::LineStyle> styles;
  std::vector<std::vector<std::vector<higz::Point>>> lines;
  for (higz::Polyline& p : kept_) {
    const auto it = std::find(styles.begin(), styles.end(), p.style);
    const std::size_t k = static_cast<std::size_t>(it - styles.begin());
    if (it == styles.end()) {
      styles.push_back(p.style);
      lines.emplace_back();
    }
    lines[k].push_back(std::move(p.points));
  }
  kept_.clear();
  for (std::size_t k = 0; k < styles.size(); ++k)
    for (const auto& line : join_polylines(std::move(lines[k]))) device_.polyline(line, styles[k]);
}

}  // namespace hplot
