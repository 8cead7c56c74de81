/*
 * Draws lines hidden behind a running horizon over the frame's width. Each call clips against
 * everything merged before it, so the order of calls decides what hides what. face() tests or
 * clips an outline and then merges it into the horizon, while line() only clips. Visible pieces
 * are buffered by style until flush() draws each style's pieces joined into polylines.
 */
#include "hplot/hidden_line_pen.hpp"

#include <algorithm>

#include "hplot/polyline_join.hpp"

namespace hplot {

HiddenLinePen::HiddenLinePen(higz::Device& device, const higz::Rect& frame)
    : device_(device), horizon_(frame.x0, frame.x1) {}

bool HiddenLinePen::face(std::span<const PagePoint> outline, const higz::LineStyle& style, bool keep_outline) {
  // A face whose whole outline lies within the horizons is covered inside too.
  const std::size_t n = outline.size();
  bool shows = false;
  if (keep_outline) {
    // Each edge, including the closing one, is clipped against the horizon, and its visible pieces
    // are kept.
    for (std::size_t k = 0; k < n; ++k) horizon_.clip(outline[k], outline[(k + 1) % n], pieces_);
    shows = !pieces_.empty();
    keep(style);
  } else {
    // Stops at the first visible edge; nothing is drawn.
    for (std::size_t k = 0; k < n && !shows; ++k) shows = horizon_.shows(outline[k], outline[(k + 1) % n]);
  }
  // Merged only after the test, so a face does not hide its own outline.
  for (std::size_t k = 0; k < n; ++k) horizon_.merge(outline[k], outline[(k + 1) % n]);
  return shows;
}

void HiddenLinePen::line(PagePoint a, PagePoint b, const higz::LineStyle& style) {
  horizon_.clip(a, b, pieces_);
  keep(style);
}

void HiddenLinePen::keep(const higz::LineStyle& style) {
  if (pieces_.empty()) return;
  const auto it = std::find(styles_.begin(), styles_.end(), style);
  // For a style not seen before, k equals the old count, which becomes its index once it is
  // pushed.
  const std::size_t k = static_cast<std::size_t>(it - styles_.begin());
  if (it == styles_.end()) styles_.push_back(style);
  for (const Segment& s : pieces_) {
    // A piece that starts where the last kept line of the same style ends extends that line
    // instead of starting a new one.
    if (!kept_.empty() && kept_styles_.back() == k && kept_.last_point() == s.a) {
      kept_.extend(s.b);
    } else {
      const higz::Point piece[] = {s.a, s.b};
      kept_.add(piece);
      kept_styles_.push_back(k);
    }
  }
  pieces_.clear();
}

void HiddenLinePen::flush() {
  // Lines of one style in the order of their first piece, each style joined.
  PolylineSet lines;
  // Styles are drawn in the order they were first seen.
  for (std::size_t k = 0; k < styles_.size(); ++k) {
    lines.clear();
    for (std::size_t n = 0; n < kept_.size(); ++n)
      if (kept_styles_[n] == k) lines.add(kept_[n]);
    const PolylineSet joined = join_polylines(lines);
    for (std::size_t n = 0; n < joined.size(); ++n) device_.polyline(joined[n], styles_[k]);
  }
  // Clears only the buffered lines, so the horizon keeps hiding later calls.
  kept_.clear();
  kept_styles_.clear();
  styles_.clear();
}

}  // namespace hplot
