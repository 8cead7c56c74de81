/*
 * Tests of Plotter against a recording device that stores what is drawn and counts page clears.
 * The fixture gives each test an 18 x 24 cm picture and sends messages to an in-memory terminal,
 * so tests read error text from terminal.str(). The tests cover how begin_plot steps through the
 * zones set by hplzon and when it starts a new picture, and how hplsiz resets the zoning. They
 * also check the page fill and outline drawn from PCOL, the date placed by DATE, the anchors of
 * hplcom, and how hplopt and hplset report unknown names.
 */
#include "hplot/plotter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "higz/recording_device.hpp"

namespace hplot {
namespace {

using higz::Point;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Members are built in declaration order. terminal must come before workstations and plotter,
// which take it, and plotter comes last. The constructor body runs after all members exist, so the
// device is attached before the first hplsiz. hplsiz takes its sizes by reference, as the "R"
// read-back in PictureSizeResetsTheZones shows, so w and h must be variables.
struct PlotterFixture : ::testing::Test {
  PlotterFixture() {
    workstations.attach(recording);
    float w = 18, h = 24;
    plotter.hplsiz(w, h, " ");
  }
  hbook::Store store;
  std::ostringstream terminal;
  higz::Workstations workstations{terminal};
  higz::RecordingDevice recording;
  Plotter plotter{store, workstations, terminal};
};

// With 2 x 3 zones, zones 1 to 6 fill one picture. The seventh call wraps to zone 1 and clears
// again, so the clear count goes from 1 to 2 exactly there.
TEST_F(PlotterFixture, ZonesAdvanceAndWrapToANewPicture) {
  plotter.hplzon(2, 3, 1, "    ");
  std::vector<int> zones;
  std::vector<int> clears;
  for (int i = 0; i < 8; ++i) {
    plotter.begin_plot();
    zones.push_back(plotter.zoning().current);
    clears.push_back(recording.clears());
  }
  EXPECT_EQ(zones, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
  EXPECT_EQ(clears, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2}));
}

// The third argument picks the first zone used. Option "S" re-zones and moves to zone 2 without a
// new picture, so only the first plot's clear is counted.
TEST_F(PlotterFixture, FirstZoneAndRezoningWithoutANewPicture) {
  plotter.hplzon(2, 2, 3, " ");
  plotter.begin_plot();
  EXPECT_EQ(plotter.zoning().current, 3);
  plotter.hplzon(2, 2, 2, "S");
  plotter.begin_plot();
  EXPECT_EQ(plotter.zoning().current, 2);
  EXPECT_EQ(recording.clears(), 1);
}

// A new size drops back to one zone. With option "R", hplsiz writes the current size into rw and
// rh instead of setting it.
TEST_F(PlotterFixture, PictureSizeResetsTheZones) {
  plotter.hplzon(2, 3, 1, " ");
  float w = 20, h = 20;
  plotter.hplsiz(w, h, " ");
  EXPECT_EQ(plotter.zoning().count(), 1);
  float rw = 0, rh = 0;
  plotter.hplsiz(rw, rh, "R");
  EXPECT_EQ(rw, 20);
  EXPECT_EQ(recording.picture_height(), 20);
}

// Only the direction that is over the limit falls back to 1: nx becomes 1 while ny keeps its 2.
TEST_F(PlotterFixture, TooManyZonesFallBackToOneWithAMessage) {
  plotter.hplzon(20, 2, 1, " ");
  EXPECT_THAT(terminal.str(), HasSubstr("Too many windows requested in X"));
  EXPECT_EQ(plotter.zoning().nx, 1);
  EXPECT_EQ(plotter.zoning().ny, 2);
}

// From the cases: 1105 fills with colour 5 and outlines with 1, 1100 fills with 0, and 1005 fills
// and outlines with 5. Below 1000 there is no fill, and the outline is the value itself, with 0
// giving colour 1. Two plots share the 2 x 1 picture, yet one fill and one outline are expected.
TEST_F(PlotterFixture, PictureColourFillsAndOutlinesThePageOnceAPicture) {
  const higz::ColourTable t;
  struct Case {
    float pcol;
    std::optional<higz::Colour> fill;
    higz::Colour outline;
  };
  const Case cases[] = {
      {1105, t[5], t[1]},          {1100, t[0], t[1]}, {1005, t[5], t[5]},
      {0, std::nullopt, t[1]},     {4, std::nullopt, t[4]},
  };
  // The outline closes back at (0, 0). The fill polygon is the same four corners without the
  // repeated point.
  const std::vector<Point> page{{0, 0}, {18, 0}, {18, 24}, {0, 24}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pcol);
    plotter.hplset("PCOL", c.pcol);
    plotter.hplzon(2, 1, 1, " ");
    plotter.begin_plot();
    plotter.begin_plot();
    const auto fills = recording.all<higz::Polygon>();
    ASSERT_EQ(fills.size(), c.fill ? 1u : 0u);
    if (c.fill) {
      EXPECT_EQ(fills[0].style.colour, *c.fill);
      EXPECT_EQ(fills[0].points, std::vector<Point>(page.begin(), page.end() - 1));
    }
    const auto outlines = recording.all<higz::Polyline>();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points, page);
    EXPECT_EQ(outlines[0].style, (higz::LineStyle{c.outline, higz::LineType::solid, 1}));
  }
}

