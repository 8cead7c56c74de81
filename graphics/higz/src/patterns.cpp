#include "patterns.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace higz {
namespace {

constexpr double hatch_spacing = 0.003;  // of the picture's larger side, per unit of the first digit
// Angles of the two hatch families by digit; a negative angle means no line.
constexpr double steep_family[] = {180, 170, 160, 150, 135, -1, 120, 110, 100, 90};
constexpr double flat_family[] = {0, 10, 20, 30, 45, -1, 60, 70, 80, 90};

}  // namespace

std::span<const double> paper_dashes(LineType type) {
  static constexpr double dashed[] = {3, 3}, dotted[] = {1, 2}, dash_dot[] = {3, 3.75, 1, 3.75};
  switch (type) {
    case LineType::dashed: return dashed;
    case LineType::dotted: return dotted;
    case LineType::dash_dot: return dash_dot;
    default: return {};
  }
}

std::span<const double> screen_dashes(LineType type) {
  static constexpr double dashed[] = {5, 5}, dotted[] = {1, 3}, dash_dot[] = {5, 3, 1, 3};
  switch (type) {
    case LineType::dashed: return dashed;
    case LineType::dotted: return dotted;
    case LineType::dash_dot: return dash_dot;
    default: return {};
  }
}

namespace {

// The pieces of the line through `from` along (dx, dy) that lie inside the
// polygon, even-odd: between successive crossings of its edges.
void add_inside_pieces(double from_x, double from_y, double dx, double dy, std::span<const Point> outline,
                       std::vector<double>& crossings, std::vector<Segment>& pieces) {
  crossings.clear();
  auto side = [&](const Point& p) { return (p.x - from_x) * dy - (p.y - from_y) * dx; };
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Point& a = outline[k];
    const Point& b = outline[(k + 1) % outline.size()];
    const double sa = side(a), sb = side(b);
    if ((sa < 0) == (sb < 0)) continue;
    const double t = sa / (sa - sb);
    crossings.push_back((a.x + t * (b.x - a.x) - from_x) * dx + (a.y + t * (b.y - a.y) - from_y) * dy);
  }
  std::ranges::sort(crossings);
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
    const double s0 = crossings[k], s1 = crossings[k + 1];
    pieces.push_back({from_x + s0 * dx, from_y + s0 * dy, from_x + s1 * dx, from_y + s1 * dy});
  }
}

}  // namespace

std::vector<Segment> hatch_lines(int hatch, std::span<const Point> outline, const Rect& view,
                                 const PageMapping& mapping, double hairline) {
  Rect box{INFINITY, INFINITY, -INFINITY, -INFINITY};  // the polygon's, within the view
  for (const Point& p : outline)
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  box = {std::max(box.x0, view.x0), std::max(box.y0, view.y0), std::min(box.x1, view.x1), std::min(box.y1, view.y1)};
  std::vector<Segment> pieces;
  if (outline.size() < 3 || box.x0 >= box.x1 || box.y0 >= box.y1) return pieces;

  const int spacing_digit = std::max(1, hatch / 100 % 10);
  const double side = std::max(mapping.width, mapping.height);
  const double origin_x = mapping.x((mapping.width - side) / 2), origin_y = mapping.y((mapping.height - side) / 2);
  // Lines closer than their own width would only fill the area solid.
  const double spacing = std::max(spacing_digit * hatch_spacing * side * mapping.scale, hairline);
  std::vector<double> crossings;
  for (double degrees : {steep_family[hatch / 10 % 10], flat_family[hatch % 10]}) {
    if (degrees < 0) continue;
    const double a = degrees * std::numbers::pi / 180;
    const double dx = std::cos(a), dy = -std::sin(a);  // along the line, surface y down
    const double nx = -dy, ny = dx;                     // across the lines
    double low = INFINITY, high = -INFINITY;  // the box across the lines, from the origin
    for (double x : {box.x0, box.x1})
      for (double y : {box.y0, box.y1}) {
        const double across = (x - origin_x) * nx + (y - origin_y) * ny;
        low = std::min(low, across), high = std::max(high, across);
      }
    for (double k = std::ceil(low / spacing); k <= std::floor(high / spacing); ++k)
      add_inside_pieces(origin_x + k * spacing * nx, origin_y + k * spacing * ny, dx, dy, outline, crossings, pieces);
  }
  return pieces;
}

}  // namespace higz
