#include "hplot/area_look.hpp"

#include <gtest/gtest.h>

namespace hplot {
namespace {

TEST(AreaLook, ColourAndStyleCodes) {
  const higz::ColourTable t;
  using higz::Interior;
  struct Case {
    float colour, style;
    bool filled;
    Interior interior;
    int fill_index, hatch, outline_index;
  };
  const Case cases[] = {
      {1, 0, false, Interior::solid, 0, 0, 1},          // default: outline only
      {2, 1000, false, Interior::solid, 0, 0, 2},       // hollow in red
      {1102, 2001, true, Interior::solid, 2, 0, 1},     // red fill, black border
      {1203, 2001, true, Interior::solid, 3, 0, 2},     // green fill, red border
      {1100, 2001, true, Interior::solid, 0, 0, 1},     // white fill, black border
      {1005, 2001, true, Interior::solid, 5, 0, 5},     // yellow fill and border
      {1, 354, true, Interior::hatch, 1, 354, 1},       // hatch in black
      {1102, 4354, true, Interior::hatch, 2, 354, 1},   // hatch through the style 4000+k
  };
  for (const Case& c : cases) {
    const AreaLook look = area_look(c.colour, c.style, t);
    ASSERT_EQ(look.fill.has_value(), c.filled) << c.colour << " " << c.style;
    EXPECT_EQ(look.outline.colour, t[c.outline_index]) << c.colour;
    if (!c.filled) continue;
    EXPECT_EQ(look.fill->interior, c.interior) << c.colour << " " << c.style;
    EXPECT_EQ(look.fill->colour, t[c.fill_index]) << c.colour;
    EXPECT_EQ(look.fill->hatch, c.hatch) << c.style;
  }
}

}  // namespace
}  // namespace hplot
