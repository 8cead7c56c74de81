#include "raster_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace higz {
namespace {

// Pixel indices far outside any image, so that no coordinate overflows an int.
constexpr double kFar = 1 << 30;

// v held to +-kFar (NaN to -kFar), so that it converts to an int.
double near(double v) { return v >= -kFar ? (v <= kFar ? v : kFar) : -kFar; }

int index(double v) { return static_cast<int>(near(v)); }

// Floor and ceiling as ints, cheaper than the library's on every machine.
int floor_index(double v) {
  v = near(v);
  const int i = static_cast<int>(v);
  return i - (v < i);
}

int ceil_index(double v) {
  v = near(v);
  const int i = static_cast<int>(v);
  return i + (v > i);
}

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::uint32_t pixel_value(const Colour& colour) {
  // A component that is not a number (a shading too steep to compute) is 0.
  auto byte = [](double c) {
    return static_cast<std::uint32_t>((c >= 0 ? (c <= 1 ? c : 1) : 0) * (65536.0 - 1e-5)) >> 8;
  };
  return 0xFF000000u | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

RasterCanvas::RasterCanvas(std::uint32_t* pixels, int stride, int width, int height)
    : pixels_(pixels), stride_(stride), width_(width), height_(height), end_column_(width) {
  unclip();
}

void RasterCanvas::limit_columns(int first, int end) {
  first_column_ = std::clamp(first, 0, width_);
  end_column_ = std::clamp(end, first_column_, width_);
  bound_columns();
}

void RasterCanvas::bound_columns() {
  column_low_ = std::max(clip_x0_, first_column_);
  column_high_ = std::max(column_low_, std::min(clip_x1_, end_column_));
}

void RasterCanvas::fill_all(std::uint32_t pixel) {
  for (int row = 0; row < height_; ++row) span(row, first_column_, end_column_, pixel);
}

void RasterCanvas::clip(const Rect& area) {
  auto first = [](double from, int limit) { return std::clamp(ceil_index(from - 0.5), 0, limit); };
  clip_x0_ = first(std::min(area.x0, area.x1), width_);
  clip_x1_ = first(std::max(area.x0, area.x1), width_);
  clip_y0_ = first(std::min(area.y0, area.y1), height_);
  clip_y1_ = first(std::max(area.y0, area.y1), height_);
  bound_columns();
}

void RasterCanvas::unclip() {
  clip_x0_ = clip_y0_ = 0;
  clip_x1_ = width_;
  clip_y1_ = height_;
  bound_columns();
}

void RasterCanvas::fill_polygon(std::span<const Point> points, std::uint32_t pixel) {
  if (points.size() < 3 || !std::all_of(points.begin(), points.end(), finite)) return;
  if (y_monotone(points)) {
    fill_monotone(points, pixel);
    return;
  }
  edges_.clear();
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point& p = points[k];
    const Point& q = points[(k + 1) % points.size()];
    if (p.y == q.y) continue;
    const int direction = q.y > p.y ? 1 : -1;
    const Point& top = direction > 0 ? p : q;
    const Point& bottom = direction > 0 ? q : p;
    const double first = std::max(std::ceil(top.y - 0.5), static_cast<double>(clip_y0_));
    const double last = std::min(std::ceil(bottom.y - 0.5) - 1, static_cast<double>(clip_y1_ - 1));
    if (first > last) continue;
    edges_.push_back({top.x, top.y, (bottom.x - top.x) / (bottom.y - top.y), index(first), index(last), direction});
  }
  if (edges_.empty()) return;
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.first < b.first; });
  int last_row = 0;
  for (const Edge& e : edges_) last_row = std::max(last_row, e.last);
  std::size_t next = 0;
  active_.clear();
  for (int row = edges_.front().first; row <= last_row; ++row) {
    while (next < edges_.size() && edges_[next].first <= row) active_.push_back(edges_[next++]);
    // The crossings of the edges under way, in order of x.
    crossings_.clear();
    const double centre = row + 0.5;
    std::size_t kept = 0;
    for (const Edge& e : active_) {
      if (e.last < row) continue;
      active_[kept++] = e;
      const Crossing c{e.x0 + (centre - e.y0) * e.slope, e.direction};
      crossings_.push_back(c);
      std::size_t at = crossings_.size() - 1;
      for (; at > 0 && crossings_[at - 1].x > c.x; --at) crossings_[at] = crossings_[at - 1];
      crossings_[at] = c;
    }
    active_.resize(kept);
    int winding = 0;
    double start = 0;
    for (const Crossing& c : crossings_) {
      if (winding == 0) start = c.x;
      winding += c.direction;
      if (winding == 0) span(row, start, c.x, pixel);
    }
  }
}

