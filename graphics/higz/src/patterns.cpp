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

std::vector<Segment> hatch_lines(int hatch, double x0, double y0, double x1, double y1,
                                 const PageMapping& mapping, double hairline) {
  const int spacing_digit = std::max(1, hatch / 100 % 10);
  const double side = std::max(mapping.width, mapping.height);
  const double origin_x = mapping.x((mapping.width - side) / 2), origin_y = mapping.y((mapping.height - side) / 2);
  // Lines closer than their own width would only fill the area solid.
  const double spacing = std::max(spacing_digit * hatch_spacing * side * mapping.scale, hairline);
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double reach = std::hypot(x1 - x0, y1 - y0) / 2 + spacing;
  std::vector<Segment> lines;
  for (double degrees : {steep_family[hatch / 10 % 10], flat_family[hatch % 10]}) {
    if (degrees < 0) continue;
    const double a = degrees * std::numbers::pi / 180;
    const double dx = std::cos(a), dy = -std::sin(a);  // along the line, surface y down
    const double nx = -dy, ny = dx;                     // across the lines
    // Across the lines, the box's centre lies `phase` past a line.
    const double phase = std::fmod((cx - origin_x) * nx + (cy - origin_y) * ny, spacing);
    const double first = std::ceil((phase - reach) / spacing), last = std::floor((phase + reach) / spacing);
    for (double k = first; k <= last; ++k) {
      const double across = k * spacing - phase;
      const double px = cx + across * nx, py = cy + across * ny;
      lines.push_back({px - reach * dx, py - reach * dy, px + reach * dx, py + reach * dy});
    }
  }
  return lines;
}

}  // namespace higz
