#pragma once
// How a colour parameter (HCOL, BCOL, PCOL) and its fill style (HTYP, BTYP,
// PTYP) decode into a fill and an outline.
//   colour 1..1000     outline in that colour index, no fill of its own
//   colour above 1000  fill colour = last two digits, outline = hundreds digit
//                      (the fill colour when the hundreds digit is 0)
//   style 0 or 1000    no fill;  1..999 hatch "ijk";  2001 solid;
//   3000+k pattern (drawn solid);  4000+k hatch k

#include <optional>

#include "higz/colours.hpp"
#include "higz/primitives.hpp"

namespace hplot {

struct AreaLook {
  std::optional<higz::FillStyle> fill;
  higz::LineStyle outline;
};

AreaLook area_look(float colour, float fill_style, const higz::ColourTable& table);

// The colour index a colour parameter stands for (the fill colour above 1000).
int colour_index(float colour);

}  // namespace hplot