// Whether the outline runs down once and up once: then each row's centre
// crosses one edge going down and one going up, nothing else.
bool RasterCanvas::y_monotone(std::span<const Point> points) {
  int turns = 0, heading = 0;
  const std::size_t n = points.size();
  for (std::size_t k = 0; k <= n; ++k) {
    const double dy = points[(k + 1) % n].y - points[k % n].y;
    const int direction = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    if (direction == 0) continue;
    if (heading != 0 && direction != heading) ++turns;
    heading = direction;
  }
  return turns <= 2;
}

namespace {

// An outline's edges from its top down to its bottom one way round.
class Chain {
 public:
  Chain(std::span<const Point> points, std::size_t top, std::size_t bottom, bool forward)
      : points_(points), at_(top), bottom_(bottom), forward_(forward) {}
  // x where the chain crosses height y, between the top and the bottom.
  double x_at(double y) {
    while (at_ != bottom_ && points_[next(at_)].y <= y) at_ = next(at_);
    if (at_ != edge_) {
      edge_ = at_;
      const Point& p = points_[at_];
      const Point& q = points_[next(at_)];
      slope_ = (q.x - p.x) / (q.y - p.y);
    }
    const Point& p = points_[at_];
    return p.x + (y - p.y) * slope_;
  }

 private:
  std::size_t next(std::size_t k) const { return forward_ ? (k + 1) % points_.size() : (k + points_.size() - 1) % points_.size(); }

  std::span<const Point> points_;
  std::size_t at_, bottom_;
  bool forward_;
  std::size_t edge_ = static_cast<std::size_t>(-1);
  double slope_ = 0;
};

}  // namespace

// The same pixels as the general rule, found by walking both sides down.
void RasterCanvas::fill_monotone(std::span<const Point> points, std::uint32_t pixel) {
  walk_rows(points, [&](int row, double from, double to) { span(row, from, to, pixel); });
}

// Calls span(row, from, to) for every row whose centre the outline (running
// down once and up once) crosses, from and to being where it crosses.
template <class Span>
void RasterCanvas::walk_rows(std::span<const Point> points, Span&& span) const {
  std::size_t top = 0, bottom = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    if (points[k].y < points[top].y) top = k;
    if (points[k].y > points[bottom].y) bottom = k;
  }
  const double first = std::max(std::ceil(points[top].y - 0.5), static_cast<double>(clip_y0_));
  const double last = std::min(std::ceil(points[bottom].y - 0.5) - 1, static_cast<double>(clip_y1_ - 1));
  if (first > last) return;
  Chain one(points, top, bottom, true), other(points, top, bottom, false);
  for (int row = index(first), end = index(last); row <= end; ++row) {
    const double centre = row + 0.5;
    const double a = one.x_at(centre), b = other.x_at(centre);
    span(row, std::min(a, b), std::max(a, b));
  }
}

void RasterCanvas::shade_triangle(const std::array<Point, 3>& corners, const std::array<Colour, 3>& colours) {
  if (!std::all_of(corners.begin(), corners.end(), finite)) return;
  // Each component is a plane over the triangle: c = c0 + gx (x - x0) + gy (y - y0).
  const double x1 = corners[1].x - corners[0].x, y1 = corners[1].y - corners[0].y;
  const double x2 = corners[2].x - corners[0].x, y2 = corners[2].y - corners[0].y;
  const double area = x1 * y2 - x2 * y1;
  if (area == 0 || !std::isfinite(area)) return;
  struct Plane {
    double at0, gx, gy;
  };
  auto plane = [&](double c0, double c1, double c2) {
    const double d1 = c1 - c0, d2 = c2 - c0;
    return Plane{c0, (d1 * y2 - d2 * y1) / area, (d2 * x1 - d1 * x2) / area};
  };
  const Plane r = plane(colours[0].r, colours[1].r, colours[2].r);
  const Plane g = plane(colours[0].g, colours[1].g, colours[2].g);
  const Plane b = plane(colours[0].b, colours[1].b, colours[2].b);
  walk_rows(corners, [&](int row, double from, double to) {
    const int x0 = std::max(column_low_, ceil_index(from - 0.5));
    const int x1 = std::min(column_high_, ceil_index(to - 0.5));
    const double dy = row + 0.5 - corners[0].y;
    std::uint32_t* out = pixels_ + static_cast<std::ptrdiff_t>(row) * stride_;
    for (int x = x0; x < x1; ++x) {
      const double dx = x + 0.5 - corners[0].x;
      out[x] = pixel_value({r.at0 + r.gx * dx + r.gy * dy, g.at0 + g.gx * dx + g.gy * dy, b.at0 + b.gx * dx + b.gy * dy});
    }
  });
}

