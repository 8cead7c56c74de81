#include "lettering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "higz/text_width.hpp"

namespace higz {
namespace {

constexpr double unit_size = 21;  // a text of this size measures in Hershey units

TEST(Lettering, WidthsInHersheyUnits) {
  struct Case {
    const char* text;
    double units;
  };
  const Case cases[] = {
      {"Histogram  1 (lin) at z=  2.500 m (AB12)", 633},
      {"x^,! (mrad)", 141},
      {"[x]! (cm)", 102},
      {"10^-3!", 63},
      {"x^2!", 27},
      {"[b", 19},
      {"2026/12/14   14.45", 324},
      {"   lead", 64},   // leading blanks take no room
      {"lead   ", 64},   // nor do trailing ones
      {"AB$CD", 39},     // the text ends at $
      {"<ABC>DEF", 114}, // abc then DEF
      {"x?i&^2!", 27},   // the backspace takes the subscript's advance back
      {"&&x", 17},       // backspaces before the first glyph do nothing
      {"%", 24},         // drawn with its own glyph, not as z (18)
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(text_width(c.text, unit_size), c.units) << c.text;
}

struct Ink {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  int strokes = 0;
};

Ink ink_of(std::string_view text, const TextStyle& style, Point anchor = {0, 0}) {
  Ink ink;
  letter_text(anchor, text, style, GlyphLibrary::installed(), [&](std::span<const Point> stroke) {
    ++ink.strokes;
    for (const Point& p : stroke) {
      ink = {std::min(ink.x0, p.x), std::min(ink.y0, p.y), std::max(ink.x1, p.x), std::max(ink.y1, p.y), ink.strokes};
    }
  });
  return ink;
}

// "H" (508): bearings -11/11, stems at x -7 and 7 from y -12 down to 9, so
// at size 21 its ink runs 4..18 across and 0..21 up from the baseline.
TEST(Lettering, AlignmentAndRotationPlaceTheGlyphs) {
  struct Case {
    HAlign h;
    VAlign v;
    double angle;
    Ink ink;
  };
  const Case cases[] = {
      {HAlign::left, VAlign::baseline, 0, {4, 0, 18, 21}},
      {HAlign::centre, VAlign::baseline, 0, {-7, 0, 7, 21}},
      {HAlign::right, VAlign::baseline, 0, {-18, 0, -4, 21}},
      {HAlign::left, VAlign::top, 0, {4, -21, 18, 0}},
      {HAlign::left, VAlign::half, 0, {4, -10.5, 18, 10.5}},
      {HAlign::left, VAlign::baseline, 90, {-21, 4, 0, 18}},
      {HAlign::right, VAlign::baseline, 90, {-21, -18, 0, -4}},
      {HAlign::left, VAlign::baseline, 270, {0, -18, 21, -4}},
  };
  for (const Case& c : cases) {
    const Ink ink = ink_of("H", {{0, 0, 0}, unit_size, c.angle, c.h, c.v});
    const double tolerance = 1e-4;
    EXPECT_NEAR(ink.x0, c.ink.x0, tolerance) << c.angle;
    EXPECT_NEAR(ink.y0, c.ink.y0, tolerance) << c.angle;
    EXPECT_NEAR(ink.x1, c.ink.x1, tolerance) << c.angle;
    EXPECT_NEAR(ink.y1, c.ink.y1, tolerance) << c.angle;
    EXPECT_EQ(ink.strokes, 3);
  }
}

TEST(Lettering, LevelsHalveAndShiftTheGlyphs) {
  const TextStyle style{{0, 0, 0}, unit_size, 0, HAlign::left, VAlign::baseline};
  // The H after "H" starts at 22; raised by 0.75 of the size at half size.
  const Ink up = ink_of("H^H", style);
  EXPECT_NEAR(up.y1, 0.75 * 21 + 10.5, 1e-9);
  EXPECT_NEAR(up.x1, 22 + 9, 1e-9);
  const Ink down = ink_of("H?H", style);
  EXPECT_NEAR(down.y0, -0.25 * 21, 1e-9);
  // Special symbols fill the size from their lowest point: the vertical bar
  // of "b (3 points from y -4 to 5) stands 21 high on the baseline.
  const Ink bar = ink_of("\"b", style);
  EXPECT_NEAR(bar.y0, 0, 1e-9);
  EXPECT_NEAR(bar.y1, 21, 1e-9);
}

TEST(Lettering, GlyphRecordsAreReadWithBearingsAndPenUps) {
  const auto records = parse_hershey_file("  701  5H\\NJPISFS[\nbroken line\r\n 2219  9JZRFRR RMIWO RWIMO\r\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].number, 701);
  EXPECT_EQ(records[0].glyph.left, -10);
  EXPECT_EQ(records[0].glyph.right, 10);
  EXPECT_EQ(records[0].glyph.top, -12);
  EXPECT_EQ(records[0].glyph.bottom, 9);
  EXPECT_EQ(records[1].glyph.stroke_ends, (std::vector<std::uint16_t>{2, 4, 6}));
  EXPECT_EQ(records[1].glyph.points[2], (GlyphPoint{-5, -9}));
  EXPECT_FALSE(parse_glyph("  4PTRLRW"));  // fewer pairs than counted
}

TEST(Lettering, UnreadableFontFilesLeaveTheirGlyphsOutWithOneWarningEach) {
  GlyphLibrary nowhere("/nonexistent/fonts");
  ::testing::internal::CaptureStderr();
  int strokes = 0;
  const TextStyle style{{0, 0, 0}, 1, 0, HAlign::centre, VAlign::baseline};
  for (int k = 0; k < 2; ++k) {
    letter_text({0, 0}, "Hello [abc]", style, nowhere, [&](std::span<const Point>) { ++strokes; });
  }
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(strokes, 0);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 4);
  EXPECT_NE(warnings.find("/nonexistent/fonts/rowmans.jhf"), std::string::npos);
}

}  // namespace
}  // namespace higz
