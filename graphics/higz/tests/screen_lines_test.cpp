// Line widths and dashes on the screen: widths in whole pixels, dashes in
// pixels along the major axis, the phase running on from line to line.

#include <gtest/gtest.h>

#include <functional>

#include "higz/image_device.hpp"
#include "screen_dashes.hpp"

namespace higz {
namespace {

// Expected pixel colours of the drawn image: background white, ink black.
const Colour white{1, 1, 1}, black{0, 0, 0};

// Dashed is 5 on and 5 off, dotted 1 on and 3 off, dash-dot 5, 3, 1, 3, all counted along the
// major axis. In "over a corner" the first dash uses the 3 px horizontal run and goes 2 px on up
// the vertical side. In "the next line goes on with the phase", a 7 px line ends 2 into a gap, so
// the next line's dash starts 3 in, at 23. Going from -103 to 0 uses 103 px, 3 into a dash, so the
// dash ends at 2.
TEST(ScreenDashes, PhaseRunsOnAlongTheMajorAxisUntilTheTypeChanges) {
  struct Line {
    LineType type;
    std::vector<Point> points;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    std::vector<Segment> last_dashes;  // of the last line
  };
  const Rect view{0, 0, 100, 100};
  const Case cases[] = {
      {"one dashed line", {{LineType::dashed, {{0, 1}, {12, 1}}}}, {{0, 1, 5, 1}, {10, 1, 12, 1}}},
      {"a diagonal dash spans 5 columns", {{LineType::dashed, {{0, 0}, {10, 10}}}}, {{0, 0, 5, 5}}},
      {"steep: 5 rows", {{LineType::dotted, {{0, 0}, {2, 8}}}}, {{0, 0, 0.25, 1}, {1, 4, 1.25, 5}}},
      {"over a corner",
       {{LineType::dash_dot, {{0, 0}, {3, 0}, {3, 20}}}},
       {{0, 0, 3, 0}, {3, 0, 3, 2}, {3, 5, 3, 6}, {3, 9, 3, 14}, {3, 17, 3, 18}}},
      {"the next line goes on with the phase",
       {{LineType::dashed, {{0, 1}, {7, 1}}}, {LineType::dashed, {{20, 5}, {35, 5}}}},
       {{23, 5, 28, 5}, {33, 5, 35, 5}}},
      {"a line of another type between starts anew",
       {{LineType::dashed, {{0, 1}, {7, 1}}}, {LineType::solid, {{0, 2}, {7, 2}}},
        {LineType::dashed, {{20, 5}, {30, 5}}}},
       {{20, 5, 25, 5}}},
      {"a new pattern between starts anew",
       {{LineType::dashed, {{0, 1}, {7, 1}}}, {LineType::dotted, {{0, 2}, {1, 2}}},
        {LineType::dashed, {{20, 5}, {30, 5}}}},
       {{20, 5, 25, 5}}},
      {"the phase counts outside the view",
       {{LineType::dashed, {{-103, 1}, {10, 1}}}},
       {{0, 1, 2, 1}, {7, 1, 10, 1}}},
      {"a line wholly outside the view moves the phase on",
       {{LineType::dashed, {{-50, -50}, {-43, -50}}}, {LineType::dashed, {{20, 5}, {30, 5}}}},
       {{23, 5, 28, 5}}},
      {"solid lines have no dashes", {{LineType::solid, {{0, 1}, {7, 1}}}}, {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh ScreenDashes. Setting the same type again keeps the phase, while any
    // other type resets it, even when dashed comes back later.
    ScreenDashes dashes;
    std::vector<Segment> on;
    for (const Line& line : c.lines) {
      on.clear();
      dashes.set_type(line.type);
      dashes.dash(line.points, view, on);
    }
    // on is cleared before each line, so only the last line's dashes are compared.
    ASSERT_EQ(on.size(), c.last_dashes.size()) << c.name;
    for (std::size_t k = 0; k < on.size(); ++k) {
      const Segment &got = on[k], &want = c.last_dashes[k];
      EXPECT_NEAR(got.x0, want.x0, 1e-9) << c.name << " dash " << k;
      EXPECT_NEAR(got.y0, want.y0, 1e-9) << c.name << " dash " << k;
      EXPECT_NEAR(got.x1, want.x1, 1e-9) << c.name << " dash " << k;
      EXPECT_NEAR(got.y1, want.y1, 1e-9) << c.name << " dash " << k;
    }
  }
}

TEST(ScreenLines, DashPhaseCarriesOnUntilTheLineTypeIsSetAgain) {
  // 10 px per cm. A dashed line 7 px long, something between, then a dashed
  // line from column 10 on row 49: going on from 7 px, its first 3 pixels
  // lie in a gap; started anew, in a dash.
  const LineStyle dashed{black, LineType::dashed, 1};
  // At 10 px per cm, the first line covers columns 10 to 17, which is 7 px, and y = 5.05 cm falls
  // on row 49. If the phase carries on, columns 10-12 are gap and 13-17 dash. If it starts anew,
  // columns 10-14 are dash, so column 14 is black either way and column 11 tells the two apart.
  struct Case {
    const char* between;
    std::function<void(ImageDevice&)> draw;
    bool restarts;
  };
  const Case cases[] = {
      {"nothing", [](ImageDevice&) {}, false},
      {"a solid line", [](ImageDevice& d) { d.line({1, 9}, {2, 9}, LineStyle{black, LineType::solid, 1}); }, true},
      {"a dotted line", [](ImageDevice& d) { d.line({1, 9}, {2, 9}, LineStyle{black, LineType::dotted, 1}); }, true},
      {"a dashed line of another colour and width",
       [](ImageDevice& d) { d.line({1, 9.05}, {2, 9.05}, LineStyle{{1, 0, 0}, LineType::dashed, 5}); }, false},
      {"a text", [](ImageDevice& d) { d.text({6, 8}, "x", TextStyle{black, 0.5, 0, HAlign::left, VAlign::baseline}); }, true},
      {"a fill", [](ImageDevice& d) {
         const Point square[] = {{6, 7}, {7, 7}, {7, 8}, {6, 8}};
         d.polygon(square, FillStyle{black, Interior::solid, 0});
       }, false},
  };
  for (const Case& c : cases) {
    ImageDevice d(100, 100);
    d.set_picture_size(10, 10);
    d.line({1, 8.05}, {1.7, 8.05}, dashed);
    c.draw(d);
    d.line({1, 5.05}, {5, 5.05}, dashed);
    EXPECT_EQ(d.pixel(11, 49), c.restarts ? black : white) << c.between;
    EXPECT_EQ(d.pixel(14, 49), black) << c.between;
    // resize draws the picture again from the start, so the phase must come out the same. clear
    // starts a new picture with the phase reset.
    d.resize(100, 100);  // drawn again from the start: the same phase
    EXPECT_EQ(d.pixel(11, 49), c.restarts ? black : white) << c.between << ", drawn again";
    d.clear();  // a new picture starts anew
    d.line({1, 5.05}, {5, 5.05}, dashed);
    EXPECT_EQ(d.pixel(11, 49), black) << c.between << ", after a clear";
  }
}

TEST(ScreenLines, WidthScaleGivesWholePixels) {
  struct Case {
    double scale;
    double pixels;
  };
  // Each scale gives a whole number of pixels, never less than 1; 4.3 still gives 1 while 4.4
  // gives 2, and 22.5 gives 10.
  const Case cases[] = {{0.5, 1}, {1, 1}, {4.3, 1}, {4.4, 2}, {6.5, 2}, {6.7, 3}, {22.5, 10}};
  for (const Case& c : cases) {
    ImageDevice d(100, 100);
    d.set_picture_size(10, 10);
    d.line({1, 5}, {9, 5}, LineStyle{black, LineType::solid, c.scale});
    double ink = 0;
    // Summing 1 - r down column 50 counts partly inked pixels as fractions, so the 0.1 tolerance
    // requires fully inked whole pixels.
    for (int y = 0; y < 100; ++y) ink += 1 - d.pixel(50, y).r;
    EXPECT_NEAR(ink, c.pixels, 0.1) << c.scale;
  }
}

}  // namespace
}  // namespace higz
