/*
 * Tests the histogram painter through the Plotter calls. A RecordingDevice attached to the
 * workstations keeps every drawn polyline, polygon, text and page clear, and messages go to a
 * string stream, so tests read results back in drawing order. The OneZone fixture sets an 18 x 24
 * page, equal margins and one zone. Each test books histogram 10, sets options with hplset or
 * hplopt, plots, and checks the recorded primitives or messages. content_range, which chooses the
 * vertical window, is also tested directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "higz/recording_device.hpp"
#include "higz/text_width.hpp"
#include "hplot/histogram_painter.hpp"
#include "hplot/plotter.hpp"

namespace hplot {
namespace {

using ::testing::HasSubstr;

// One zone on the viewer's 18 x 24 cm page; the frame is x 1.8..16.2, y 1.6..22.4.
struct OneZone : ::testing::Test {
  OneZone() {
    store.hlimit(50000);
    workstations.attach(recording);
    float w = 18, h = 24;
    plotter.hplsiz(w, h, " ");
    // With 1.8 on both x sides and 1.6 on both y sides, the frame is 18 - 2*1.8 = 14.4 wide and 24
    // - 2*1.6 = 20.8 high. These are the x0, y0, width and height constants below.
    for (const char* name : {"XMGL", "XMGR", "XWIN"}) plotter.hplset(name, 1.8f);
    for (const char* name : {"YMGL", "YMGU", "YWIN"}) plotter.hplset(name, 1.6f);
    plotter.hplzon(1, 1, 1, " ");
  }
  void book(const std::vector<float>& contents, const char* title = " ") {
    // Bins have unit width from 0 to n, so filling at i + 0.5 with weight contents[i] puts exactly
    // that content in bin i. The id is always 10, so a test that books again must hdelet first.
    store.hbook1(10, title, static_cast<int>(contents.size()), 0, static_cast<float>(contents.size()), 0);
    for (std::size_t i = 0; i < contents.size(); ++i) {
      store.hfill(10, static_cast<float>(i) + 0.5f, 0, contents[i]);
    }
  }
  // The histogram outline: the first polyline after the picture outline.
  higz::Polyline bars() const { return recording.all<higz::Polyline>().at(1); }

  static constexpr double x0 = 1.8, y0 = 1.6, width = 14.4, height = 20.8;
  std::ostringstream terminal;
  // Members are built in declaration order, so terminal must come before the store, workstations
  // and plotter that write to it, and the plotter must come last.
  hbook::Store store{terminal};
  higz::Workstations workstations{terminal};
  higz::RecordingDevice recording;
  Plotter plotter{store, workstations, terminal};
};

// The expected values give the shape of the rules. For {1, 2, 4, 3} on a linear scale with HMAX
// 0.9, the top is 4 / 0.9 = 4.444445 and the bottom is 0. On a log scale, {0, 1, 10, 100} gives
// half the smallest positive bin (0.5) and twice the largest (200). Equal positive bins such as
// {5, 5} give 0.0025 to 10.
TEST(ContentRange, WindowsOfDegenerateAndOrdinaryContents) {
  struct Case {
    std::vector<float> bins;
    bool log;
    double bottom, top;  // log10 of the window on a log scale
  };
  const Case cases[] = {
      {{0, 0, 0}, false, -1.111111, 1.111111},
      {{0.5f, 0.5f}, false, -0.5555556, 1.666667},
      {{1, 1}, false, 0, 2.222222},
      {{2.5f, 2.5f}, false, 0, 3.888889},
      {{5, 5, 5}, false, 0, 6.666667},
      {{-3, -3}, false, -4.444445, -1.8},
      {{-1, -2, -3, -4, -5, -5, -4, -3, -2, -1}, false, -5.555556, -0.9},
      {{0, -0.5f, 0, -5, 0, -2}, false, -5.555556, 0},
      {{1, 2, 4, 3}, false, 0, 4.444445},
      {{1, 1, 1}, true, -3.301030, 0.3010300},
      {{5, 5}, true, -2.602060, 1},
      {{0, 5, -2, 5}, true, -2.602060, 1},
      {{0, 1, 10, 100}, true, -0.3010300, 2.301030},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bins) + (c.log ? " LOGY" : " LINY"));
    const std::optional<AxisRange> range = content_range(c.bins, 0.9f, c.log);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->log, c.log);
    const double bottom = c.log ? std::log10(range->low) : range->low;
    const double top = c.log ? std::log10(range->high) : range->high;
    EXPECT_NEAR(bottom, c.bottom, 1e-6);
    EXPECT_NEAR(top, c.top, 1e-6);
  }
  // On a log scale with no positive bin there is no window, so no range is returned.
  EXPECT_FALSE(content_range(std::vector<float>{0, -1, 0}, 0.9f, true));
  // HMAX sets the headroom on both scales.
  EXPECT_NEAR(content_range(std::vector<float>{1, 4}, 0.5f, false)->high, 8, 1e-6);
  // With HMAX 0.5 the log top is 3.6 times the largest bin, against twice with 0.9.
  EXPECT_NEAR(std::log10(content_range(std::vector<float>{1, 4}, 0.5f, true)->high), std::log10(4 * 3.6), 1e-6);
}

TEST_F(OneZone, FourBinsGiveFourBarsOfTheirHeights) {
  book({1, 2, 4, 3});
  plotter.hplot(10, " ", " ", 0);
  const auto points = bars().points;
  // The outline starts and ends on the baseline and has two points per bin: 2 + 2*4 = 10.
  ASSERT_EQ(points.size(), 10u);
  // Bin 2 (content 4) reaches 1.6 + 20.8 * 4 / (4 / 0.9) = 20.32, which is 90 % of the way up the
  // frame.
  const double top = 4 / 0.9;  // the highest bin at 90 % of the frame
  EXPECT_NEAR(points.front().y, y0, 1e-6);
  EXPECT_NEAR(points.back().y, y0, 1e-6);
  const double contents[] = {1, 2, 4, 3};
  for (int i = 0; i < 4; ++i) {
    // Point 0 is the baseline start, and points 1 + 2i and 2 + 2i are the top left and top right
    // corners of bin i.
    const auto& left = points[1 + 2 * i];
    const auto& right = points[2 + 2 * i];
    EXPECT_NEAR(left.x, x0 + width * i / 4, 1e-5) << "bin " << i;
    EXPECT_NEAR(right.x, x0 + width * (i + 1) / 4, 1e-5) << "bin " << i;
    EXPECT_NEAR(left.y, y0 + height * contents[i] / top, 1e-4) << "bin " << i;
    EXPECT_EQ(left.y, right.y);
  }
}

TEST_F(OneZone, LogScaleFromHalfTheSmallestToTwiceTheLargest) {
  book({0, 1, 10, 100});
  plotter.hplopt("LOGY", 1);
  plotter.hplot(10, " ", " ", 0);
  const auto points = bars().points;
  ASSERT_EQ(points.size(), 10u);
  // log10 range from log10(0.5) to log10(200)
  const double l0 = std::log10(0.5), span = std::log10(200.0) - l0;
  // Bin 0 holds 0, below the window, so it stays on the baseline y0. Bin 1 holds 1, whose log10 is
  // 0.
  const double expected[] = {y0, y0 + height * (0 - l0) / span, y0 + height * (1 - l0) / span,
                             y0 + height * (2 - l0) / span};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(points[1 + 2 * i].y, expected[i], 1e-3) << "bin " << i;
  // 100 is "10" with its exponent 2 written after it, smaller and raised.
  const auto texts = recording.all<higz::Text>();
  const auto ten = std::find_if(texts.begin(), texts.end(), [](const higz::Text& t) { return t.text == "10"; });
  // The exponent is drawn as its own text right after its base, so a "10" directly followed by a
  // "2" marks the 100 label.
  const auto hundred = std::adjacent_find(texts.begin(), texts.end(), [](const higz::Text& t, const higz::Text& e) {
    return t.text == "10" && e.text == "2";
  });
  ASSERT_TRUE(ten != texts.end() && hundred != texts.end());
  const higz::Text& two = *(hundred + 1);
  EXPECT_GT(hundred->anchor.y, ten->anchor.y);
  EXPECT_FLOAT_EQ(two.style.size, 0.8 * hundred->style.size);
  EXPECT_GT(two.anchor.y, hundred->anchor.y);
  // Its middle 0.62 number sizes past the end of the "10".
  EXPECT_NEAR(two.anchor.x + higz::text_width("2", two.style.size) / 2,
              hundred->anchor.x + higz::text_width("10", hundred->style.size) + 0.62 * hundred->style.size, 1e-9);
}

TEST_F(OneZone, DegenerateContentsKeepTheFillInsideTheFrame) {
  struct Case {
    const char* what;
    std::vector<float> bins;
    bool log;
    double baseline;             // share of the frame height
    std::vector<double> levels;  // of each bin, likewise
  };
  // Here the largest bin is 4, so the window is 4 / 2000 = 0.002 up to 2 * 4 = 8.
  const double log_window = std::log10(8.0) - std::log10(0.002);
  const Case cases[] = {
      {"all 0: one line at 0", {0, 0}, false, 0.5, {0.5, 0.5}},
      {"all negative: hanging from the frame top", {-1, -3}, false, 1,
       {(-1 + 3 / 0.9) / (3 / 0.9 - 0.9), (-3 + 3 / 0.9) / (3 / 0.9 - 0.9)}},
      {"0 and negative: the top is 0", {0, -2}, false, 1, {1, 0.1}},
      {"log: bins at or below 0 on the bottom", {0, 4, -1}, true, 0,
       {0, (std::log10(4.0) - std::log10(0.002)) / log_window, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An HCOL above 1000 gives a solid fill, so every case records a bar polygon to measure.
    plotter.hplset("HCOL", 1102);
    plotter.hplopt(c.log ? "LOGY" : "LINY", 1);
    book(c.bins);
    plotter.hplot(10, " ", " ", 0);
    store.hdelet(10);
    const auto fills = recording.all<higz::Polygon>();
    ASSERT_EQ(fills.size(), 1u);
    const auto& points = fills[0].points;
    // The fill has the same shape as the outline, two points per bin plus the two baseline ends.
    ASSERT_EQ(points.size(), 2 * c.bins.size() + 2);
    EXPECT_NEAR(points.front().y, y0 + height * c.baseline, 1e-4);
    EXPECT_NEAR(points.back().y, y0 + height * c.baseline, 1e-4);
    for (std::size_t i = 0; i < c.bins.size(); ++i) {
      EXPECT_NEAR(points[1 + 2 * i].y, y0 + height * c.levels[i], 1e-4) << "bin " << i;
    }
  }
}

TEST_F(OneZone, FillAndOutlineFollowHcolAndHtyp) {
  const higz::ColourTable t;
  struct Case {
    std::vector<std::pair<const char*, float>> settings;
    int polygons;  // frame fill and bar fill
    higz::FillStyle bar_fill;
    higz::Colour bar_outline;
  };
  // No HCOL gives no fill, and HCOL 4 only colours the outline. HCOL 1102 fills the bars solid in
  // colour 2, and BCOL 1103 adds a frame fill in colour 3 drawn first. HCOL 0 with HTYP 354
  // hatches the bars in colour 1.
  const Case cases[] = {
      {{}, 0, {}, t[1]},
      {{{"HCOL", 1102}, {"BCOL", 1103}}, 2, {t[2], higz::Interior::solid, 0}, t[1]},
      {{{"HCOL", 0}, {"HTYP", 354}}, 1, {t[1], higz::Interior::hatch, 354}, t[1]},
      {{{"HCOL", 4}}, 0, {}, t[4]},
  };
  for (const Case& c : cases) {
    plotter.hplint(0);
    plotter.hplzon(1, 1, 1, " ");
    for (const auto& [name, value] : c.settings) plotter.hplset(name, value);
    book({1, 2, 4, 3});
    plotter.hplot(10, " ", " ", 0);
    const auto polygons = recording.all<higz::Polygon>();
    ASSERT_EQ(static_cast<int>(polygons.size()), c.polygons) << c.settings.size();
    if (c.polygons > 0) {
      EXPECT_EQ(polygons.back().style, c.bar_fill);
    }
    if (c.polygons == 2) {
      EXPECT_EQ(polygons.front().style.colour, t[3]);  // the frame
    }
    EXPECT_EQ(bars().style.colour, c.bar_outline);
    store.hdelet(10);
  }
}

TEST_F(OneZone, TitlesInTheirPlaces) {
  plotter.hplset("ASIZ", 0.15f);
  plotter.hplset("TSIZ", 0.15f);
  plotter.hplset("XLAB", 1.26f);
  plotter.hplset("YLAB", 0.6f);
  book({1, 2}, "Counts;x^,! (mrad);[x]! (cm)");
  plotter.hplot(10, " ", " ", 0);
  plotter.hplax("x (cm)", " ");
  std::vector<higz::Text> titles;
  for (const auto& t : recording.all<higz::Text>()) {
    // The sizes were set to exactly 0.15f, so an exact float comparison picks out the titles from
    // the axis labels.
    if (t.style.size == 0.15f) titles.push_back(t);
  }
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[0].text, "Counts");
  EXPECT_NEAR(titles[0].anchor.x, x0 + width / 2, 1e-5);
  // The ';'-separated title gives the histogram title centred below the frame, the x title
  // right-aligned at the frame end, and the y title rotated 90 degrees at XLAB left of the frame,
  // ending at its top.
  EXPECT_NEAR(titles[0].anchor.y, y0 - 1.2 - 0.15, 1e-5);
  EXPECT_EQ(titles[1].text, "x^,! (mrad)");
  EXPECT_NEAR(titles[1].anchor.x, x0 + width, 1e-5);
  EXPECT_NEAR(titles[1].anchor.y, y0 - 0.6 - 0.15, 1e-5);
  EXPECT_EQ(titles[1].style.halign, higz::HAlign::right);
  EXPECT_EQ(titles[2].text, "[x]! (cm)");
  EXPECT_NEAR(titles[2].anchor.x, x0 - 1.26, 1e-5);
  EXPECT_NEAR(titles[2].anchor.y, y0 + height, 1e-5);
  EXPECT_EQ(titles[2].style.angle, 90);
  EXPECT_EQ(titles[3].text, "x (cm)");
}

TEST_F(OneZone, AColourPlotAfterAMonochromeOneIsSolid) {
  const higz::ColourTable t;
  const std::pair<const char*, float> monochrome[] = {{"PCOL", 0}, {"HCOL", 0}, {"HTYP", 354}, {"BCOL", 0}};
  const std::pair<const char*, float> colour[] = {{"PCOL", 1105}, {"HCOL", 1102}, {"BCOL", 1103}};
  book({1, 2, 4, 3});
  for (const auto& [name, value] : monochrome) plotter.hplset(name, value);
  plotter.hplot(10, " ", " ", 0);
  // The first plot uses HTYP 354 and HCOL 0, so its bars are hatched in colour 1.
  EXPECT_EQ(recording.all<higz::Polygon>().back().style, (higz::FillStyle{t[1], higz::Interior::hatch, 354}));
  for (const auto& [name, value] : colour) plotter.hplset(name, value);
  // HTYP is not reset here, yet the bars come out solid, because HCOL 1102 asks for a solid fill.
  plotter.hplot(10, " ", " ", 0);
  EXPECT_EQ(recording.all<higz::Polygon>().back().style, (higz::FillStyle{t[2], higz::Interior::solid, 0}));
}

TEST_F(OneZone, LogScaleWithoutPositiveContentDrawsNothingButUsesItsZone) {
  std::ostringstream metafile;
  workstations.igmeta(metafile, -111);
  plotter.hplzon(2, 1, 1, " ");
  plotter.hplopt("DATE", 1);
  plotter.hplopt("LOGY", 1);
  book({0, 0, -1});
  // A log scale with no positive bin prints an error but still starts the page.
  plotter.hplot(10, " ", " ", 0);
  EXPECT_EQ(terminal.str(),
            " ***** ERROR in HPLOT : Log scale is requested but maximum is less or equal 0 : ID=      10 \n");
  // The page it begins is started (clear, picture outline, date), no more.
  EXPECT_EQ(recording.clears(), 1);
  ASSERT_EQ(recording.all<higz::Polyline>().size(), 1u);
  // The only polyline is the picture outline: a closed rectangle of 4 corners plus the repeated
  // first point.
  EXPECT_EQ(recording.all<higz::Polyline>().front().points.size(), 5u);
  ASSERT_EQ(recording.all<higz::Text>().size(), 1u);
  // The refused plot still used zone 1, so the next plot moves to zone 2 instead of clearing the
  // page.
  EXPECT_EQ(plotter.zoning().current, 1);
  plotter.hplcom(1, 23, "zone 1");
  store.hdelet(10);
  book({1, 2});
  plotter.hplot(10, " ", " ", 0);
  // The next plot takes the next zone, and nothing clears the text away.
  EXPECT_EQ(plotter.zoning().current, 2);
  EXPECT_EQ(recording.clears(), 1);
  EXPECT_EQ(recording.all<higz::Text>()[1].text, "zone 1");
  // The bars of the second plot start in the right half of the page, in zone 2.
  EXPECT_NEAR(recording.all<higz::Polyline>()[1].points.front().x, 9.9, 1e-5);
  workstations.igmeta(999, 0);
  const std::string postscript = metafile.str();
  EXPECT_NE(postscript.find("%%Page: 1"), std::string::npos);
  // Both plots share one page, so the metafile holds a first page and no second.
  EXPECT_EQ(postscript.find("%%Page: 2"), std::string::npos);
}

TEST_F(OneZone, MessagesOfPlotsRefusedOrOutOfOrder) {
  plotter.hplax("x", "y");
  plotter.hplcom(1, 1, "too early");
  plotter.hplot(70, " ", " ", 0);
  EXPECT_EQ(terminal.str(),
            " ***** ERROR in HPLAX : HPLAX must be called after HPLOT :  \n"
            " ***** ERROR in HPLCOM : HPLCOM must be called after HPLOT :  \n"
            " ***** ERROR in HPLOT : Unknown histogram : ID=      70 \n");
  // An unknown histogram takes no zone.
  EXPECT_EQ(plotter.zoning().current, 0);
  EXPECT_EQ(recording.clears(), 0);
}

}  // namespace
}  // namespace hplot
