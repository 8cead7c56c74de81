/*
 * Cuts polylines into screen dash segments and keeps the dash phase from one call to the next. For
 * each segment, dash finds the part inside the view with visible_part. skip then moves the phase
 * over the hidden start, walk appends the dashes of the visible middle, and skip moves the phase
 * over the hidden end. The phase therefore comes out the same whether a part was seen or not.
 */
#include "screen_dashes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace higz {
namespace {

// The part of the segment a-b (as fractions of it) within `view`, empty
// when from >= to.
std::pair<double, double> visible_part(const Point& a, const Point& b, const Rect& view) {
  // Each axis narrows [from, to] to the fractions where that coordinate lies between low and high.
  // For example, a=(0,0), b=(10,0) and a view from x 2 to 5 give enter 0.2 and leave 0.5.
  double from = 0, to = 1;
  const double d[] = {b.x - a.x, b.y - a.y};
  const double start[] = {a.x, a.y}, low[] = {view.x0, view.y0}, high[] = {view.x1, view.y1};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      // A segment that does not move along this axis, and lies outside the view on it, is wholly
      // hidden; {1, 0} makes from >= to.
      if (start[k] < low[k] || start[k] > high[k]) return {1, 0};
      continue;
    }
    double enter = (low[k] - start[k]) / d[k], leave = (high[k] - start[k]) / d[k];
    if (enter > leave) std::swap(enter, leave);
    from = std::max(from, enter);
    to = std::min(to, leave);
  }
  return {from, to};
}

}  // namespace

void ScreenDashes::set_type(LineType type) {
  if (type == type_) return;
  type_ = type;
  pattern_ = screen_dashes(type);
  piece_ = 0;
  done_ = 0;
}

void ScreenDashes::dash(std::span<const Point> points, const Rect& view, std::vector<Segment>& on) {
  if (pattern_.empty()) return;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const Point &a = points[k - 1], &b = points[k];
    const double length = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // Zero-length and non-finite segments neither draw nor move the phase.
    if (!std::isfinite(length) || length == 0) continue;
    const auto [from, to] = visible_part(a, b, view);
    if (from >= to) {
      skip(length);
      continue;
    }
    skip(from * length);
    walk(a, b, length, from * length, to * length, on);
    skip((1 - to) * length);
  }
}

void ScreenDashes::walk(const Point& a, const Point& b, double length, double from, double to,
                        std::vector<Segment>& on) {
  auto at = [&](double t) { return Point{a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length}; };
  for (double t = from; t < to;) {
    // rest is what is left of the current piece: even pieces are dashes and odd ones are gaps.
    const double rest = pattern_[piece_] - done_;
    const double end = std::min(t + rest, to);
    if (piece_ % 2 == 0) {
      const Point p = at(t), q = at(end);
      on.push_back({p.x, p.y, q.x, q.y});
    }
    // If the piece outlasts the visible part, the phase stops partway into it for the next segment
    // to carry on. An exact fit instead moves on to the next piece.
    if (t + rest > to) {
      done_ += to - t;
      return;
    }
    t = end;
    piece_ = (piece_ + 1) % pattern_.size();
    done_ = 0;
  }
}

// Moves the phase on by `length` without drawing.
void ScreenDashes::skip(double length) {
  if (length <= 0) return;
  const double cycle = std::accumulate(pattern_.begin(), pattern_.end(), 0.0);
  double position = std::accumulate(pattern_.begin(), pattern_.begin() + static_cast<std::ptrdiff_t>(piece_), done_);
  // With pattern {4, 2}, piece 1 and done 1, position is 5; skipping 3 gives 8 mod 6 = 2, which
  // lands at piece 0 with done 2.
  position = std::fmod(position + length, cycle);
  // Stopping at the last piece keeps piece_ inside the pattern even when rounding leaves position
  // at the full cycle.
  for (piece_ = 0; piece_ + 1 < pattern_.size() && position >= pattern_[piece_]; ++piece_) position -= pattern_[piece_];
  done_ = position;
}

}  // namespace higz
