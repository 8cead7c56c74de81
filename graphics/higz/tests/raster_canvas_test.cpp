// Aliased drawing into an image's pixels: which pixels an area and a line
// take, as an X server would draw them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "raster_canvas.hpp"

namespace higz {
namespace {

constexpr std::uint32_t ink = 1;

// A small image, drawn on and then read back as rows of '#' and '.'.
struct Image {
  static constexpr int width = 8, height = 6;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height, 0);
  RasterCanvas canvas{pixels.data(), width, width, height};

  std::string rows() const {
    std::string out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) out += pixels[static_cast<std::size_t>(y * width + x)] ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

std::string picture(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* row : rows) out += std::string(row) + '\n';
  return out;
}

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
  for (const Case& c : cases) {
    Image image;
    image.canvas.fill_polygon(c.outline, ink);
    EXPECT_EQ(image.rows(), c.expected) << c.name;
  }
}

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
  image.canvas.clip({2, 1, 5.4, 3});  // columns 2-4, rows 1-2
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {8, 0}, {8, 6}, {0, 6}}, ink);
  image.canvas.unclip();
  image.canvas.dot({6.9, 4.2}, 1, ink);
  image.canvas.dot({1, 4.5}, 2, ink);
  EXPECT_EQ(image.rows(), picture({"........", "..###...", "..###...", "........", "##....#.", "##......"}));
}

TEST(RasterCanvas, CoordinatesThatAreNotNumbersDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  Image image;
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {nan, 0}, {8, 6}}, ink);
  image.canvas.fill_polygon(std::vector<Point>{{0, 0}, {inf, 0}, {8, 6}}, ink);
  image.canvas.line({0, 0}, {inf, inf}, 1, ink);
  image.canvas.line({nan, 0}, {4, 4}, 1, ink);
  image.canvas.dot({nan, nan}, 3, ink);
  EXPECT_EQ(image.rows(), picture({"........", "........", "........", "........", "........", "........"}));
}

}  // namespace
}  // namespace higz
