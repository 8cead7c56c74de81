/*
 * Turns colour and fill-style parameters into an optional fill and an outline line style, with
 * colours taken from the colour table.
 */
#include "hplot/area_look.hpp"

#include "fieldio/float_math.hpp"

namespace hplot {
namespace {

constexpr int filled_from = 1000;

// Styles 1..999 hatch with that index; 2000..3999 fill solid; 4000..4999 hatch with the last three
// digits; any other style, 0 included, gives no fill.
std::optional<higz::FillStyle> fill_of(int style, higz::Colour colour) {
  if (style >= 1 && style < 1000) return higz::FillStyle{colour, higz::Interior::hatch, style};
  const int interior = style / 1000 - 1;
  const int index = style % 1000;
  switch (interior) {
    case 1:
    case 2:
      return higz::FillStyle{colour, higz::Interior::solid, 0};
    case 3:
      return higz::FillStyle{colour, higz::Interior::hatch, index};
    default:
      return std::nullopt;
  }
}

}  // namespace

int colour_index(float colour) {
  const int value = fmath::to_int(colour);
  if (value > filled_from) return value % 100;
  return value < 0 ? 1 : value;
}

AreaLook area_look(float colour, float fill_style, const higz::ColourTable& table) {
  const int value = fmath::to_int(colour);
  const int fill_index = colour_index(colour);
  int outline_index = fill_index;
  // Above 1000, a non-zero hundreds digit picks the outline colour: 1203 fills with colour 3 and
  // outlines with colour 2.
  if (value > filled_from && (value % 1000) / 100 > 0) outline_index = (value % 1000) / 100;
  return {fill_of(fmath::to_int(fill_style), table[fill_index]),
          higz::LineStyle{table[outline_index], higz::LineType::solid, 1}};
}

}  // namespace hplot
