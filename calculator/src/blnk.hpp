#pragma once
// The input record of a calculation pass: what the dialogue entered, plus the
// atomic weights that the material constants look up for it.

#include <array>

namespace zantor {

inline constexpr int kElements = 3;

struct Blnk {
  float t = 0;     // length of the layer, cm
  float frac = 0;  // fraction of the length covered by material
  float rho = 0;   // density, g/cm3
  std::array<float, kElements> prop{};  // element proportions
  std::array<float, kElements> z{};     // atomic numbers as entered
  std::array<float, kElements> a{};     // atomic weights, g/mol (written by enrg0 only)
  float rms0 = 0;  // rest mass, GeV/c2
  float siga = 0;  // absorption cross-section parameter, mb
  float sige = 0;  // elastic cross-section, mb; negative: computed from A
  float p0 = 0;    // momentum, GeV/c
};

// An element takes part in a pass when its proportion is positive.
inline bool takes_part(const Blnk& blnk, int j) { return blnk.prop[j] > 0; }

}  // namespace zantor
