/*
 * Checks the two-dimensional plot builders contpl and legopl through PlotRig, which scripts the
 * terminal answers and records every graphics call as a text line. The tests look at the booked
 * histogram, the cell fills, the options and colours set, the interactive prompts, the statistics
 * texts with their positions, and the refusal of oversized grids. Each scripted input ends with a
 * line for the closing hardcopy prompt that follows every plot. Contpl and Legopl objects keep
 * their last answers, so calling them again on one object shows the answers reused as the next
 * defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fieldio/orderly_stop.hpp"
#include "plot_rig.hpp"
#include "viewer/coordinate_codes.hpp"

namespace viewer {
namespace {

using testing::PlotRig;

// Printed after every plot and consumes one input line.
constexpr const char* kEndPrompt = " Enter p1, p2, p3, p4 for hardcopy m for metafile or CR ";

// A 2 by 2 histogram: contents 1, 2 (row 1) and 4, 5 (row 2); 3, 6, the
// third row and the five trailing values are never cells. Five entries.
const std::vector<float> kTwoByTwo{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 5};

// Chooses which builder draw calls, so one test body can cover both.
enum class Builder { contpl, legopl };

// The x axis starts at 0 with width 1 and the y axis at 10 with width 2, so a 2 by 2 grid books x
// 0 to 2 and y 10 to 14, with cell centres 0.5, 1.5 and 11, 13.
void draw(PlotRig& rig, Builder builder, std::span<const float> contents, std::string_view typ,
          std::string_view scale = "lin", std::int32_t nx = 2, std::int32_t ny = 2) {
  if (builder == Builder::contpl)
    rig.builders.contpl(contents, 0.0f, nx, 1.0f, 1, 10.0f, ny, 2.0f, 3, scale, 5, typ, 2.5f, "QX1 ");
  else
    rig.builders.legopl(contents, 0.0f, nx, 1.0f, 1, 10.0f, ny, 2.0f, 3, scale, 5, typ, 2.5f, "QX1 ");
}

// Keeps the text after the first quote and drops trailing blanks and quotes; a line with no quote
// is kept whole, since npos + 1 wraps to 0.
std::vector<std::string> texts_of(const std::vector<std::string>& comments) {
  std::vector<std::string> texts;
  for (const std::string& c : comments) {
    const std::string text = c.substr(c.find('\'') + 1);
    texts.push_back(text.substr(0, text.find_last_not_of(" '") + 1));
  }
  return texts;
}

// Fills run over x and then over y. On the log scale the filled values match log10(1 + content): 9
// gives 1, 99 gives 2, and 0 and -1 give 0.
TEST(Contpl, CellsFromRowsOneToNyAndLogarithmsOnTheLogScale) {
  struct Case {
    std::vector<float> contents;
    const char* scale;
    std::vector<std::string> fills;
    const char* z_option;
  } cases[] = {
      {kTwoByTwo, "lin", {"hfill 10 0.5 11 1", "hfill 10 0.5 13 4", "hfill 10 1.5 11 2", "hfill 10 1.5 13 5"}, "LINZ"},
      {{0, 9, 0, 99, -1, 0, 0, 0, 0, 0, 0, 0, 0, 5},
       "log",
       {"hfill 10 0.5 11 0", "hfill 10 0.5 13 2", "hfill 10 1.5 11 1", "hfill 10 1.5 13 0"},
       "LOGZ"},
  };
  for (const Case& c : cases) {
    PlotRig rig("\n\n");
    draw(rig, Builder::contpl, c.contents, "CC", c.scale);
    EXPECT_EQ(rig.graphics.starting("hbook2"), std::vector<std::string>{"hbook2 10 ' ' 2 0 2 2 10 14 0"});
    EXPECT_EQ(rig.graphics.starting("hfill"), c.fills) << c.scale;
    EXPECT_EQ(rig.graphics.starting("hplopt L"),
              (std::vector<std::string>{"hplopt LINY 1", std::string("hplopt ") + c.z_option + " 1"}));
  }
}

// An empty answer or 0 gives the default 10, a negative count is kept, 1234 is read as 123, and an
// unreadable answer repeats the prompt.
TEST(Contpl, ContourLevelPrompt) {
  struct Case {
    std::string answers;  // to the prompt, up to the readable one
    std::int32_t levels;
    int prompts;
  } cases[] = {{"15", 15, 1}, {"", 10, 1}, {"0", 10, 1}, {"-3", -3, 1}, {"1234", 123, 1}, {"abc\n7", 7, 2}};
  for (const Case& c : cases) {
    PlotRig rig(c.answers + "\n\n");
    Contpl contpl(rig.session);
    contpl.contpl({kTwoByTwo, 0.0f, 2, 1.0f, 1, 10.0f, 2, 2.0f, 3, "lin", 5, "C1", 2.5f, "QX1 "});
    EXPECT_EQ(contpl.contour_levels(), c.levels) << c.answers;
    std::string prompts;
    for (int k = 0; k < c.prompts; ++k) prompts += "Enter number of contour lines (D = 10) ";
    EXPECT_EQ(rig.out.str(), prompts + kEndPrompt) << c.answers;
    EXPECT_EQ(rig.graphics.starting("hplcon"), std::vector<std::string>{"hplcon 10 " + std::to_string(c.levels) + " 1"});
  }
}

// C2 asks and gets 15, CS does not ask, and C1 then offers 15 as its default.
TEST(Contpl, TheDefaultFollowsTheLastAnswerAcrossPlots) {
  PlotRig rig("15\n\n\n\n\n\n");
  Contpl contpl(rig.session);
  TwoDimHistogram h{kTwoByTwo, 0.0f, 2, 1.0f, 1, 10.0f, 2, 2.0f, 3, "lin", 5, "C2", 2.5f, "QX1 "};
  contpl.contpl(h);
  h.typ = "CS";
  contpl.contpl(h);
  h.typ = "C1";
  contpl.contpl(h);
  EXPECT_EQ(rig.out.str(), std::string("Enter number of contour lines (D = 10) ") + kEndPrompt + kEndPrompt +
                               "Enter number of contour lines (D = 15) " + kEndPrompt);
}

// The drawing call for each style must come right after the zone call and right before the axis
// call with the caption.
TEST(Contpl, DrawingCallByStyle) {
  struct Case {
    const char* typ;
    const char* call;
  } cases[] = {{"C1", "hplcon 10 10 1"}, {"C2", "hplcon 10 10 0"}, {"CC", "hpltab 10 1 0 COL"},
               {"CS", "hplot 10 ' ' ' ' 0"}};
  for (const Case& c : cases) {
    PlotRig rig("\n\n");
    draw(rig, Builder::contpl, kTwoByTwo, c.typ);
    const auto& calls = rig.graphics.calls;
    const auto zon = std::find(calls.begin(), calls.end(), "hplzon 2 3 1 '    '");
    ASSERT_NE(zon, calls.end());
    EXPECT_EQ(*(zon + 1), c.call) << c.typ;
    EXPECT_EQ(*(zon + 2), "hplax ' ' '" + xcap(rig.units, 3) + "'");
  }
}

// In colour mode 'C' the colours come from the second set, 1104, 1105 and 1107; in monochrome PCOL
// is 0 and no HTYP is set.
TEST(TwoDim, ColoursByMode) {
  for (Builder b : {Builder::contpl, Builder::legopl}) {
    PlotRig coloured("\n\n");
    coloured.page.filcol.colmod = 'C';
    draw(coloured, b, kTwoByTwo, b == Builder::contpl ? "CS" : "L ");
    EXPECT_EQ(coloured.graphics.starting("hplset PCOL"), std::vector<std::string>{"hplset PCOL 1107"});
    EXPECT_EQ(coloured.graphics.starting("hplset HCOL"), std::vector<std::string>{"hplset HCOL 1104"});
    EXPECT_EQ(coloured.graphics.starting("hplset BCOL"), std::vector<std::string>{"hplset BCOL 1105"});
    PlotRig mono("\n\n");
    draw(mono, b, kTwoByTwo, b == Builder::contpl ? "CS" : "L ");
    EXPECT_EQ(mono.graphics.starting("hplset PCOL"), std::vector<std::string>{"hplset PCOL 0"});
    EXPECT_TRUE(mono.graphics.starting("hplset HTYP").empty());
  }
}

TEST(Contpl, SixStatisticsTextsInTwoColumns) {
  // Four entries spread over the four cells: means 1 and 12, rms 0.5 and 1.
  const std::vector<float> contents{1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4};
  PlotRig rig("\n");
  draw(rig, Builder::contpl, contents, "CS");
  const std::vector<std::string> comments = rig.graphics.starting("hplcom");
  ASSERT_EQ(comments.size(), 8u);
  // The first two comments are the title and the caption; the statistics texts follow.
  const std::vector<std::string> texts = texts_of({comments.begin() + 2, comments.end()});
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
            (std::vector<std::string>{"YMean=  12.000", "YRMS=1.00", "Corr=  0.0000", "XMean=   1.000", "XRMS=.500"}));
  EXPECT_TRUE(texts[5].starts_with("Area=")) << texts[5];
  const ZoneAnchors& z = rig.page.first_zone;
  const float ch = rig.page.ionumb.chsize;
  std::ostringstream left;
  // The last text sits in the left column, 13 text sizes left of and 3 text sizes below the
  // statistics anchor.
  left << "hplcom " << z.xstat - 13.0f * ch << ' ' << z.ystat - 3.0f * ch << " '";
  EXPECT_TRUE(comments[7].starts_with(left.str())) << comments[7];
}

// Statistics off, or only two entries, leaves just the title and caption for contpl and just the
// title for legopl.
TEST(TwoDim, NoStatisticsWhenSwitchedOffOrUndefined) {
  const std::vector<float> two_entries{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  for (Builder b : {Builder::contpl, Builder::legopl}) {
    PlotRig off("\n\n");
    off.page.statis.statis = 0;
    draw(off, b, kTwoByTwo, b == Builder::contpl ? "CS" : "L ");
    PlotRig too_few("\n\n");
    draw(too_few, b, two_entries, b == Builder::contpl ? "CS" : "L ");
    const std::size_t texts = b == Builder::contpl ? 2 : 1;  // title and caption, or title alone
    EXPECT_EQ(off.graphics.starting("hplcom").size(), texts);
    EXPECT_EQ(too_few.graphics.starting("hplcom").size(), texts);
  }
}

TEST(TwoDim, RefusesMoreBinsThanTheCellGrid) {
  // Storage large enough for 101 by 101 cells, so only the bin limit can cause a refusal.
  const std::vector<float> many(102 * 102 + 5, 1.0f);
  for (Builder b : {Builder::contpl, Builder::legopl}) {
    PlotRig rig("\n\n");
    draw(rig, b, many, b == Builder::contpl ? "C1" : "L ", "lin", 101, 2);
    EXPECT_TRUE(rig.graphics.calls.empty());
    EXPECT_EQ(rig.out.str(), "This histogram has 101 by 2 bins; at most 100 on each axis can be drawn. Histogram ignored.\n");
  }
  PlotRig rig("\n\n");
  // 100 on each axis is the largest grid allowed, so all 10000 cells are filled.
  draw(rig, Builder::legopl, many, "L ", "lin", 100, 100);
  EXPECT_EQ(rig.graphics.starting("hfill").size(), 10000u);
  // No bins on an axis: booked as asked, for the store to report, and the plot goes on.
  PlotRig empty("\n");
  // Zero bins across still books the histogram, fills nothing and ends by deleting histogram 10.
  draw(empty, Builder::contpl, std::vector<float>(8, 0.0f), "CS", "lin", 0, 2);
  EXPECT_EQ(empty.graphics.starting("hbook2"), std::vector<std::string>{"hbook2 10 ' ' 0 0 0 2 10 14 0"});
  EXPECT_TRUE(empty.graphics.starting("hfill").empty());
  EXPECT_EQ(empty.graphics.calls.back(), "hdelet 10");
}

// Phi is clamped to 1..359 and theta to 1..89; 1215 with no blank is a single phi value, so theta
// keeps 30; an empty answer gives 45 and 30; each accepted answer becomes the next default.
TEST(Legopl, AnglePromptWithClamping) {
  struct Case {
    std::string answer;
    float phi, tet;
    std::string next_prompt;
  } cases[] = {
      {"60", 60, 30, "Enter Phi (D =  60.) and Theta (D =  30.) "},
      {"400  100", 359, 89, "Enter Phi (D = 359.) and Theta (D =  89.) "},
      {"-20  0.5", 1, 1, "Enter Phi (D =   1.) and Theta (D =   1.) "},
      {"12   15", 12, 15, "Enter Phi (D =  12.) and Theta (D =  15.) "},
      {"1215", 359, 30, "Enter Phi (D = 359.) and Theta (D =  30.) "},
      {"", 45, 30, "Enter Phi (D =  45.) and Theta (D =  30.) "},
      {"x\n50", 50, 30, "Enter Phi (D =  50.) and Theta (D =  30.) "},
  };
  for (const Case& c : cases) {
    PlotRig rig(c.answer + "\n\n\n\n");
    Legopl legopl(rig.session);
    TwoDimHistogram h{kTwoByTwo, 0.0f, 2, 1.0f, 1, 10.0f, 2, 2.0f, 3, "log", 5, "S3", 2.5f, "QX1 "};
    legopl.legopl(h);
    EXPECT_EQ(legopl.phi(), c.phi) << c.answer;
    EXPECT_EQ(legopl.tet(), c.tet) << c.answer;
    std::ostringstream par;
    par << "hpltab 10 3 " << c.tet << ',' << c.phi << ",0 SURF3";
    EXPECT_EQ(rig.graphics.starting("hpltab"), std::vector<std::string>{par.str()});
    // Clears the transcript so the second plot's prompt is checked on its own.
    rig.out.str("");
    legopl.legopl(h);
    EXPECT_TRUE(rig.out.str().starts_with(c.next_prompt)) << rig.out.str();
  }
}

// Each style code maps to one table option, and even on the log scale the last fill is the raw
// content 5, with the scale passed as LOGZ.
TEST(Legopl, StyleOptionsAndUntransformedCells) {
  const std::pair<const char*, const char*> styles[] = {{"L ", "LEGO"},   {"L1", "LEGO1"}, {"L2", "LEGO2"},
                                                        {"S ", "SURF"},   {"S1", "SURF1"}, {"S2", "SURF2"},
                                                        {"S3", "SURF3"}, {"S4", "SURF4"}};
  for (const auto& [typ, option] : styles) {
    PlotRig rig("\n\n");
    draw(rig, Builder::legopl, kTwoByTwo, typ, "log");
    EXPECT_EQ(rig.graphics.starting("hpltab"), std::vector<std::string>{std::string("hpltab 10 3 30,45,0 ") + option});
    EXPECT_EQ(rig.graphics.starting("hfill").back(), "hfill 10 1.5 13 5");
    EXPECT_EQ(rig.graphics.starting("hplset YLAB").back(), "hplset YLAB 0.8");
    EXPECT_EQ(rig.graphics.starting("hplopt L").back(), "hplopt LOGZ 1");
  }
}

TEST(Legopl, AxisTitleByZoneGrid) {
  struct Case {
    std::int32_t nzonx, nzony;
    bool titled;
  } cases[] = {{2, 3, true}, {3, 3, false}, {4, 2, true}, {1, 1, true}};
  for (const Case& c : cases) {
    PlotRig rig("\n\n", c.nzonx, c.nzony);
    draw(rig, Builder::legopl, kTwoByTwo, "L ");
    const std::vector<std::string> titles = rig.graphics.starting("hplax");
    EXPECT_EQ(titles.size(), c.titled ? 1u : 0u) << c.nzonx << "x" << c.nzony;
    if (c.titled) {
      EXPECT_EQ(titles[0], "hplax '" + xcap(rig.units, 1) + "' ' '");
    }
  }
}

// On a one-zone page the statistics move 6 text sizes right and 4 up, and an extra Sum line is
// placed 4.5 text sizes below the anchor.
TEST(Legopl, OneZonePagesShiftTheStatisticsAndAddTheSum) {
  const std::vector<float> contents{1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4};
  for (const auto& [nzonx, nzony] : {std::pair{1, 1}, std::pair{2, 3}}) {
    PlotRig rig("\n\n", nzonx, nzony);
    draw(rig, Builder::legopl, contents, "L ");
    const std::vector<std::string> comments = rig.graphics.starting("hplcom");
    const bool one_zone = nzonx == 1;
    ASSERT_EQ(comments.size(), one_zone ? 8u : 7u);
    const std::vector<std::string> texts = texts_of({comments.begin() + 1, comments.end()});
    const ZoneAnchors& z = rig.page.first_zone;
    const float ch = rig.page.ionumb.chsize;
    const float sx = one_zone ? 6.0f * ch : 0.0f, sy = one_zone ? 4.0f * ch : 0.0f;
    std::ostringstream first;
    first << "hplcom " << z.xstat + sx << ' ' << z.ystat + sy << " 'Mean2=";
    EXPECT_TRUE(comments[one_zone ? 2 : 1].starts_with(first.str())) << comments[one_zone ? 2 : 1];
    if (one_zone) {
      std::ostringstream sum;
      sum << "hplcom " << z.xstat + sx << ' ' << (z.ystat - 4.5f * ch) + sy << " 'Sum=4.00";
      EXPECT_TRUE(comments[1].starts_with(sum.str())) << comments[1];
    }
    EXPECT_TRUE(texts.back().starts_with("Area=")) << texts.back();
  }
}

}  // namespace
}  // namespace viewer
