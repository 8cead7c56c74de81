// Aliased drawing into an image's pixels: which pixels an area and a line
// take, as an X server would draw them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <limits>
#include <string>
#include <vector>

#include "raster_canvas.hpp"

namespace higz {
namespace {

// Any nonzero pixel reads as '#', so one value is enough to mark coverage.
constexpr std::uint32_t ink = 1;

// A small image, drawn on and then read back as rows of '#' and '.'.
struct Image {
  static constexpr int width = 8, height = 6;
  // The pixels start at zero, so only those the canvas sets read as '#'.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height, 0);
  RasterCanvas canvas{pixels.data(), width, width, height};

  // Pixels are stored row-major at y * width + x, with row 0 printed first.
  std::string rows() const {
    std::string out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) out += pixels[static_cast<std::size_t>(y * width + x)] ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

// Builds the expected text in the same newline-ended form that rows() produces.
std::string picture(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* row : rows) out += std::string(row) + '\n';
  return out;
}

// A pixel is taken when its centre (x + 0.5, y + 0.5) lies inside. A centre on a left or top edge
// counts as inside, one on a right or bottom edge does not. In the triangle, row 0 has its centre
// at y = 0.5 and takes x + 0.5 < 5.5, which is 5 pixels.
TEST(RasterCanvas, AreasTakeThePixelsWhoseCentresTheyCover) {
  struct Case {
    const char* name;
    std::vector<Point> outline;
    std::string expected;
  };
  const Case cases[] = {
      {"whole pixels: right and bottom edges are outside",
       {{1, 1}, {4, 1}, {4, 3}, {1, 3}},
       picture({"........", ".###....", ".###....", "........", "........", "........"})},
      {"edges through centres: left and top take them",
       {{1.5, 0.5}, {3.5, 0.5}, {3.5, 2.5}, {1.5, 2.5}},
       picture({".##.....", ".##.....", "........", "........", "........", "........"})},
      {"a triangle",
       {{0, 0}, {6, 0}, {0, 6}},
       picture({"#####...", "####....", "###.....", "##......", "#.......", "........"})},
      {"too thin to reach a centre",
       {{1.6, 1}, {2.4, 1}, {2.4, 5}, {1.6, 5}},
       picture({"........", "........", "........", "........", "........", "........"})},
      {"a loop wound twice the same way stays filled (nonzero)",
       {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}, {5, 1}, {5, 4}, {1, 4}},
       picture({"........", ".####...", ".####...", ".####...", "........", "........"})},
      {"an inner square wound the other way is a hole",
       {{0, 0}, {7, 0}, {7, 5}, {0, 5}, {0, 0}, {2, 1}, {2, 4}, {5, 4}, {5, 1}, {2, 1}},
       picture({"#######.", "##...##.", "##...##.", "##...##.", "#######.", "........"})},
      {"far beyond the image: covered where it lies",
       {{-1e12, -1e12}, {1e12, -1e12}, {1e12, 2}, {-1e12, 2}},
       picture({"########", "########", "........", "........", "........", "........"})},
  };
  // Each case gets a fresh zeroed Image so earlier fills cannot show through.
  for (const Case& c : cases) {
    Image image;
    image.canvas.fill_polygon(c.outline, ink);
    EXPECT_EQ(image.rows(), c.expected) << c.name;
  }
}

// Areas that run down once and up once are filled by walking their sides,
// others by sorting crossings: both must take the same pixels. A spike of
// no area, out and back, makes an outline that is not monotone without
// changing what it covers.
TEST(RasterCanvas, AreasCoverTheSamePixelsWhicheverWayTheyAreFilled) {
  // The fixed seed makes the 300 quads the same on every run. Coordinates reach below 0, so some
  // quads cross the canvas's top and left edges, and random corners also give crossing, bow-tie
  // quads.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-3, 40);
  constexpr int size = 40;
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<Point> quad;
    for (int k = 0; k < 4; ++k) quad.push_back({coordinate(random), coordinate(random)});
    std::vector<Point> spiked = quad;
    const Point tip{(quad[0].x + quad[1].x) / 2, (quad[0].y + quad[1].y) / 2};
    // The spike starts at the midpoint of the first side, runs 9 units toward smaller y and comes
    // back, inserted right after the first corner.
    spiked.insert(spiked.begin() + 1, {tip, {tip.x, tip.y - 9}, tip});
    std::vector<std::uint32_t> once(size * size, 0), spike(size * size, 0);
    RasterCanvas(once.data(), size, size, size).fill_polygon(quad, ink);
    RasterCanvas(spike.data(), size, size, size).fill_polygon(spiked, ink);
    ASSERT_EQ(once, spike) << "trial " << trial;
  }
}

TEST(RasterCanvas, ShadedTrianglesBlendTheirCornersColours) {
  constexpr int size = 40;
  std::vector<std::uint32_t> shaded(size * size, 0), solid(size * size, 0);
  RasterCanvas canvas(shaded.data(), size, size, size);
  const std::array<Point, 3> corners{Point{0, 0}, Point{40, 0}, Point{0, 40}};
  // One colour everywhere: the pixels of a solid fill.
  const Colour grey{0.5, 0.5, 0.5};
  // Equal corner colours must give exactly pixel_value(grey) on the same pixels a solid fill
  // takes.
  canvas.shade_triangle(corners, {grey, grey, grey});
  RasterCanvas(solid.data(), size, size, size).fill_polygon(corners, pixel_value(grey));
  EXPECT_EQ(shaded, solid);
  // Red to green along x, blue along y: each pixel centre's share.
  canvas.shade_triangle(corners, {Colour{1, 0, 0}, Colour{0, 1, 0}, Colour{0, 0, 1}});
  for (auto [x, y] : {std::pair{0, 0}, std::pair{10, 20}, std::pair{30, 5}}) {
    const double gx = (x + 0.5) / 40, gy = (y + 0.5) / 40;
    EXPECT_EQ(shaded[static_cast<std::size_t>(y * size + x)], pixel_value({1 - gx - gy, gx, gy})) << x << " " << y;
  }
}

