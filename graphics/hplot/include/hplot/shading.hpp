#pragma once
// Colours of the 2-D painters: the band colours of colour plots and the
// shades of one hue that give lego bars and smooth surfaces their relief.

#include <array>

#include "hplot/view3d.hpp"

namespace hplot {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// Colour indices of the eight bands of a colour table, low to high.
inline constexpr std::array<int, 8> kColourTableBands{0, 5, 7, 3, 6, 2, 4, 1};
// Colour indices of the z bands of LEGO2 and SURF1..3, low to high.
inline constexpr std::array<int, 6> kLevelColours{2, 3, 4, 5, 6, 7};

// The colour with its HLS lightness set to lightness (clamped to 0..1), hue
// and saturation kept.
Rgb with_lightness(Rgb colour, double lightness);
double lightness_of(Rgb colour);

// Lego faces of one hue: sides facing y keep it, sides facing x are darker,
// tops lighter.
enum class LegoFace { x_side, y_side, top };
Rgb lego_shade(Rgb base, LegoFace face);

// Smooth surfaces: light level of a vertex from its unit normal in view space
// (x right, y up, z towards the eye), then one of 20 shades.
inline constexpr int kSurfaceShades = 20;
float surface_light(float nx, float ny, float nz);
int surface_shade_index(float light);
Rgb surface_shade(Rgb base, int index);

}  // namespace hplot
