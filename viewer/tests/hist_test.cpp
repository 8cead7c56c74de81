/*
 * Tests the hist builder through a PlotRig. It books histogram 10, fills it bin by bin, sets plot
 * options by colour mode, draws it, and writes title, caption and statistics comments. It then
 * runs the end-of-plot dialogue. plot_calls cuts the recorded calls down to the stretch from the
 * booking to the first igterm, so their order can be compared exactly. The other cases cover
 * colour answers, the log scale, the title rules, when statistics appear, the bin-count limits and
 * end of input.
 */
#include "viewer/hist.hpp"

#include <gtest/gtest.h>

#include "fieldio/orderly_stop.hpp"
#include "plot_rig.hpp"
#include "viewer/coordinate_codes.hpp"

namespace viewer {
namespace {

using testing::PlotRig;

constexpr const char* kColourPrompt = "Enter M(onochrome) or C(olored) (D = ";
constexpr const char* kEndPrompt = " Enter p1, p2, p3, p4 for hardcopy m for metafile or CR ";

// The empty first bin makes the log-scale offset visible: 0 becomes 1.
const float kContents[] = {0.0f, 9.0f, 3.0f};

// The calls from the booking to the end of the statistics texts.
std::vector<std::string> plot_calls(const std::vector<std::string>& calls) {
  // Starts at the first call beginning with hbook and stops before the next igterm; with no hbook
  // call the range is empty.
  const auto from = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("hbook"); });
  const auto to = std::find(from, calls.end(), "igterm");
  return {from, to};
}

TEST(Hist, DrawsInTheCommonOrderOfSteps) {
  PlotRig rig("\n\n");
  // With lower edge 0 and width 1, the three bins are filled at their centres 0.5, 1.5 and 2.5.
  rig.builders.hist(kContents, 3, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "QX1 ", 1.5f, 0.75f, 12.0f);
  const ZoneAnchors& z = rig.page.first_zone;
  const float chsize = rig.page.ionumb.chsize;
  std::ostringstream texts;
  // Number 7, lin, 2.5 and QX1 reappear in the title as number, scale, z and label.
  texts << "hplcom " << 1.8f << ' ' << 22.56f << " 'Histogram   7 (lin) at z=  2.500 m (QX1 )'";
  const std::vector<std::string> expected{
      "hbook1 10 ' ' 3 0 3 0", "hfill 10 0.5 0 0", "hfill 10 1.5 0 9", "hfill 10 2.5 0 3",
      "hplopt DATE 1", "hplset DATE 2", "igmeta 9 -111", "hplset PCOL 0", "hplset HCOL 0",
      "hplset HTYP 354", "hplset BCOL 0", "hplopt LINY 1", "hplset YLAB 0.6", "ixclrwi",
      "hplzon 2 3 1 '    '", "hplot 10 ' ' ' ' 0", texts.str()};
  std::vector<std::string> actual = plot_calls(rig.graphics.calls);
  ASSERT_GE(actual.size(), expected.size() + 4);
  // After the title come the caption comment holding xcap for code 1, one further comment, and
  // then the RMS text placed 1.5 character heights below the statistics anchor.
  EXPECT_EQ(std::vector<std::string>(actual.begin(), actual.begin() + expected.size()), expected);
  EXPECT_EQ(actual[expected.size()].substr(0, 7), "hplcom ");
  EXPECT_NE(actual[expected.size()].find("'" + xcap(rig.units, 1) + "'"), std::string::npos);
  std::ostringstream stats;
  stats << "hplcom " << z.xstat << ' ' << z.ystat - 1.5f * chsize << " '" << "RMS=.750" << std::string(32, ' ')
        << "'";
  EXPECT_EQ(actual[expected.size() + 2], stats.str());
  // hlimit precedes every other call and hdelet 10 ends the run, and ihist moves on from 10 to 20.
  EXPECT_EQ(rig.graphics.calls.front(), "hlimit 50000");
  EXPECT_EQ(rig.graphics.calls.back(), "hdelet 10");
  EXPECT_EQ(rig.page.ionumb.ihist, 20);
  // The colour prompt shows the current mode, here M, as the default.
  EXPECT_EQ(rig.out.str(), std::string(kColourPrompt) + "M) " + kEndPrompt);
}

// A first character of m or c, in either case, switches the mode, unless more letters follow it
// directly, as in "col". A leading blank, an empty answer or another letter keeps the current
// mode.
TEST(Hist, ColourModeAnswers) {
  struct Case {
    const char* answer;
    char before, after;
  } cases[] = {{"m", 'C', 'M'}, {"M", 'C', 'M'}, {"c", 'M', 'C'}, {"C  x", 'M', 'C'}, {" c", 'M', 'M'},
               {"col", 'M', 'M'}, {"", 'C', 'C'}, {"x", 'C', 'C'}};
  for (const Case& c : cases) {
    PlotRig rig(std::string(c.answer) + "\n\n");
    rig.page.filcol.colmod = c.before;
    rig.builders.hist(kContents, 3, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "QX1 ", 1.5f, 0.75f, 12.0f);
    EXPECT_EQ(rig.page.filcol.colmod, c.after) << c.answer;
    EXPECT_TRUE(rig.out.str().starts_with(std::string(kColourPrompt) + c.before + ") ")) << c.answer;
  }
}