// Corners 1 to 4 are top left, top right, bottom left and bottom right, and 7 gives the top left.
// The inset is 0.5 cm from the sides, and the top anchor is 24 - 0.65 = 23.35 with CSIZ 0.15.
TEST_F(PlotterFixture, DateInTheNamedCorner) {
  plotter.hplset("CSIZ", 0.15f);
  plotter.hplopt("DATE", 1);
  struct Case {
    float corner;
    Point anchor;
    higz::HAlign align;
  };
  const Case cases[] = {
      {2, {17.5, 24 - 0.65}, higz::HAlign::right}, {1, {0.5, 24 - 0.65}, higz::HAlign::left},
      {3, {0.5, 0.5}, higz::HAlign::left},         {4, {17.5, 0.5}, higz::HAlign::right},
      {7, {0.5, 24 - 0.65}, higz::HAlign::left},
  };
  for (const Case& c : cases) {
    plotter.hplset("DATE", c.corner);
    plotter.hplzon(1, 1, 1, " ");
    plotter.begin_plot();
    const auto texts = recording.all<higz::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].anchor.x, c.anchor.x, 1e-5) << c.corner;
    EXPECT_NEAR(texts[0].anchor.y, c.anchor.y, 1e-5) << c.corner;
    EXPECT_EQ(texts[0].style.halign, c.align);
    EXPECT_THAT(texts[0].text, MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2}   [0-9]{2}\\.[0-9]{2}"));
  }
}

// A comment before any plot is an error. After two plots on a 2 x 3 page, the coordinates are page
// centimetres, not zone ones. The sign pattern picks the alignment, and the anchor is the absolute
// value: (+,+) left, (-,+) centre, (-,-) right, (+,-) centre.
TEST_F(PlotterFixture, CommentsAtPageCentimetres) {
  plotter.hplcom(1, 1, "too early");
  EXPECT_THAT(terminal.str(), HasSubstr("ERROR in HPLCOM"));
  plotter.hplset("CSIZ", 0.15f);
  plotter.hplzon(2, 3, 1, " ");
  plotter.begin_plot();
  plotter.begin_plot();
  struct Case {
    float x, y;
    Point anchor;
    higz::HAlign align;
  };
  const Case cases[] = {
      {10.8f, 22.9f, {10.8f, 22.9f}, higz::HAlign::left},
      {-9, 12, {9, 12}, higz::HAlign::centre},
      {-9, -12, {9, 12}, higz::HAlign::right},
      {9, -12, {9, 12}, higz::HAlign::centre},
  };
  for (const Case& c : cases) plotter.hplcom(c.x, c.y, "x^,! (mrad)");
  const auto texts = recording.all<higz::Text>();
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].anchor, cases[i].anchor);
    EXPECT_EQ(texts[i].style.halign, cases[i].align);
    EXPECT_FLOAT_EQ(texts[i].style.size, 0.15f);
    EXPECT_EQ(texts[i].text, "x^,! (mrad)");
  }
}

// "LINYXXXX" still applies LINY, clearing logy, and then reports the remaining "XXXX" as
// unavailable.
TEST_F(PlotterFixture, UnknownOptionsAndParametersAreReported) {
  plotter.hplopt("LOGY", 1);
  EXPECT_TRUE(plotter.options().logy);
  plotter.hplopt("LINYXXXX", 2);
  EXPECT_FALSE(plotter.options().logy);
  EXPECT_THAT(terminal.str(), HasSubstr(" ***** ERROR in HPLOPT : Unvailable option --> XXXX"));
  plotter.hplset("ABCD", 1);
  EXPECT_THAT(terminal.str(), HasSubstr("ERROR in HPLSET"));
}

}  // namespace
}  // namespace hplot
