#include "hplot/horizon.hpp"

#include <algorithm>
#include <cmath>

namespace hplot {
namespace {

constexpr double kUnset = 1e30;
// A line this close to a horizon counts as lying on it (already drawn).
constexpr double kTolerance = 1e-4;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// y of the line a-b at x (a.x != b.x).
double line_y(PagePoint a, PagePoint b, double x) { return lerp(a.y, b.y, (x - a.x) / (b.x - a.x)); }

// Collects visible pieces along one line, joining pieces that touch.
class PieceSink {
 public:
  explicit PieceSink(std::vector<Segment>& out) : out_(out) {}
  void add(PagePoint a, PagePoint b) {
    if (open_ && std::fabs(last_.x - a.x) < 1e-6 && std::fabs(last_.y - a.y) < 1e-6) {
      out_.back().b = b;
    } else {
      out_.push_back({a, b});
    }
    last_ = b;
    open_ = true;
  }
  void gap() { open_ = false; }
  static bool full() { return false; }

 private:
  std::vector<Segment>& out_;
  PagePoint last_{};
  bool open_ = false;
};

// Only asks whether anything shows.
class FirstPiece {
 public:
  void add(PagePoint, PagePoint) { found_ = true; }
  void gap() {}
  bool full() const { return found_; }
  bool found() const { return found_; }

 private:
  bool found_ = false;
};

struct Interval {
  double from;
  double to;
  bool empty() const { return to - from < 1e-7; }
};

// Where a straight function with values f0 at x0 and f1 at x1 is positive.
Interval positive_part(double x0, double x1, double f0, double f1) {
  if (f0 <= 0 && f1 <= 0) return {x0, x0};
  const double cross = lerp(x0, x1, f0 / (f0 - f1));
  if (f0 <= 0) return {cross, x1};
  if (f1 <= 0) return {x0, cross};
  return {x0, x1};
}

struct Pieces {
  Interval piece[2];
  int count = 0;
  const Interval* begin() const { return piece; }
  const Interval* end() const { return piece + count; }
};

// The union of two intervals as at most two pieces in increasing order.
Pieces united(Interval p, Interval q) {
  if (p.empty()) std::swap(p, q);
  if (p.empty()) return {};
  if (q.empty()) return {{p, p}, 1};
  if (q.from < p.from) std::swap(p, q);
  if (q.from <= p.to) return {{{p.from, std::max(p.to, q.to)}, q}, 1};
  return {{p, q}, 2};
}

}  // namespace

Horizon::Horizon(double x_min, double x_max, double slice_width) : x_min_(x_min) {
  const double width = std::max(x_max - x_min, slice_width);
  const int slices = std::max(1, static_cast<int>(std::ceil(width / slice_width)));
  step_ = width / static_cast<double>(slices);
  nodes_ = slices + 1;
  upper_.assign(static_cast<std::size_t>(nodes_), -kUnset);
  lower_.assign(static_cast<std::size_t>(nodes_), kUnset);
}

int Horizon::first_node_at_or_after(double x) const {
  const int k = static_cast<int>(std::ceil((x - x_min_) / step_ - 1e-4));
  return std::clamp(k, 0, nodes_);
}

int Horizon::last_node_at_or_before(double x) const {
  const int k = static_cast<int>(std::floor((x - x_min_) / step_ + 1e-4));
  return std::clamp(k, -1, nodes_ - 1);
}

double Horizon::value_at(const std::vector<double>& nodes, double x) const {
  const double pos = std::clamp((x - x_min_) / step_, 0.0, static_cast<double>(nodes_ - 1));
  const int k = std::min(static_cast<int>(pos), nodes_ - 2);
  return lerp(nodes[static_cast<std::size_t>(k)], nodes[static_cast<std::size_t>(k) + 1],
              pos - static_cast<double>(k));
}

void Horizon::clip(PagePoint a, PagePoint b, std::vector<Segment>& out) const {
  const std::size_t first_piece = out.size();
  if (a.x > b.x) {
    // Clip left to right, then give the pieces back in the line's direction.
    clip(b, a, out);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first_piece), out.end());
    for (auto it = out.begin() + static_cast<std::ptrdiff_t>(first_piece); it != out.end(); ++it) std::swap(it->a, it->b);
    return;
  }
  PieceSink sink(out);
  visible_pieces(a, b, sink);
}

