#include "hplot/parameters.hpp"

#include <gtest/gtest.h>

namespace hplot {
namespace {

TEST(SetParameter, NamesInEitherCaseAndZeroRestoresTheDefault) {
  Parameters p;
  EXPECT_TRUE(set_parameter(p, "ylab", 0.6f));
  EXPECT_FLOAT_EQ(p.ylab, 0.6f);
  EXPECT_TRUE(set_parameter(p, "YLAB", 0));
  EXPECT_FLOAT_EQ(p.ylab, 0.8f);
  EXPECT_FALSE(set_parameter(p, "XYZW", 1));
}

TEST(SetParameter, AColourRewritesItsFillStyle) {
  struct Case {
    const char* colour;
    float value;
    float Parameters::*style;
    float expected_style;
  };
  const Case cases[] = {
      {"HCOL", 1102, &Parameters::htyp, 2001}, {"HCOL", 0, &Parameters::htyp, 1000},
      {"BCOL", 1103, &Parameters::btyp, 2001}, {"BCOL", 4, &Parameters::btyp, 1000},
      {"PCOL", 1105, &Parameters::ptyp, 2001}, {"PCOL", 1000, &Parameters::ptyp, 1000},
  };
  for (const Case& c : cases) {
    Parameters p;
    p.*c.style = 354;
    set_parameter(p, c.colour, c.value);
    EXPECT_EQ(p.*c.style, c.expected_style) << c.colour << " " << c.value;
  }
  // A hatch set after the colour stays.
  Parameters p;
  set_parameter(p, "HCOL", 0);
  set_parameter(p, "HTYP", 354);
  EXPECT_EQ(p.htyp, 354);
}

TEST(SetParameter, AHatchSetByNameOutlivesLaterColours) {
  Parameters p;
  set_parameter(p, "HCOL", 0);
  set_parameter(p, "HTYP", 354);
  set_parameter(p, "HCOL", 1102);  // a coloured plot after a monochrome one
  EXPECT_EQ(p.htyp, 354);
  EXPECT_EQ(p.hcol, 1102);
  set_parameter(p, "HTYP", 0);  // the default again: colours rule the style once more
  set_parameter(p, "HCOL", 1102);
  EXPECT_EQ(p.htyp, 2001);
}

}  // namespace
}  // namespace hplot
