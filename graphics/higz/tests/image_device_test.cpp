#include "higz/image_device.hpp"

#include <gtest/gtest.h>

namespace higz {
namespace {

const Colour white{1, 1, 1}, black{0, 0, 0}, red{1, 0, 0};

int ink(const ImageDevice& d, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += d.pixel(x, y) != white;
  }
  return n;
}

void fill_picture(ImageDevice& d, double w, double h, const FillStyle& style) {
  const Point all[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  d.polygon(all, style);
}

TEST(ImageDevice, PictureFillsTheLargestCentredRectangle) {
  ImageDevice d(600, 600);
  d.set_picture_size(18, 24);
  fill_picture(d, 18, 24, {red, Interior::solid, 0});
  EXPECT_EQ(d.pixel(74, 300), white);
  EXPECT_EQ(d.pixel(76, 300), red);
  EXPECT_EQ(d.pixel(523, 300), red);
  EXPECT_EQ(d.pixel(526, 300), white);
  EXPECT_EQ(d.pixel(300, 0), red);
  EXPECT_EQ(d.pixel(300, 599), red);
}

TEST(ImageDevice, HatchDrawsLinesOfItsAngle) {
  // 954: lines 9 x 0.003 of the picture's side apart (10.8 px) rising at 45
  // degrees; 190: horizontal and vertical lines 1.2 px apart.
  ImageDevice d(400, 400);
  d.set_picture_size(4, 4);  // 100 px per cm
  fill_picture(d, 4, 4, {black, Interior::hatch, 954});
  const int sparse = ink(d, 0, 0, 400, 400);
  EXPECT_GT(sparse, 400 * 400 / 30);
  EXPECT_LT(sparse, 400 * 400 / 4);
  // Along a 45-degree line rising to the right the pixels repeat.
  auto dark = [&](int x, int y) { return d.pixel(x, y).r < 0.5; };
  int dark_pixels = 0;
  for (int x = 100; x < 130; ++x) {
    EXPECT_EQ(dark(x, 300), dark(x + 50, 250)) << x;
    dark_pixels += dark(x, 300);
  }
  EXPECT_GT(dark_pixels, 0);
  d.clear();
  fill_picture(d, 4, 4, {black, Interior::hatch, 190});
  EXPECT_GT(ink(d, 0, 0, 400, 400), 2 * sparse);
}

TEST(ImageDevice, HatchLinesLieOnOneGridWhateverTheArea) {
  // Lines 9 x 0.003 x 300 = 8.1 px apart from the corner of the picture's
  // square, at x = 50 px: areas of other boxes show them in the same places.
  ImageDevice d(400, 300);
  d.set_picture_size(3, 4);  // 75 px per cm, 225 x 300 px centred
  const Point tall[] = {{0.5, 0.5}, {1.5, 0.5}, {1.5, 3.5}, {0.5, 3.5}};
  const Point wide[] = {{0.9, 1.9}, {2.7, 1.9}, {2.7, 2.2}, {0.9, 2.2}};
  auto row = [&](const Point (&area)[4], int hatch) {
    d.clear();
    d.polygon(area, FillStyle{black, Interior::hatch, hatch});
    std::vector<Colour> pixels;
    for (int x = 155; x < 185; ++x) pixels.push_back(d.pixel(x, 152));
    return pixels;
  };
  for (int hatch : {909, 954, 936}) {
    const std::vector<Colour> in_tall = row(tall, hatch), in_wide = row(wide, hatch);
    EXPECT_LT(std::count(in_tall.begin(), in_tall.end(), white), 29) << hatch;  // two lines or more
    for (std::size_t k = 0; k < in_tall.size(); ++k) EXPECT_NEAR(in_wide[k].r, in_tall[k].r, 0.05) << hatch << " " << k;
  }
  // The vertical lines of 909, one pixel wide, at x = 50 + 8.1 k.
  d.clear();
  d.polygon(tall, FillStyle{black, Interior::hatch, 909});
  for (int k = 13; k <= 16; ++k) {
    const double x = 50 + 8.1 * k;
    const int left = static_cast<int>(x - 0.5);
    EXPECT_NEAR(2 - d.pixel(left, 150).r - d.pixel(left + 1, 150).r, 1, 0.05) << x;
    EXPECT_EQ(d.pixel(left + 4, 150), white) << x;
  }
}

TEST(ImageDevice, HatchOfAHugePictureFillsItWithoutEndlessLines) {
  // A page of 1e30 cm: the hatch's spacing is far below a pixel (and below the
  // rounding step of the coordinates), so its lines meet and cover the area.
  ImageDevice d(100, 100);
  d.set_picture_size(1e30, 1e30);
  fill_picture(d, 1e30, 1e30, {black, Interior::hatch, 354});
  EXPECT_GT(ink(d, 0, 0, 100, 100), 100 * 100 / 2);
}

TEST(ImageDevice, TextsAndEscapesLeaveInk) {
  ImageDevice d(400, 400);
  d.set_picture_size(20, 20);
  d.text({1, 10}, "[b", TextStyle{black, 1.0, 0, HAlign::left, VAlign::baseline});
  const int beta = ink(d, 0, 0, 400, 400);
  EXPECT_GT(beta, 20);
  // The glyph stands on the baseline at y = 10 cm (row 200) and starts at x = 1 cm.
  EXPECT_GT(ink(d, 15, 170, 60, 201), beta / 2);
  d.clear();
  d.text({10, 10}, "x^,!", TextStyle{black, 1.0, 0, HAlign::right, VAlign::baseline});
  EXPECT_EQ(ink(d, 201, 0, 400, 400), 0);  // right-justified at x = 10 cm
  EXPECT_GT(ink(d, 150, 150, 200, 200), 0);  // raised comma above the baseline
}

TEST(ImageDevice, ResizeDrawsThePictureAgain) {
  ImageDevice d(100, 100);
  d.set_picture_size(10, 10);
  fill_picture(d, 10, 10, {red, Interior::solid, 0});
  d.resize(300, 200);
  EXPECT_EQ(d.pixel(150, 100), red);
  EXPECT_EQ(d.pixel(10, 100), white);
  d.resize_blank(300, 200);
  EXPECT_EQ(d.pixel(150, 100), white);
}

TEST(ImageDevice, DotsSetThePixelUnderThemInsideTheClipOnly) {
  ImageDevice d(100, 100);
  d.set_picture_size(10, 10);  // 10 px per cm, y up from row 100
  d.clip({0, 0, 5, 10});
  const Point dots[] = {{2.05, 7.05}, {7.05, 7.05}, {-1, 5}, {11, 5}, {5, -1}, {5, 11}};
  d.markers(dots, {red, 1, 0.28});
  EXPECT_EQ(d.pixel(20, 29), red);
  EXPECT_EQ(ink(d, 0, 0, 100, 100), 1);  // the rest lies outside the clip or the image
  d.unclip();
  d.markers(std::span(dots + 1, 1), {red, 1, 0.28});
  EXPECT_EQ(d.pixel(70, 29), red);
  d.resize(200, 200);  // drawn again at twice the size
  EXPECT_EQ(d.pixel(41, 59), red);
  EXPECT_EQ(d.pixel(141, 59), red);
  EXPECT_EQ(ink(d, 0, 0, 200, 200), 2);
}

}  // namespace
}  // namespace higz
