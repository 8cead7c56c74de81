// Hatch lines cut to the filled polygon: every piece inside it (even-odd),
// ending on its edges, on the lines of the picture's grid.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "patterns.hpp"

namespace higz {
namespace {

// 100 x 100 cm at 10 units per cm: hatch "1jk" lines lie 3 units apart, the
// horizontal ones at y = 1, 4, 7, ... (counted up from the bottom, y = 1000).
const PageMapping mapping{10, 0, 1000, 100, 100};
const Rect whole{0, 0, 1000, 1000};

bool on_edge(double x, double y, const std::vector<Point>& outline) {
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Point& a = outline[k];
    const Point& b = outline[(k + 1) % outline.size()];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    if (std::hypot(a.x + t * ex - x, a.y + t * ey - y) < 1e-9) return true;
  }
  return false;
}

bool inside(double x, double y, const std::vector<Point>& outline) {
  bool in = false;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Point& a = outline[k];
    const Point& b = outline[(k + 1) % outline.size()];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) in = !in;
  }
  return in;
}

TEST(HatchLines, PiecesLieInsideThePolygonAndEndOnItsEdges) {
  const std::vector<Point> u_shape = {{0, 0}, {30, 0}, {30, 60}, {60, 60}, {60, 0}, {90, 0}, {90, 90}, {0, 90}};
  // A five-pointed star drawn in one stroke: its middle is outside.
  std::vector<Point> star;
  for (int k = 0; k < 5; ++k) {
    const double a = k * 4 * M_PI / 5;
    star.push_back({500 + 200 * std::sin(a), 500 - 200 * std::cos(a)});
  }
  struct Case {
    const char* name;
    std::vector<Point> outline;
    int hatch;
    Rect view;
    std::size_t pieces;  // 0: not counted
  };
  const Case cases[] = {
      {"U, horizontal: two pieces across the arms, one across the base", u_shape, 150, whole, 20 * 2 + 10},
      {"U, only the lines within the view", u_shape, 150, {0, 0, 1000, 30}, 10 * 2},
      {"U, crossed at 45 and 135 degrees", u_shape, 144, whole, 0},
      {"star, even-odd", star, 190, whole, 0},
  };
  for (const Case& c : cases) {
    const std::vector<Segment> pieces = hatch_lines(c.hatch, c.outline, c.view, mapping, 0.25);
    EXPECT_FALSE(pieces.empty()) << c.name;
    if (c.pieces) {
      EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    }
    for (const Segment& s : pieces) {
      EXPECT_TRUE(on_edge(s.x0, s.y0, c.outline) && on_edge(s.x1, s.y1, c.outline)) << c.name;
      EXPECT_TRUE(inside((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2, c.outline)) << c.name;
      if (c.hatch % 100 == 50) {
        EXPECT_NEAR(std::fmod(1000 - s.y0, 3), 0, 1e-9) << c.name;
      }
    }
  }
}

TEST(HatchLines, NothingForAPolygonOutsideTheView) {
  const std::vector<Point> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  EXPECT_TRUE(hatch_lines(144, square, {30, 30, 40, 40}, mapping, 0.25).empty());
}

}  // namespace
}  // namespace higz