// The last pixel of a line is left out, so drawing it backwards moves the gap to the other end. A
// width of 3 takes the row of the line and one row on each side. A line whose length covers no
// pixel centre along its axis takes nothing.
TEST(RasterCanvas, LinesTakeOnePixelPerStepOfTheirLongerAxis) {
  struct Case {
    const char* name;
    Point a, b;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"horizontal, the end left out", {0.5, 1.5}, {4.5, 1.5}, 1,
       picture({"........", "####....", "........", "........", "........", "........"})},
      {"drawn the other way: the same pixels less the other end", {4.5, 1.5}, {0.5, 1.5}, 1,
       picture({"........", ".####...", "........", "........", "........", "........"})},
      {"steep: one pixel per row", {1.5, 0.5}, {3.5, 5.5}, 1,
       picture({".#......", ".#......", "..#.....", "..#.....", "...#....", "........"})},
      {"diagonal", {0.5, 0.5}, {5.5, 5.5}, 1,
       picture({"#.......", ".#......", "..#.....", "...#....", "....#...", "........"})},
      {"three pixels wide", {1.5, 2.5}, {6.5, 2.5}, 3,
       picture({"........", ".#####..", ".#####..", ".#####..", "........", "........"})},
      {"shorter than a pixel and between centres", {1.6, 1.5}, {1.9, 1.5}, 1,
       picture({"........", "........", "........", "........", "........", "........"})},
      {"from far outside", {-1e15, 3.5}, {1e15, 3.5}, 1,
       picture({"........", "........", "........", "########", "........", "........"})},
  };
  for (const Case& c : cases) {
    Image image;
    image.canvas.line(c.a, c.b, c.width, ink);
    EXPECT_EQ(image.rows(), c.expected) << c.name;
  }
}

TEST(RasterCanvas, TheClipKeepsWholePixelsAndDotsSitUnderTheirPoint) {
  Image image;
  // The right edge at 5.4 keeps column 4, whose centre is at 4.5, and drops column 5, whose centre
  // is at 5.5.
  image.canvas.clip({2, 1, 5.4, 3});  // columns 2-4, rows 1-2
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {8, 0}, {8, 6}, {0, 6}}, ink);
  // The clip is removed before the dots, so they land in rows the clip left out. The size-1 dot at
  // (6.9, 4.2) takes pixel (6, 4), and the size-2 dot at (1, 4.5) takes columns 0-1 of rows 4-5.
  image.canvas.unclip();
  image.canvas.dot({6.9, 4.2}, 1, ink);
  image.canvas.dot({1, 4.5}, 2, ink);
  EXPECT_EQ(image.rows(), picture({"........", "..###...", "..###...", "........", "##....#.", "##......"}));
}

// The window is painted in bands of columns, each by a canvas of its own:
// together they draw what one canvas draws.
TEST(RasterCanvas, BandsOfColumnsTogetherDrawWhatOneCanvasDraws) {
  constexpr int size = 40;
  std::vector<std::uint32_t> whole(size * size, 0), banded(size * size, 0);
  RasterCanvas one(whole.data(), size, size, size);
  RasterCanvas left(banded.data(), size, size, size), right(banded.data(), size, size, size);
  // The two canvases share one buffer and split its columns at 17. The line at 610 and the dot at
  // 16.6 straddle that border, so each band must draw its own share of them.
  left.limit_columns(0, 17);
  right.limit_columns(17, size);
  auto draw = [](RasterCanvas& c) {
    c.clip({2, 3, 37.3, 38});
    c.fill_polygon(std::vector<Point>{{1, 2}, {39, 9}, {20, 35}}, 1);
    c.line({0.5, 30.2}, {39.5, 12.7}, 1, 2);
    c.line({16.2, 0}, {18.9, 40}, 3, 3);
    c.dot({16.6, 20}, 2, 4);
    c.shade_triangle({Point{5, 5}, Point{35, 8}, Point{10, 30}}, {Colour{1, 0, 0}, Colour{0, 1, 0}, Colour{0, 0, 1}});
  };
  draw(one);
  draw(left);
  draw(right);
  EXPECT_EQ(banded, whole);
  // A span starting at 17.5 lies wholly beyond the left band's columns but not beyond the right
  // band's.
  EXPECT_TRUE(left.misses_columns(17.5, 30));
  EXPECT_FALSE(right.misses_columns(17.5, 30));
}

TEST(RasterCanvas, CoordinatesThatAreNotNumbersDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  Image image;
  // NaN or infinite corners must leave every pixel unset rather than filling wildly.
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {nan, 0}, {8, 6}}, ink);
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {inf, 0}, {8, 6}}, ink);
  image.canvas.line({0, 0}, {inf, inf}, 1, ink);
  image.canvas.line({nan, 0}, {4, 4}, 1, ink);
  image.canvas.dot({nan, nan}, 3, ink);
  // A shading too steep to compute gives components that are not numbers:
  // they are taken as 0, others are held to 0..1.
  EXPECT_EQ(pixel_value({nan, 2, -1}), pixel_value({0, 1, 0}));
  EXPECT_EQ(image.rows(), picture({"........", "........", "........", "........", "........", "........"}));
}

}  // namespace
}  // namespace higz