bool Horizon::shows(PagePoint a, PagePoint b) const {
  if (a.x > b.x) std::swap(a, b);
  FirstPiece sink;
  visible_pieces(a, b, sink);
  return sink.found();
}

// Hands the visible pieces of a-b (a.x <= b.x) to the sink, left to right,
// until the sink has had enough.
template <class Sink>
void Horizon::visible_pieces(PagePoint a, PagePoint b, Sink& sink) const {
  if (b.x - a.x < 1e-5) {
    // A vertical line: visible above the upper and below the lower horizon.
    const double lo = std::min(a.y, b.y);
    const double hi = std::max(a.y, b.y);
    const Interval above{std::max(lo, upper_at(a.x) + kTolerance), hi};
    const Interval below{lo, std::min(hi, lower_at(a.x) - kTolerance)};
    // Pieces from a towards b, ending exactly on a and b where they reach them.
    auto point = [&](double y) { return y == a.y ? a : (y == b.y ? b : PagePoint{a.x, y}); };
    const Pieces pieces = united(above, below);
    const bool upward = a.y <= b.y;
    for (int k = 0; k < pieces.count; ++k) {
      const Interval& piece = pieces.piece[upward ? k : pieces.count - 1 - k];
      sink.gap();
      if (upward) {
        sink.add(point(piece.from), point(piece.to));
      } else {
        sink.add(point(piece.to), point(piece.from));
      }
    }
    return;
  }
  switch (clear_side(a, b)) {
    case Side::visible:
      sink.add(a, b);
      return;
    case Side::hidden:
      return;
    case Side::crossing:
      break;
  }
  // Walk the slices the line crosses; inside each one the line and both
  // horizons are straight, so the line is above the upper (below the lower)
  // horizon on one sub-interval at most, ending where they cross.
  const double slope = (b.y - a.y) / (b.x - a.x);
  auto y_at = [&](double x) { return a.y + (x - a.x) * slope; };
  int k = std::clamp(static_cast<int>(std::floor((a.x - x_min_) / step_)), 0, nodes_ - 2);
  double x = a.x;
  while (x < b.x) {
    const bool last_slice = k >= nodes_ - 2;
    const double x_end = last_slice ? b.x : std::min(node_x(k + 1), b.x);
    if (x_end > x) {
      const double left = node_x(k);
      const double f0 = std::clamp((x - left) / step_, 0.0, 1.0);
      const double f1 = std::clamp((x_end - left) / step_, 0.0, 1.0);
      const std::size_t n0 = static_cast<std::size_t>(k);
      const std::size_t n1 = n0 + 1;
      const double y0 = y_at(x), y1 = y_at(x_end);
      // Above the upper horizon where d > 0, below the lower one where e > 0.
      const double d0 = y0 - (lerp(upper_[n0], upper_[n1], f0) + kTolerance);
      const double d1 = y1 - (lerp(upper_[n0], upper_[n1], f1) + kTolerance);
      const double e0 = (lerp(lower_[n0], lower_[n1], f0) - kTolerance) - y0;
      const double e1 = (lerp(lower_[n0], lower_[n1], f1) - kTolerance) - y1;
      bool reaches_end = false;
      if ((d0 > 0 && d1 > 0) || (e0 > 0 && e1 > 0)) {
        sink.add({x, x == a.x ? a.y : y0}, {x_end, x_end == b.x ? b.y : y1});
        if (sink.full()) return;
        reaches_end = true;
      } else if (d0 > 0 || d1 > 0 || e0 > 0 || e1 > 0) {
        for (const Interval& piece : united(positive_part(x, x_end, d0, d1), positive_part(x, x_end, e0, e1))) {
          if (piece.from > x) sink.gap();
          sink.add({piece.from, piece.from == a.x ? a.y : y_at(piece.from)},
                   {piece.to, piece.to == b.x ? b.y : y_at(piece.to)});
          if (sink.full()) return;
          reaches_end = piece.to >= x_end;
        }
      }
      if (!reaches_end) sink.gap();
    }
    x = x_end;
    ++k;
  }
}