// Coloured mode sets PCOL, HCOL and BCOL once each and never sets the hatch type.
TEST(Hist, ColouredPlotsSetTheOneDimensionalColoursAndNoHatch) {
  PlotRig rig("c\n\n");
  rig.builders.hist(kContents, 3, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "QX1 ", 1.5f, 0.75f, 12.0f);
  EXPECT_EQ(rig.graphics.starting("hplset PCOL"), std::vector<std::string>{"hplset PCOL 1105"});
  EXPECT_EQ(rig.graphics.starting("hplset HCOL"), std::vector<std::string>{"hplset HCOL 1102"});
  EXPECT_EQ(rig.graphics.starting("hplset BCOL"), std::vector<std::string>{"hplset BCOL 1103"});
  EXPECT_TRUE(rig.graphics.starting("hplset HTYP").empty());
}

// The log scale adds one to each content before filling (0, 9, 3 become 1, 10, 4) and turns on
// LOGY.
TEST(Hist, LogarithmicScaleFillsContentPlusOne) {
  PlotRig rig("\n\n");
  rig.builders.hist(kContents, 3, 0.0f, 1.0f, "log", 1, 7, 2.5f, "QX1 ", 1.5f, 0.75f, 12.0f);
  EXPECT_EQ(rig.graphics.starting("hfill"),
            (std::vector<std::string>{"hfill 10 0.5 0 1", "hfill 10 1.5 0 10", "hfill 10 2.5 0 4"}));
  EXPECT_EQ(rig.graphics.starting("hplopt L"), std::vector<std::string>{"hplopt LOGY 1"});
}

// Label &&&& gives a bare title, $$$$ adds the position without a label, and any other label adds
// both. A position too wide for its field prints as asterisks.
TEST(Hist, TitleRuleByLabel) {
  struct Case {
    std::int32_t number;
    const char* scale;
    float position;
    const char* label;
    std::string title;
  } cases[] = {
      {7, "log", 2.5f, "&&&&", "Histogram   7 (log)"},
      {12, "lin", 2.5f, "$$$$", "Histogram  12 (lin) at z=  2.500 m "},
      {123, "lin", -1.25f, "QX1 ", "Histogram 123 (lin) at z= -1.250 m (QX1 )"},
      {3, "lin", 1000.0f, "BEG ", "Histogram   3 (lin) at z=******* m (BEG )"},
  };
  PlotTitle title;
  for (const Case& c : cases) EXPECT_EQ(title.set(c.number, c.scale, c.position, c.label), c.title) << c.label;
  // What a longer title left behind never shows.
  EXPECT_EQ(title.set(7, "lin", 0.0f, "&&&&"), "Histogram   7 (lin)");
}

// The first two comments, title and caption, are always written. The statistics texts follow only
// with statis on and a sum above 0, and a mean too wide for its field prints as asterisks.
TEST(Hist, StatisticsTextsOnlyWithAPositiveSumAndTheSwitchOn) {
  struct Case {
    float xm, sum;
    std::int32_t statis;
    std::vector<std::string> texts;  // the statistics texts, as written
  } cases[] = {
      {1234.5678f, 12.0f, 1, {"Mean=1234.568", "RMS=.750", "Sum=12.0"}},
      {12345.678f, 12.0f, 1, {"Mean=********", "RMS=.750", "Sum=12.0"}},
      {1.5f, 0.0f, 1, {}},
      {1.5f, 12.0f, 0, {}},
  };
  for (const Case& c : cases) {
    PlotRig rig("\n\n");
    rig.page.statis.statis = c.statis;
    rig.builders.hist(kContents, 3, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "&&&&", c.xm, 0.75f, c.sum);
    const std::vector<std::string> comments = rig.graphics.starting("hplcom");
    ASSERT_EQ(comments.size(), 2 + c.texts.size()) << c.xm;
    for (std::size_t k = 0; k < c.texts.size(); ++k) {
      const std::string& line = comments[2 + k];
      // The 40 characters after the opening quote are the blank-padded statistics text.
      const std::string text = line.substr(line.find('\'') + 1, 40);
      EXPECT_EQ(text, c.texts[k] + std::string(40 - c.texts[k].size(), ' '));
    }
  }
}

// Bin counts 0 and 1001 are refused before any graphics call, with one message and ihist
// unchanged. The upper limit of 1000 is accepted and fills every bin.
TEST(Hist, RefusesHistogramsBeyondTheWorkingArrays) {
  const std::vector<float> many(1001, 1.0f);
  for (std::int32_t nbin : {0, 1001}) {
    PlotRig rig("\n\n");
    rig.builders.hist(many, nbin, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "&&&&", 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(rig.graphics.calls.empty());
    EXPECT_EQ(rig.out.str(), "This histogram has " + std::to_string(nbin) +
                                 " bins; 1 to 1000 can be drawn. Histogram ignored.\n");
    EXPECT_EQ(rig.page.ionumb.ihist, 10);
  }
  PlotRig rig("\n\n");
  rig.builders.hist(many, 1000, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "&&&&", 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(rig.graphics.starting("hfill").size(), 1000u);
}

// When input ends at the colour prompt, the run stops with no graphics call recorded.
TEST(Hist, EndOfInputAtTheColourPromptStopsTheRun) {
  PlotRig rig("");
  EXPECT_THROW(rig.builders.hist(kContents, 3, 0.0f, 1.0f, "lin", 1, 7, 2.5f, "&&&&", 0.0f, 0.0f, 0.0f),
               fieldio::OrderlyStop);
  EXPECT_TRUE(rig.graphics.calls.empty());
}

}  // namespace
}  // namespace viewer