// The pixels of `row` whose centres lie in [from, to).
void RasterCanvas::span(int row, double from, double to, std::uint32_t pixel) {
  const int x0 = std::max(column_low_, ceil_index(from - 0.5));
  const int x1 = std::min(column_high_, ceil_index(to - 0.5));
  if (x0 < x1) std::fill(pixels_ + static_cast<std::ptrdiff_t>(row) * stride_ + x0, pixels_ + static_cast<std::ptrdiff_t>(row) * stride_ + x1, pixel);
}

void RasterCanvas::line(Point a, Point b, int width, std::uint32_t pixel) {
  if (!finite(a) || !finite(b)) return;
  const bool steep = std::fabs(b.y - a.y) > std::fabs(b.x - a.x);
  const double a_major = steep ? a.y : a.x, b_major = steep ? b.y : b.x;
  const double a_minor = steep ? a.x : a.y, b_minor = steep ? b.x : b.y;
  if (a_major == b_major) return;
  // The rows or columns whose centres lie between a (included) and b.
  double first = 0, last = 0;
  if (a_major < b_major) {
    first = std::ceil(a_major - 0.5), last = std::ceil(b_major - 0.5) - 1;
  } else {
    first = std::floor(b_major - 0.5) + 1, last = std::floor(a_major - 0.5);
  }
  first = std::max(first, static_cast<double>(steep ? clip_y0_ : column_low_));
  last = std::min(last, static_cast<double>((steep ? clip_y1_ : column_high_) - 1));
  const double slope = (b_minor - a_minor) / (b_major - a_major);
  if (!std::isfinite(slope)) return;  // ends too far apart to subtract
  if (width != 1) {
    for (int major = index(first), end = index(last); major <= end; ++major) {
      run_across(major, a_minor + (major + 0.5 - a_major) * slope, width, steep, pixel);
    }
    return;
  }
  // One pixel per step, stepping `along` words from one to the next.
  const int minor_low = steep ? column_low_ : clip_y0_, minor_high = steep ? column_high_ : clip_y1_;
  const std::ptrdiff_t along = steep ? stride_ : 1, across = steep ? 1 : stride_;
  if (first > last) return;
  auto minor_at = [&](double major) { return a_minor + (major + 0.5 - a_major) * slope; };
  // Across the image the line moves less than the image's size sideways:
  // once one end of this stretch lies near the image, every step does.
  const double start = minor_at(first), stop = minor_at(last);
  if (std::max(start, stop) < minor_low || std::min(start, stop) >= minor_high) return;
  for (int major = index(first), end = index(last); major <= end; ++major) {
    const double v = minor_at(major);
    int minor = static_cast<int>(v);
    minor -= v < minor;
    if (minor >= minor_low && minor < minor_high) pixels_[major * along + minor * across] = pixel;
  }
}

// `width` pixels across the line at `major`, centred on `minor`.
void RasterCanvas::run_across(int major, double minor, int width, bool steep, std::uint32_t pixel) {
  const int first = floor_index(minor - (width - 1) / 2.0);
  for (int k = first; k < first + width; ++k) {
    const int x = steep ? k : major, y = steep ? major : k;
    if (inside(x, y)) pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = pixel;
  }
}

void RasterCanvas::dot(Point p, int width, std::uint32_t pixel) {
  if (!finite(p)) return;
  const int x0 = floor_index(p.x - (width - 1) / 2.0);
  const int y0 = floor_index(p.y - (width - 1) / 2.0);
  for (int y = y0; y < y0 + width; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      if (inside(x, y)) pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = pixel;
    }
  }
}

}  // namespace higz
