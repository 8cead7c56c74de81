#pragma once
// The energy-loss section: mean and most probable loss, regime (Gauss or
// Landau), width, and advice on dividing the layer when the loss is large.

#include <cstdint>

#include "blnk.hpp"
#include "report.hpp"

namespace zantor {

enum class Regime { gauss = 1, landau = 2 };

// What the section computes and reports (energies in GeV).
struct EnergyLoss {
  float g = 0;       // regime parameter
  Regime iflage = Regime::gauss;
  float enloss = 0;  // most probable loss
  float w = 0;       // width
  float dedx = 0;    // mean loss
  float tf = 0;      // kinetic energy at entrance
  std::int32_t lx = 0;  // smaller elements advised (Landau regime)
};

// The regime of regime parameter g: Gauss from 10 on.
Regime regime_of(float g);

// Computes the section's values for the layer of the record.
EnergyLoss energy_loss(const float& a3, const float& a4, const float& delta, const float& m, const float& e0,
                       const Blnk& blnk);

// Writes the section's lines for those values.
void write_energy_loss(const EnergyLoss& loss, float frac, Report& report);

// Computes and writes the section; rad plays no part.
void enrg1(const float& a3, const float& a4, const float& rad, const float& delta, const float& m, const float& e0,
           const Blnk& blnk, Report& report);

}  // namespace zantor
