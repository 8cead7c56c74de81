/*
 * Checks set_parameter on a Parameters record. Names match in either case, a value of zero puts
 * back the default, and an unknown name returns false. A colour parameter rewrites its fill style,
 * unless a hatch style is set after the colour.
 */
#include "hplot/parameters.hpp"

#include <gtest/gtest.h>

namespace hplot {
namespace {

TEST(SetParameter, NamesInEitherCaseAndZeroRestoresTheDefault) {
  Parameters p;
  EXPECT_TRUE(set_parameter(p, "ylab", 0.6f));
  EXPECT_FLOAT_EQ(p.ylab, 0.6f);
  // A zero value restores the default, which is 0.8 for ylab here.
  EXPECT_TRUE(set_parameter(p, "YLAB", 0));
  EXPECT_FLOAT_EQ(p.ylab, 0.8f);
  EXPECT_FALSE(set_parameter(p, "XYZW", 1));
}

TEST(SetParameter, AColourRewritesItsFillStyleEvenAfterAHatch) {
  struct Case {
    const char* colour;
    float value;
    const char* style_name;
    float Parameters::*style;
    float expected_style;
  };
  const Case cases[] = {
      {"HCOL", 1102, "HTYP", &Parameters::htyp, 2001}, {"HCOL", 0, "HTYP", &Parameters::htyp, 1000},
      {"BCOL", 1103, "BTYP", &Parameters::btyp, 2001}, {"BCOL", 4, "BTYP", &Parameters::btyp, 1000},
      {"PCOL", 1105, "PTYP", &Parameters::ptyp, 2001}, {"PCOL", 1000, "PTYP", &Parameters::ptyp, 1000},
  };
  for (const Case& c : cases) {
    Parameters p;
    // Hatch 354 is set first to show that the colour replaces it. In these cases the colours 1102,
    // 1103 and 1105 give 2001, and 0, 4 and 1000 give 1000.
    set_parameter(p, c.style_name, 354);
    set_parameter(p, c.colour, c.value);
    EXPECT_EQ(p.*c.style, c.expected_style) << c.colour << " " << c.value;
  }
  // A hatch set after the colour stays.
  Parameters p;
  set_parameter(p, "HCOL", 0);
  set_parameter(p, "HTYP", 354);
  EXPECT_EQ(p.htyp, 354);
}

}  // namespace
}  // namespace hplot
