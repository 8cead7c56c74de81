#pragma once
// Colours of the 2-D painters: the band colours of colour plots and the
// shades of one hue that give lego bars and smooth surfaces their relief.

#include <array>

#include "higz/primitives.hpp"

namespace hplot {

// Colour indices of the eight bands of a colour table, low to high.
inline constexpr std::array<int, 8> kColourTableBands{0, 5, 7, 3, 6, 2, 4, 1};
// Colour indices of the z bands of LEGO2 and SURF1..3, low to high.
inline constexpr std::array<int, 6> kLevelColours{2, 3, 4, 5, 6, 7};

// The colour with its HLS lightness set to lightness (clamped to 0..1), hue
// and saturation kept.
higz::Colour with_lightness(higz::Colour colour, double lightness);
double lightness_of(higz::Colour colour);

// Lego faces of one hue: sides facing y keep it, sides facing x are darker,
// tops lighter.
enum class LegoFace { x_side, y_side, top };
higz::Colour lego_shade(higz::Colour base, LegoFace face);

// Smooth surfaces: light level of a vertex from its unit normal in view space
// (x right, y up, z towards the eye), and the colour of that light for the
// corners of Gouraud-shaded quads. Between the darkest and the brightest
// light the lightness runs over twenty steps' worth: 0.425 to 0.9.
float surface_light(float nx, float ny, float nz);
higz::Colour surface_smooth_colour(higz::Colour base, float light);

}  // namespace hplot
