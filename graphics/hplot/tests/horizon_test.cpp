// The floating horizon: what a face drawn first hides of later lines.
#include <gtest/gtest.h>

#include <cmath>

#include "hplot/horizon.hpp"

namespace hplot {
namespace {

// Merges the outline of the square [2,4] x [2,4] into the horizon.
void merge_square(Horizon& h) {
  const PagePoint c[] = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
  for (int k = 0; k < 4; ++k) h.merge(c[k], c[(k + 1) % 4]);
}

double visible_length(const std::vector<Segment>& pieces) {
  double total = 0;
  for (const Segment& s : pieces) total += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
  return total;
}

TEST(Horizon, ALineIsHiddenWhereItCrossesADrawnFace) {
  struct Case {
    const char* name;
    PagePoint a, b;
    double visible;
  };
  const Case cases[] = {
      {"inside", {2.5, 3}, {3.5, 3}, 0},
      {"on the edge", {2, 4}, {4, 4}, 0},
      {"above", {1, 5}, {5, 5}, 4},
      {"below", {1, 1}, {5, 1}, 4},
      {"through", {0, 3}, {6, 3}, 4},
      {"rising out of it", {3, 3}, {3, 6}, 2},  // vertical
      {"slanted out of the top", {2, 3}, {4, 5}, std::hypot(1.0, 1.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Horizon h(0, 6);
    merge_square(h);
    std::vector<Segment> out;
    h.clip(c.a, c.b, out);
    EXPECT_NEAR(visible_length(out), c.visible, 0.02);
  }
}

TEST(Horizon, UntouchedHorizonShowsEverythingAsOnePiece) {
  Horizon h(0, 6);
  std::vector<Segment> out;
  h.clip({0.3, 1}, {5.7, 2}, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(out[0].a.x, 0.3, 1e-9);
  EXPECT_NEAR(out[0].b.x, 5.7, 1e-9);
}

// Lines near the top edge of the square, and past the frame's right end over
// a face reaching it: there the horizons stay at their last heights.
TEST(Horizon, LinesCloseToTheHorizonAndPastTheFrame) {
  struct Case {
    const char* name;
    PagePoint a, b;
    double visible;
  };
  const Case cases[] = {
      {"within the tolerance over the edge", {2.5, 4.00005}, {3.5, 4.00005}, 0},
      {"just clear of the edge", {2.5, 4.001}, {3.5, 4.001}, 1},
      {"along the edge and beyond it", {1, 4}, {5, 4}, 2},
      {"slanted from inside to above", {2.5, 3.9}, {3.5, 4.1}, std::hypot(0.5, 0.1)},
      {"flat past the end, under the last height", {5.5, 3.9}, {7, 3.9}, 0},
      {"rising past the end", {5.5, 3.9}, {7, 4.5}, std::hypot(1.25, 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Horizon h(0, 6);
    merge_square(h);
    const PagePoint face[] = {{5, 2}, {6, 2}, {6, 4}, {5, 4}};
    for (int k = 0; k < 4; ++k) h.merge(face[k], face[(k + 1) % 4]);
    std::vector<Segment> out;
    h.clip(c.a, c.b, out);
    EXPECT_NEAR(visible_length(out), c.visible, 0.02);
  }
}

// Pieces are joined by their exact end points, so a wholly visible line must
// come back with exactly its own ends, whichever way it runs.
TEST(Horizon, AWhollyVisibleLineKeepsItsExactEnds) {
  Horizon h(0, 6);
  merge_square(h);
  const PagePoint ends[][2] = {{{0.3, 5.1}, {5.7, 4.7}}, {{5.7, 1.3}, {0.1, 0.7}}, {{2.05, 4.3}, {3.3, 4.9}}};
  for (const auto& end : ends) {
    std::vector<Segment> out;
    h.clip(end[0], end[1], out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].a, end[0]);
    EXPECT_EQ(out[0].b, end[1]);
  }
}

TEST(Horizon, ALineWithAnUndefinedEndShowsNothing) {
  Horizon h(0, 6);
  merge_square(h);
  std::vector<Segment> out;
  h.clip({1, 5}, {5, NAN}, out);
  h.clip({1, NAN}, {5, 5}, out);
  EXPECT_TRUE(out.empty());
}

TEST(Horizon, PiecesOnBothSidesOfAFaceStaySeparate) {
  Horizon h(0, 6);
  merge_square(h);
  std::vector<Segment> out;
  h.clip({0, 3}, {6, 3}, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0].b.x, 2, 0.01);
  EXPECT_NEAR(out[1].a.x, 4, 0.01);
}

}  // namespace
}  // namespace hplot