Horizon::Side Horizon::clear_side(PagePoint a, PagePoint b) const {
  // Beyond the end nodes the horizons stay flat, and lines not of finite
  // height compare with nothing: leave them to the walk.
  const double slope = (b.y - a.y) / (b.x - a.x);
  if (a.x < x_min_ || b.x > node_x(nodes_ - 1) || !std::isfinite(a.y) || !std::isfinite(slope)) return Side::crossing;
  // Inside a slice the line and both horizons are straight, so the line's
  // height over (under) a horizon lies between its values at the slice's
  // nodes. Look at the nodes of the slices the walk in clip() visits.
  const int first = std::clamp(static_cast<int>(std::floor((a.x - x_min_) / step_)), 0, nodes_ - 2);
  // The first node at or beyond b (the last node at most), found from a
  // guess near it.
  int last = std::clamp(static_cast<int>(std::ceil((b.x - x_min_) / step_)), first + 1, nodes_ - 1);
  while (last > first + 1 && node_x(last - 1) >= b.x) --last;
  while (last < nodes_ - 1 && node_x(last) < b.x) ++last;
  double above_min = kUnset, above_max = -kUnset, below_min = kUnset, below_max = -kUnset;
  for (int n = first; n <= last; ++n) {
    const double y = a.y + (node_x(n) - a.x) * slope;
    const double above = y - (upper_[static_cast<std::size_t>(n)] + kTolerance);
    const double below = (lower_[static_cast<std::size_t>(n)] - kTolerance) - y;
    above_min = std::min(above_min, above);
    above_max = std::max(above_max, above);
    below_min = std::min(below_min, below);
    below_max = std::max(below_max, below);
    // Neither wholly on one side nor wholly hidden: no need to look further.
    if (above_min <= 0 && below_min <= 0 && (above_max >= 0 || below_max >= 0)) return Side::crossing;
  }
  // Only clear cases count: far more than rounding in the walk can move.
  const double line_size = std::max(std::fabs(a.y), std::fabs(b.y)) + std::fabs(slope) * (node_x(last) - node_x(first));
  const double size = 2 * line_size + std::max({-above_min, above_max, -below_min, below_max});
  const double slack = 1e-9 * size + 1e-12;
  if (above_min > slack || below_min > slack) return Side::visible;
  if (above_max < -slack && below_max < -slack) return Side::hidden;
  return Side::crossing;
}

void Horizon::merge(PagePoint a, PagePoint b) {
  if (a.x > b.x) std::swap(a, b);
  const auto first = static_cast<std::size_t>(std::max(first_node_at_or_after(a.x), 0));
  const int last = last_node_at_or_before(b.x);
  if (last < 0) return;
  const auto end = static_cast<std::size_t>(last) + 1;
  if (b.x - a.x < 1e-5) {
    const double high = std::max(a.y, b.y), low = std::min(a.y, b.y);
    for (std::size_t k = first; k < end; ++k) {
      upper_[k] = std::max(upper_[k], high);
      lower_[k] = std::min(lower_[k], low);
    }
    return;
  }
  for (std::size_t k = first; k < end; ++k) {
    const double y = line_y(a, b, node_x(static_cast<int>(k)));
    upper_[k] = std::max(upper_[k], y);
    lower_[k] = std::min(lower_[k], y);
  }
}

}  // namespace hplot
