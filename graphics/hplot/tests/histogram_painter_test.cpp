#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "higz/recording_device.hpp"
#include "higz/text_width.hpp"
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
    for (const char* name : {"XMGL", "XMGR", "XWIN"}) plotter.hplset(name, 1.8f);
    for (const char* name : {"YMGL", "YMGU", "YWIN"}) plotter.hplset(name, 1.6f);
    plotter.hplzon(1, 1, 1, " ");
  }
  void book(const std::vector<float>& contents, const char* title = " ") {
    store.hbook1(10, title, static_cast<int>(contents.size()), 0, static_cast<float>(contents.size()), 0);
    for (std::size_t i = 0; i < contents.size(); ++i) {
      store.hfill(10, static_cast<float>(i) + 0.5f, 0, contents[i]);
    }
  }
  // The histogram outline: the polyline drawn after the frame fill.
  higz::Polyline bars() const { return recording.all<higz::Polyline>().at(0); }

  static constexpr double x0 = 1.8, y0 = 1.6, width = 14.4, height = 20.8;
  std::ostringstream terminal;
  hbook::Store store{terminal};
  higz::Workstations workstations{terminal};
  higz::RecordingDevice recording;
  Plotter plotter{store, workstations, terminal};
};

TEST_F(OneZone, FourBinsGiveFourBarsOfTheirHeights) {
  book({1, 2, 4, 3});
  plotter.hplot(10, " ", " ", 0);
  const auto points = bars().points;
  ASSERT_EQ(points.size(), 10u);
  const double top = 4 / 0.9;  // the highest bin at 90 % of the frame
  EXPECT_NEAR(points.front().y, y0, 1e-6);
  EXPECT_NEAR(points.back().y, y0, 1e-6);
  const double contents[] = {1, 2, 4, 3};
  for (int i = 0; i < 4; ++i) {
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
  const double expected[] = {y0, y0 + height * (0 - l0) / span, y0 + height * (1 - l0) / span,
                             y0 + height * (2 - l0) / span};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(points[1 + 2 * i].y, expected[i], 1e-3) << "bin " << i;
  // 100 is "10" with its exponent 2 written after it, smaller and raised.
  const auto texts = recording.all<higz::Text>();
  const auto ten = std::find_if(texts.begin(), texts.end(), [](const higz::Text& t) { return t.text == "10"; });
  const auto hundred = std::adjacent_find(texts.begin(), texts.end(), [](const higz::Text& t, const higz::Text& e) {
    return t.text == "10" && e.text == "2";
  });
  ASSERT_TRUE(ten != texts.end() && hundred != texts.end());
  const higz::Text& two = *(hundred + 1);
  EXPECT_GT(hundred->anchor.y, ten->anchor.y);
  EXPECT_FLOAT_EQ(two.style.size, 0.8 * hundred->style.size);
  EXPECT_GT(two.anchor.y, hundred->anchor.y);
  EXPECT_NEAR(two.anchor.x, hundred->anchor.x + higz::text_width("10", hundred->style.size), 1e-9);
}

TEST_F(OneZone, LogScaleWithoutPositiveContentIsRefused) {
  book({0, 0, -1});
  plotter.hplopt("LOGY", 1);
  plotter.hplot(10, " ", " ", 0);
  EXPECT_THAT(terminal.str(), HasSubstr("Log scale is requested but maximum is less or equal 0"));
}

TEST_F(OneZone, FillAndOutlineFollowHcolAndHtyp) {
  const higz::ColourTable t;
  struct Case {
    std::vector<std::pair<const char*, float>> settings;
    int polygons;  // frame fill and bar fill
    higz::FillStyle bar_fill;
    higz::Colour bar_outline;
  };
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
    if (t.style.size == 0.15f) titles.push_back(t);
  }
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[0].text, "Counts");
  EXPECT_NEAR(titles[0].anchor.x, x0 + width / 2, 1e-5);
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

TEST_F(OneZone, UnknownHistogramIsReportedAndTakesNoZone) {
  plotter.hplax("x", "y");
  EXPECT_THAT(terminal.str(), HasSubstr("HPLAX must be called after HPLOT"));
  plotter.hplot(70, " ", " ", 0);
  EXPECT_THAT(terminal.str(), HasSubstr("Unknown histogram : ID=      70"));
  EXPECT_EQ(plotter.zoning().current, 0);
  EXPECT_EQ(recording.clears(), 0);
}

}  // namespace
}  // namespace hplot
