/*
 * Checks Pages against a PlotRig whose CallLog records each graphics call as one text line, so
 * every test compares exact call sequences or page-state fields. graopen is checked for its
 * one-time parameter setup and for how it clamps the window size. nextid is checked as it steps
 * ihist through the zones, wraps, and restores the first-zone anchors. openps and closeps are
 * checked for their handling of hist.ps, and checkzone for clearing the page only at zone 1. The
 * rig's scratch directory is the working directory, so hist.ps is written and removed there.
 */
#include "viewer/pages.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fieldio/orderly_stop.hpp"
#include "plot_rig.hpp"

namespace viewer {
namespace {

using testing::PlotRig;

// Reads the whole file into a string. A file that cannot be opened yields an empty string, because
// the stream buffer reports end of input at once.
std::string file_text(const char* name) {
  std::ifstream in(name);
  return {std::istreambuf_iterator<char>(in), {}};
}

// graopen is called twice, but each expected call appears once, so the second call must log
// nothing.
TEST(Graopen, OpensOncePerRunWithTheParametersInOrder) {
  PlotRig rig("");
  rig.pages.graopen();
  rig.pages.graopen();
  // The size parameters come from the page geometry: character sizes use chsize, and the margins,
  // ticks and labels use fixed fractions of xmarg or ymarg. For example, XTIC is 0.15 times xmarg.
  const float xm = rig.page.scrsize.xmarg, ym = rig.page.scrsize.ymarg, ch = rig.page.ionumb.chsize;
  const std::vector<std::pair<std::string, float>> parameters{
      {"YGTI", 1.0f},         {"ASIZ", ch},           {"CSIZ", ch},           {"GSIZ", ch},
      {"KSIZ", ch},           {"PSIZ", ch},           {"SSIZ", ch},           {"VSIZ", ch},
      {"TSIZ", ch},           {"XMGL", xm},           {"XMGR", xm},           {"XWIN", xm},
      {"YMGL", ym},           {"YMGU", ym},           {"YWIN", ym},           {"XTIC", 0.15f * xm},
      {"YTIC", 0.15f * ym},   {"XLAB", 0.7f * xm},    {"XVAL", 0.2f * xm},    {"YLAB", 0.4f * ym},
      {"YVAL", 0.1f * ym}};
  // The parameter lines are built with default ostream float formatting, so they match the log
  // only if it prints floats the same way.
  std::vector<std::string> expected{"hlimit 50000", "hplint 1", "hplsiz 18 24 ' '"};
  for (const auto& [name, value] : parameters) {
    std::ostringstream line;
    line << "hplset " << name << ' ' << value;
    expected.push_back(line.str());
  }
  // A 600 by 600 window (reported 599) on the 18 by 24 cm page: 552 by 737.
  for (const char* call : {"igset 2BUF 11", "ixgetwi 1", "ixgetge 7", "ixgetge -1", "ixrscwi 7 552 737"})
    expected.push_back(call);
  EXPECT_EQ(rig.graphics.calls, expected);
}

// Three cases: a reported width of 0 is raised to 1, 599 maps to 552 as in the first test, and
// 5000 is cut to the 1080-pixel display.
TEST(Graopen, KeepsTheWindowBetweenOnePixelAndTheDisplay) {
  struct Case {
    std::int32_t reported, display, expected;
  } cases[] = {{0, 1080, 1}, {599, 1080, 552}, {5000, 1080, 1080}};
  for (const Case& c : cases) {
    PlotRig rig("");
    rig.graphics.window = {0, 0, c.reported, c.reported};
    rig.graphics.display = {0, 0, c.display, c.display};
    rig.pages.graopen();
    // "ixrscwi 7 " is 10 characters, so the substring covers that prefix plus the expected width's
    // digits. For 552 it compares "ixrscwi 7 552" and ignores the height.
    EXPECT_EQ(rig.graphics.starting("ixrscwi").at(0).substr(0, 9 + std::to_string(c.expected).size() + 1),
              "ixrscwi 7 " + std::to_string(c.expected))
        << c.reported;
  }
}

// Seven nextid steps on a 2 by 3 page visit ihist 10 to 60 and then return to 10. At each step, ic
// = (ihist - 10) / 10 gives the zone index 0 to 5 that anchor_rule expects.
TEST(Nextid, WalksTheZonesOfATwoByThreePageAndWraps) {
  PlotRig rig("");
  std::vector<std::int32_t> ids;
  for (int plot = 0; plot < 7; ++plot) {
    const std::int32_t ic = (rig.page.ionumb.ihist - 10) / 10;
    const ZoneAnchors expected = anchor_rule(rig.page.scrsize, rig.page.ionumb, ic);
    const ZoneAnchors actual = anchors_of(rig.page.ionumb);
    EXPECT_EQ(actual.xtit, expected.xtit);
    EXPECT_EQ(actual.ystat, expected.ystat);
    ids.push_back(rig.page.ionumb.ihist);
    rig.pages.nextid();
  }
  EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60, 10}));
  // Zone 3 is the left zone of the second row.
  rig.page.ionumb.ihist = 20;
  rig.pages.nextid();
  EXPECT_FLOAT_EQ(rig.page.ionumb.xtit, 1.8f);
  EXPECT_NEAR(rig.page.ionumb.ytit, 15.0933f, 1e-4);
}

