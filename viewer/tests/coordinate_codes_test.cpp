/*
 * Checks the coordinate-code helpers against a made-up unit table. It covers hstun's return value,
 * factor and warning for each code, the captions xcap builds, the ASCII-only case changers, and
 * the titles and builders gettit and style_builder give for the twelve plot-style codes.
 * unit_table gives every slot a generated factor, unit and name, then overwrites single slots with
 * the odd units the caption cases need. Each case loop uses SCOPED_TRACE, so a failure names the
 * code under test.
 */
#include "viewer/coordinate_codes.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "viewer/plot_styles.hpp"
#include "viewer/text_case.hpp"

namespace viewer {
namespace {

constexpr const char* kWarning =
    "The coordinate specification on the histogram card above has no meaning to Molvex. Histogram ignored.\n";

// Slot n gets factor 10*(n+1), unit "U<n+1>" and name "N<n+1>", each blank-padded or cut to four
// characters; for example, slot 2 gets 30, "U3  " and "N3  ". The assignments after the loop
// replace single slots so the captions can exercise lower-casing, blanks, four-letter units and
// upper-case units.
Bloc2 unit_table() {
  Bloc2 units;
  for (int n = 0; n < kUnitCodes; ++n) {
    units.fac[n] = static_cast<float>(n + 1) * 10.0f;
    units.unit[n] = "U" + std::to_string(n + 1);
    units.cname[n] = "N" + std::to_string(n + 1);
    units.unit[n].resize(4, ' ');
    units.cname[n].resize(4, ' ');
  }
  units.cname[0] = "X   ";
  units.unit[0] = "CM  ";
  units.unit[2] = "MeTR";
  units.unit[5] = "CM  ";
  units.unit[6] = "GeV ";
  units.unit[7] = "    ";
  units.unit[10] = "A B ";
  units.unit[11] = " mm ";
  units.sname = {"RHO ", "S2  ", "S3  ", "S4  "};
  return units;
}

TEST(CoordinateCodes, UnitFactorOfEveryCode) {
  const Bloc2 units = unit_table();
  struct Case {
    std::int32_t code;
    float factor;
  };
  // Codes 1 to 12 read the factor of their own slot (code 6 gives 60 from slot 5). Codes 13 to 15
  // give 1, 21 and 22 reuse slots 0 and 1, and both 23 and 24 give the seventh slot's 70.
  const Case meaningful[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {6, 60}, {8, 80},  {11, 110}, {12, 120},
                             {13, 1}, {14, 1}, {15, 1}, {21, 10}, {22, 20}, {23, 70}, {24, 70}};
  for (const Case& c : meaningful) {
    SCOPED_TRACE(c.code);
    std::ostringstream out;
    // A sentinel start value lets the second loop prove that hstun leaves the factor alone when it
    // refuses a code.
    float factor = -5.0f;
    EXPECT_EQ(hstun(units, c.code, factor, out), 1);
    EXPECT_EQ(factor, c.factor);
    EXPECT_EQ(out.str(), "");
  }
  // The gaps in the code range, zero, a negative code and the largest int32 must each return 0 and
  // print exactly the one warning line.
  for (std::int32_t code : {5, 7, 9, 10, 16, 17, 18, 19, 20, 0, -1, 25, 2147483647}) {
    SCOPED_TRACE(code);
    std::ostringstream out;
    float factor = -5.0f;
    EXPECT_EQ(hstun(units, code, factor, out), 0);
    EXPECT_EQ(factor, -5.0f);
    EXPECT_EQ(out.str(), kWarning);
  }
}

TEST(CoordinateCodes, Captions) {
  const Bloc2 units = unit_table();
  struct Case {
    std::int32_t code;
    const char* caption;
  };
  const Case cases[] = {
      {1, "X    (cm)  "},   // lower-cased unit, ")" after its last letter
      {6, "N6   (CM)  "},   // the same unit kept upper case
      {2, "x^,! (U2) "},    // primed name, unit never lower-cased
      {4, "y^,! (U4)  "},
      {3, "N3   (metr)"},   // four letters: ")" in position 11
      {8, "N8   ( )   "},   // blank unit: ")" in position 8
      {11, "N11  (A B) "},  // blank inside: ")" right after the second letter
      {12, "N12  ( mm) "},  // leading blank kept
      {13, "[b         "},
      {14, "[g         "},
      {15, "l.pol      "},
      {21, "RHO  (cm)  "},
      {22, "[x]! (U2)  "},
      {23, "[y]! (GeV) "},  // the seventh unit as it stands
      {24, "[z]! (GeV) "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Expected captions are padded with blanks to kCaptionLength, so each case only spells out its
    // significant part.
    std::string expected = c.caption;
    expected.resize(kCaptionLength, ' ');
    EXPECT_EQ(xcap(units, c.code), expected);
  }
}

TEST(TextCase, OnlyAsciiLettersChange) {
  // The input mixes digits, punctuation just outside the letter ranges, four ASCII letters and two
  // non-ASCII bytes; only the letters may change case.
  std::string text = "aZ09 !{`@[}xY\xc3\xa9";
  std::string upper = text, lower = text;
  toupper(upper);
  tolower(lower);
  EXPECT_EQ(upper, "AZ09 !{`@[}XY\xc3\xa9");
  EXPECT_EQ(lower, "az09 !{`@[}xy\xc3\xa9");
}

// Each known code must fill the whole 40-character title, blank-padded. The contour family maps to
// contpl and the lego and surface family to legopl.
TEST(PlotStyles, TitlesAndBuildersOfTheTwelveCodes) {
  struct Case {
    const char* code;
    const char* title;
    StyleBuilder builder;
  };
  const Case cases[] = {
      {"C1", "Contour Plot (monochrome)", StyleBuilder::contpl},
      {"C2", "Contour Plot (color)", StyleBuilder::contpl},
      {"CC", "Color Plot", StyleBuilder::contpl},
      {"CS", "Scatter Plot", StyleBuilder::contpl},
      {"L ", "Lego Plot", StyleBuilder::legopl},
      {"L1", "Color Lego Plot (mode 1)", StyleBuilder::legopl},
      {"L2", "Color Lego Plot (mode 2)", StyleBuilder::legopl},
      {"S ", "Surface Plot", StyleBuilder::legopl},
      {"S1", "Color Surface Plot (mode 1)", StyleBuilder::legopl},
      {"S2", "Coror Surface Plot (mode 2)", StyleBuilder::legopl},
      {"S3", "Surface Plot with contous on top", StyleBuilder::legopl},
      {"S4", "Surface Plot with Gouraud shading", StyleBuilder::legopl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The title starts as 40 NUL characters, so the comparison proves that gettit overwrites every
    // position, including the padding.
    std::string title(40, '\0');
    gettit(c.code, title);
    std::string expected = c.title;
    expected.resize(40, ' ');
    EXPECT_EQ(title, expected);
    EXPECT_EQ(style_builder(c.code), c.builder);
  }
  // The unknown codes include a one-character string, lower case, blanks and a digit past the
  // known range. For each, the title must stay as it was and the builder must be none.
  for (const char* unknown : {"L", "c1", "XX", "  ", "S5"}) {
    SCOPED_TRACE(unknown);
    std::string title = "kept";
    gettit(unknown, title);
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(style_builder(unknown), StyleBuilder::none);
  }
}

}  // namespace
}  // namespace viewer
