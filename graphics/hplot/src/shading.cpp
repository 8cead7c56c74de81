/*
 * Colour helpers for lego and surface plots. Colours go through hue, lightness and saturation so
 * that only lightness changes. Lego faces scale the base lightness, and surface normals go through
 * a light model whose result maps onto a lightness band.
 */
#include "hplot/shading.hpp"

#include <algorithm>
#include <cmath>

namespace hplot {
namespace {

constexpr float kAmbient = 0.15f;
constexpr float kDiffuse = 0.15f;
constexpr float kSpecular = 0.8f;
constexpr float kLightIntensity = 10.0f;
constexpr float kLightLow = kAmbient;
constexpr float kLightHigh = 9.745f;  // the brightest light the model gives

struct Hls {
  double h, l, s;
};

// Grey input has no hue, so hue and saturation come back 0; otherwise hue is in degrees.
Hls to_hls(higz::Colour c) {
  const double hi = std::max({c.r, c.g, c.b});
  const double lo = std::min({c.r, c.g, c.b});
  const double l = (hi + lo) / 2;
  if (hi == lo) return {0, l, 0};
  const double d = hi - lo;
  const double s = l <= 0.5 ? d / (hi + lo) : d / (2 - hi - lo);
  double h;
  if (hi == c.r)
    h = (c.g - c.b) / d;
  else if (hi == c.g)
    h = 2 + (c.b - c.r) / d;
  else
    h = 4 + (c.r - c.g) / d;
  // Adding 360 before fmod folds negative hues from the red branch into range: -0.5 becomes -30,
  // then 330.
  h = std::fmod(h * 60 + 360, 360);
  return {h, l, s};
}

double hue_channel(double m1, double m2, double h) {
  h = std::fmod(h + 360, 360);
  if (h < 60) return m1 + (m2 - m1) * h / 60;
  if (h < 180) return m2;
  if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
  return m1;
}

higz::Colour from_hls(Hls c) {
  if (c.s == 0) return {c.l, c.l, c.l};
  // m2 and m1 are the upper and lower channel values; hue_channel ramps between them over
  // 60-degree steps.
  const double m2 = c.l <= 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
  const double m1 = 2 * c.l - m2;
  return {hue_channel(m1, m2, c.h + 120), hue_channel(m1, m2, c.h), hue_channel(m1, m2, c.h - 120)};
}

}  // namespace

double lightness_of(higz::Colour colour) { return to_hls(colour).l; }

higz::Colour with_lightness(higz::Colour colour, double lightness) {
  Hls hls = to_hls(colour);
  hls.l = std::clamp(lightness, 0.0, 1.0);
  return from_hls(hls);
}

higz::Colour lego_shade(higz::Colour base, LegoFace face) {
  constexpr double kSideFactor = 0.6;
  // 0.6 × 1.4 × 1.4 = 1.176, so tops come out lighter than the base, while x sides come out
  // darker.
  constexpr double kTopFactor = 0.6 * 1.4 * 1.4;
  const double l = lightness_of(base);
  switch (face) {
    case LegoFace::x_side: return with_lightness(base, l * kSideFactor);
    case LegoFace::top: return with_lightness(base, l * kTopFactor);
    case LegoFace::y_side: break;
  }
  return base;
}

// The light comes from (1, 1, 1)/√3. The reflected term is 2(n·l)n_z − l_z: for n = (0, 0, 1), n·l
// and the reflected term are both 0.577, giving 0.15 + 10 × 0.95 × 0.577 ≈ 5.63.
float surface_light(float nx, float ny, float nz) {
  const float inv = 1.0f / std::sqrt(3.0f);
  const float n_dot_l = (nx + ny + nz) * inv;
  float light = kAmbient;
  if (n_dot_l > 0) {
    const float reflected = std::max(0.0f, 2.0f * n_dot_l * nz - inv);
    light = light + kLightIntensity * (kDiffuse * n_dot_l + kSpecular * reflected);
  }
  return light;
}

higz::Colour surface_smooth_colour(higz::Colour base, float light) {
  // t maps the model's range onto 0..1. Light 5.63 gives t ≈ 0.57 and lightness ≈ 0.70, while
  // unlit faces (0.15) give 0.4125, raised to the floor 0.425.
  const double t = (light - kLightLow) / (kLightHigh - kLightLow);
  return with_lightness(base, std::clamp(0.4125 + 0.5 * t, 0.425, 0.9));
}

}  // namespace hplot
