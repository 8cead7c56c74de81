#pragma once
// The built-in element tables: mean excitation energy and atomic weight per
// atomic number 1 to 92, and the Sternheimer density-effect parameters of the
// seven atomic-number classes.

#include <cstdint>

namespace zantor {

inline constexpr int kFirstAtomicNumber = 1;
inline constexpr int kLastAtomicNumber = 92;

inline bool in_element_table(std::int32_t iz) { return iz >= kFirstAtomicNumber && iz <= kLastAtomicNumber; }

// Mean excitation energy I in eV of atomic number iz (1 to 92).
float eion(std::int32_t iz);

// Atomic weight A in g/mol of atomic number iz (1 to 92).
float at(std::int32_t iz);

struct DensityEffectClass {
  float ce;   // C
  float ca;   // a
  float cm;   // m
  float cx1;  // X1
  float cx0;  // X0
};

// The class 1 to 7 of truncated atomic number iz.
int atomic_number_class(std::int32_t iz);

// The parameters of class ie (1 to 7).
const DensityEffectClass& density_effect_class(int ie);

}  // namespace zantor
