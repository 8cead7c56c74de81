// Contour tracing on small grids.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "hplot/contour_trace.hpp"

namespace hplot {
namespace {

CellGrid grid_of(int nx, int ny, std::vector<float> z) {
  return make_cell_grid(nx, ny, 0, static_cast<float>(nx), 0, static_cast<float>(ny), z, false).grid;
}

TEST(ContourTrace, LevelCountAndGroups) {
  EXPECT_EQ(contour_level_count(10), 10);
  EXPECT_EQ(contour_level_count(2), 2);
  EXPECT_EQ(contour_level_count(50), 50);
  for (int odd : {1, 0, -3, 51, 999}) EXPECT_EQ(contour_level_count(odd), 20);
  // Ten levels: 2 in group 1, 2 in group 2, 3 in group 3, 2 in group 4.
  std::vector<int> groups;
  for (int k = 1; k < 10; ++k) groups.push_back(contour_group(k, 10));
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 4, 4}));
}

TEST(ContourTrace, APeakIsRingedOnTheSquaresAroundIt) {
  // 3 x 3 cells with centres at 0.5, 1.5, 2.5; a peak of 4 in the middle.
  const CellGrid grid = grid_of(3, 3, {0, 0, 0, 0, 4, 0, 0, 0, 0});
  const std::vector<ContourSegment> segs = trace_contours(grid, 4);
  std::set<int> levels;
  for (const ContourSegment& s : segs) {
    levels.insert(s.level);
    // Each piece is in one of the four squares around the peak, at the
    // distance from the peak that the level's value gives.
    const float t = 1.0f - static_cast<float>(s.level) / 4.0f;
    for (auto [x, y] : {std::pair{s.x0, s.y0}, std::pair{s.x1, s.y1}}) {
      EXPECT_GE(x, 0.5f);
      EXPECT_LE(x, 2.5f);
      const bool on_row = std::fabs(y - 1.5f) < 1e-6f && std::fabs(std::fabs(x - 1.5f) - t) < 1e-6f;
      const bool on_column = std::fabs(x - 1.5f) < 1e-6f && std::fabs(std::fabs(y - 1.5f) - t) < 1e-6f;
      EXPECT_TRUE(on_row || on_column) << x << "," << y << " level " << s.level;
    }
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(segs.size(), 12u);  // one piece per level in each of the four squares
}

TEST(ContourTrace, SaddleJoinsTheHighCornersThroughTheMiddle) {
  // 2 x 2 cells: high corners on one diagonal.
  const CellGrid grid = grid_of(2, 2, {1, 0, 0, 1});
  const std::vector<ContourSegment> segs = trace_contours(grid, 2);
  ASSERT_EQ(segs.size(), 2u);
  // The pieces cut off the low corners (1.5, 0.5) and (0.5, 1.5).
  for (const ContourSegment& s : segs) {
    const float mid_x = (s.x0 + s.x1) / 2;
    const float mid_y = (s.y0 + s.y1) / 2;
    const bool near_low_corner = (mid_x > 1 && mid_y < 1) || (mid_x < 1 && mid_y > 1);
    EXPECT_TRUE(near_low_corner) << mid_x << "," << mid_y;
  }
}

TEST(ContourTrace, FlatAndSingleCellGridsHaveNoLines) {
  EXPECT_TRUE(trace_contours(grid_of(3, 2, {2, 2, 2, 2, 2, 2}), 10).empty());
  EXPECT_TRUE(trace_contours(grid_of(1, 1, {7}), 10).empty());
}

TEST(ContourTrace, NeighbouringSquaresMeetOnTheirSharedEdge) {
  const CellGrid grid = grid_of(4, 3, {0, 1, 2, 3, 1, 5, 2, 0, 3, 2, 6, 1});
  const std::vector<ContourSegment> segs = trace_contours(grid, 7);
  // Every end point that is not on the grid border is shared by an even
  // number of pieces of the same level: the lines are closed or run to the border.
  std::map<std::tuple<int, float, float>, int> ends;
  for (const ContourSegment& s : segs) {
    ++ends[{s.level, s.x0, s.y0}];
    ++ends[{s.level, s.x1, s.y1}];
  }
  for (const auto& [key, count] : ends) {
    const auto [level, x, y] = key;
    const bool border = x == 0.5f || x == 3.5f || y == 0.5f || y == 2.5f;
    if (!border) {
      EXPECT_EQ(count % 2, 0) << level << " " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace hplot