// With a single zone, nextid leaves ihist at 10 and reloads the anchors saved in first_zone.
TEST(Nextid, OneZonePagesStayAtTheFirstZoneWithTheStartUpAnchors) {
  PlotRig rig("", 1, 1);
  rig.pages.nextid();
  EXPECT_EQ(rig.page.ionumb.ihist, 10);
  const ZoneAnchors& first = rig.page.first_zone;
  EXPECT_EQ(rig.page.ionumb.xcapy, first.xcapy);
  EXPECT_EQ(rig.page.ionumb.xstat, first.xstat);
  EXPECT_NEAR(rig.page.ionumb.xcapy, 0.86f, 1e-5);
}

// ihist 0 is the state after a print. nextid then restarts at zone 1 and overwrites the stray xtit
// of 99 with the first-zone value.
TEST(Nextid, AfterAPrintStartsANewPage) {
  PlotRig rig("");
  rig.page.ionumb.ihist = 0;
  rig.page.ionumb.xtit = 99.0f;
  rig.pages.nextid();
  EXPECT_EQ(rig.page.ionumb.ihist, 10);
  EXPECT_FLOAT_EQ(rig.page.ionumb.xtit, rig.page.first_zone.xtit);
}

// hist.ps is pre-filled with 5000 characters. At zone 2, openps must neither log a call nor touch
// the file.
TEST(Openps, RewritesHistPsOnlyAtTheFirstZone) {
  PlotRig rig("");
  { std::ofstream("hist.ps") << std::string(5000, 'x') << "\n"; }
  rig.page.ionumb.ihist = 20;
  rig.pages.openps();
  EXPECT_TRUE(rig.graphics.calls.empty());
  EXPECT_EQ(rig.page.ionumb.psopen, 0);

  // Only zone 1 opens the metafile. The two opens and one close together log the six calls below,
  // and the final text shows that the old content was truncated, not overwritten in place.
  rig.page.ionumb.ihist = 10;
  rig.pages.openps();
  EXPECT_EQ(rig.page.ionumb.psopen, 1);
  rig.pages.openps();  // a new page while the last one is still open
  rig.pages.closeps();
  EXPECT_EQ(rig.page.ionumb.psopen, 0);
  EXPECT_EQ(rig.graphics.calls, (std::vector<std::string>{"igmeta 9 -111", "igterm", "igmeta 999 0",
                                                          "igmeta 9 -111", "igterm", "igmeta 999 0"}));
  EXPECT_EQ(rig.graphics.metafile_name, "hist.ps");
  EXPECT_EQ(file_text("hist.ps"), "%!PS page\n");
}

// A directory named hist.ps cannot be opened as a file, so openps must throw OrderlyStop with the
// name in its message.
TEST(Openps, AHistPsThatCannotBeOpenedStopsTheRun) {
  PlotRig rig("");
  std::filesystem::create_directory("hist.ps");
  try {
    rig.pages.openps();
    FAIL() << "no stop";
  } catch (const fieldio::OrderlyStop& stop) {
    EXPECT_NE(std::string(stop.what()).find("hist.ps"), std::string::npos);
  }
}

// At zone 3, checkzone logs nothing. At zone 1, it clears the window and lays out the 2 by 3
// zones.
TEST(Checkzone, ClearsAndLaysOutZonesOnlyAtTheFirstZone) {
  PlotRig rig("");
  rig.page.ionumb.ihist = 30;
  rig.pages.checkzone();
  EXPECT_TRUE(rig.graphics.calls.empty());
  rig.page.ionumb.ihist = 10;
  rig.pages.checkzone();
  EXPECT_EQ(rig.graphics.calls, (std::vector<std::string>{"ixclrwi", "hplzon 2 3 1 '    '"}));
}

}  // namespace
}  // namespace viewer
