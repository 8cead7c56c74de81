#pragma once
// Material constants of the layer: radiation length, electrons per nucleon,
// mean excitation energy, screening angle and density effect. Writes the
// atomic weight of every participating element into the record.
//
// Needs at least one participating element, every participating element's
// truncated atomic number in 1 to 92, and a positive mass and momentum.

#include "blnk.hpp"

namespace zantor {

void enrg0(float& chia, float& a3, float& a4, float& a5, float& rad, float& delta, const float& m, const float& p0,
           const float& e0, const float& bta0, Blnk& blnk);

}  // namespace zantor
