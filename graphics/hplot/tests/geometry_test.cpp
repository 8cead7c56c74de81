// The device-independent geometry of the 2-D painters: view, cells and their
// range, band cutting, scatter dots, shading.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hplot/band_clip.hpp"
#include "hplot/cell_grid.hpp"
#include "hplot/polyline_join.hpp"
#include "hplot/scatter_dots.hpp"
#include "hplot/shading.hpp"
#include "hplot/view3d.hpp"

namespace hplot {
namespace {

const Box3 kBox{-3, 3, -3, 3, 0, 100};
const higz::Rect kFrame{1, 2, 10, 10};

TEST(View3d, BoxSilhouetteFillsTheFrameWithTheNearestCornerAtTheBottom) {
  const View3d view(kBox, 30, 45, kFrame);
  const PagePoint nearest = view.at({-3, -3, 0});
  EXPECT_NEAR(nearest.x, 5.5, 1e-4);
  EXPECT_NEAR(nearest.y, 2.0, 1e-4);
  EXPECT_NEAR(view.at({3, 3, 100}).y, 10.0, 1e-4);  // farthest top corner
  EXPECT_NEAR(view.at({-3, 3, 0}).x, 1.0, 1e-4);     // leftmost
  EXPECT_NEAR(view.at({3, -3, 0}).x, 10.0, 1e-4);    // rightmost
  // x runs to the right and up, y to the left and up.
  EXPECT_GT(view.at({3, -3, 0}).y, nearest.y);
  EXPECT_LT(view.at({-3, 3, 0}).x, nearest.x);
}

TEST(View3d, CornersAndSidesFollowTheAzimuth) {
  struct Case {
    float phi;
    Point3 leftmost, nearest;
    int x_side, y_side;
  };
  const Case cases[] = {
      {45, {-3, 3, 0}, {-3, -3, 0}, -1, -1},
      {135, {3, 3, 0}, {-3, 3, 0}, -1, 1},
      {225, {3, -3, 0}, {3, 3, 0}, 1, 1},
      {315, {-3, -3, 0}, {3, -3, 0}, 1, -1},
      {90, {-3, 3, 0}, {-3, -3, 0}, -1, 0},  // y sides edge-on, tie broken to ylo
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    const View3d view(kBox, 30, c.phi, kFrame);
    const auto corners = view.base_corners();
    EXPECT_EQ(corners[0].x, c.leftmost.x);
    EXPECT_EQ(corners[0].y, c.leftmost.y);
    EXPECT_EQ(corners[1].x, c.nearest.x);
    EXPECT_EQ(corners[1].y, c.nearest.y);
    EXPECT_EQ(view.x_side_facing(), c.x_side);
    EXPECT_EQ(view.y_side_facing(), c.y_side);
    // No base corner is nearer than the nearest one.
    for (int k : {0, 2, 3}) EXPECT_GE(view.project(corners[1]).depth, view.project(corners[k]).depth);
  }
}

TEST(View3d, BackToFrontOrderEndsAtTheNearestCell) {
  for (float phi : {30.0f, 120.0f, 210.0f, 300.0f}) {
    const View3d view(kBox, 30, phi, kFrame);
    float last_depth = -10;
    int visits = 0;
    for_each_cell_back_to_front(view, 3, 3, [&](int i, int j) {
      ++visits;
      last_depth = view.project({-2.0f + 2.0f * static_cast<float>(i), -2.0f + 2.0f * static_cast<float>(j), 0}).depth;
    });
    EXPECT_EQ(visits, 9);
    for (float x : {-2.0f, 0.0f, 2.0f})
      for (float y : {-2.0f, 0.0f, 2.0f}) EXPECT_LE(view.project({x, y, 0}).depth, last_depth + 1e-6f);
  }
}

TEST(CellGrid, RangeRules) {
  struct Case {
    const char* name;
    std::vector<float> contents;
    bool logz;
    float zlo, zhi;
    float first;  // the first cell on the drawing scale
  };
  const float log2 = 0.30103f, eps = 0.030103f;
  const Case cases[] = {
      {"plain", {-2, 0, 3, 8}, false, -2, 8, -2},
      {"flat", {5, 5, 5, 5}, false, 4.5f, 5.5f, 5},
      {"all zero", {0, 0, 0, 0}, false, -0.1f, 0.1f, 0},
      {"all negative flat", {-3, -3, -3, -3}, false, -3.3f, -2.7f, -3},
      {"flat 100", {100, 100, 100, 100}, false, 90, 110, 100},
      {"log floors the empty cells", {0, 1, 10, 100}, true, 0, 2, 0},
      {"log flat at 1", {1, 1, 1, 1}, true, -0.1f, 0.1f, 0},
      {"log of equal positive cells floors the others", {0, 2, 2, -1}, true, log2 - eps, log2 + eps, log2 - eps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellGridResult r = make_cell_grid(2, 2, 0, 1, 0, 1, c.contents, c.logz);
    ASSERT_EQ(r.error, CellGridError::none);
    EXPECT_FLOAT_EQ(r.grid.zlo, c.zlo);
    EXPECT_FLOAT_EQ(r.grid.zhi, c.zhi);
    EXPECT_FLOAT_EQ(r.grid.z[0], c.first);
    for (float v : r.grid.z) {
      EXPECT_GE(v, r.grid.zlo);
      EXPECT_LE(v, r.grid.zhi);
    }
  }
  struct Refusal {
    std::vector<float> contents;
    bool logz;
    CellGridError error;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Refusal refusals[] = {{{-1, 0}, true, CellGridError::negative_log_axis},
                              {{1, inf}, false, CellGridError::contents_out_of_range},
                              {{1, std::nanf("")}, false, CellGridError::contents_out_of_range},
                              {{-3e38f, 3e38f}, false, CellGridError::contents_out_of_range}};
  for (const Refusal& r : refusals) EXPECT_EQ(make_cell_grid(2, 1, 0, 1, 0, 1, r.contents, r.logz).error, r.error);
}

double area(const std::vector<ValuedPoint>& poly) {
  double a = 0;
  for (std::size_t k = 0; k < poly.size(); ++k) {
    const PagePoint p = poly[k].at;
    const PagePoint q = poly[(k + 1) % poly.size()].at;
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) / 2;
}

TEST(BandClip, BandsTileTheQuadAndFollowTheValue) {
  // A unit square whose value rises from 0 on the left to 1 on the right.
  const std::vector<ValuedPoint> quad{{{0, 0}, 0}, {{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 0}};
  double total = 0;
  std::vector<int> bands;
  for_each_band_piece(quad, ZBands(0, 1, 4), [&](const std::vector<ValuedPoint>& piece, int band) {
    total += area(piece);
    bands.push_back(band);
    EXPECT_NEAR(area(piece), 0.25, 1e-6);
    for (const ValuedPoint& p : piece) {
      EXPECT_GE(p.at.x, band * 0.25 - 1e-6);
      EXPECT_LE(p.at.x, (band + 1) * 0.25 + 1e-6);
    }
  });
  EXPECT_NEAR(total, 1.0, 1e-6);
  EXPECT_EQ(bands, (std::vector<int>{0, 1, 2, 3}));
}

TEST(ScatterDots, GeneratorAndCountsAreTheLibrarys) {
  DotRandom random;
  // s1 = 12345 * 69069 mod 2^32 = 852656805, (s1 >> 8) / 2^24.
  EXPECT_FLOAT_EQ(random.next(), static_cast<float>(852656805u >> 8) / 16777216.0f);
  struct Case {
    float c, zlo, zhi;
    int dots;
  };
  const Case cases[] = {
      {0, 0, 10, 0},      {3.7f, 0, 10, 3},   {10, 0, 10, 10},  // few counts: one dot per count
      {100, 0, 100, 50},  {1, 0, 100, 1},     {0.5f, 0, 100, 1},  // scaled: the fullest gets 50
      {-1, -1, 0.5f, 0},  {0.5f, -1, 0.5f, 50},  // below 1: scaled from the minimum
      {40, -1e6f, 40, 50},  {-1e6f + 1e4f, -1e6f, 40, 1},  // a range past 50 is scaled, never a million dots
  };
  for (const Case& c : cases) EXPECT_EQ(scatter_dot_count(c.c, c.zlo, c.zhi), c.dots) << c.c;
}

TEST(ScatterDots, DotsStayInTheirCellsAndRepeatAfterAReset) {
  const CellGrid grid = make_cell_grid(2, 1, 0, 2, 0, 1, {0, 5}, false).grid;
  DotRandom random;
  const std::vector<Dot> first = scatter_dots(grid, random);
  ASSERT_EQ(first.size(), 5u);
  for (const Dot& d : first) {
    EXPECT_GE(d.x, 1.0f);
    EXPECT_LE(d.x, 2.0f);
  }
  EXPECT_NE(scatter_dots(grid, random)[0].x, first[0].x);  // the generator runs on
  random.reset();
  EXPECT_EQ(scatter_dots(grid, random)[0].x, first[0].x);
}

TEST(Shading, LegoAndSurfaceShadesKeepTheHue) {
  const higz::Colour cyan{0, 1, 1};
  const higz::Colour side = lego_shade(cyan, LegoFace::x_side);
  EXPECT_NEAR(side.g * 255, 153, 0.6);
  EXPECT_NEAR(side.r, 0, 1e-9);
  const higz::Colour top = lego_shade(cyan, LegoFace::top);
  EXPECT_NEAR(top.r * 255, 45, 1);
  EXPECT_NEAR(top.g, 1, 1e-9);
  // A flat floor seen from 30 degrees up.
  const float light = surface_light(0, std::cos(0.5236f), std::sin(0.5236f));
  EXPECT_NEAR(light, 3.02, 0.01);
  // Between the sixth and seventh of twenty shades (25 and 38 red) of the banded original.
  const higz::Colour floor = surface_smooth_colour(cyan, light);
  EXPECT_NEAR(floor.r * 255, 31.5, 6.5);
  EXPECT_EQ(floor.g, 1);
  // Facing away from the light: the darkest colour, never black.
  EXPECT_NEAR(surface_smooth_colour(cyan, surface_light(-1, 0, 0)).g * 255, 0.85 * 255, 1);
}

TEST(PolylineJoin, PiecesMeetingEndToEndBecomeOneLine) {
  using Line = std::vector<higz::Point>;
  // The four sides of a square, shuffled and some reversed: one closed line.
  const std::vector<Line> ring = join_polylines({{{1, 0}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 1}, {0, 0}}});
  ASSERT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring[0].size(), 5u);
  EXPECT_EQ(ring[0].front(), ring[0].back());
  // Three pieces at one point: two lines; a piece apart stays alone.
  const std::vector<Line> fork = join_polylines({{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}, {{5, 5}, {6, 6}}});
  ASSERT_EQ(fork.size(), 3u);
  std::size_t points = 0;
  for (const Line& l : fork) points += l.size();
  EXPECT_EQ(points, 7u);
  // Points that differ in the last bit do not meet.
  EXPECT_EQ(join_polylines({{{0, 0}, {0.1 + 0.2, 0}}, {{0.3, 0}, {1, 0}}}).size(), 2u);
}

}  // namespace
}  // namespace hplot
