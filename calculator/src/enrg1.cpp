/*
 * energy_loss turns the material constants and the layer into an EnergyLoss. It computes the mean
 * loss from the Bethe formula and a regime parameter g that selects the Gauss or Landau form of
 * the most probable loss and width. write_energy_loss then either prints framed advice on dividing
 * the layer or the result line, and enrg1 chains the two. All energies are in GeV internally and
 * are printed in MeV.
 */
#include "enrg1.hpp"

#include <string>

#include "fieldio/float_math.hpp"
#include "fieldio/write.hpp"

namespace zantor {

using fieldio::fixed;
using fieldio::integer;

namespace {

constexpr float kGaussFrom = 10.f;     // g at which the loss becomes Gaussian
constexpr float kAdviceAbove = 0.1f;   // g above which a Landau layer should be divided
constexpr float kTenth = 0.1f;

void write_result(const EnergyLoss& loss, Report& report) {
  // Both labels are ten characters, so the rest of the line stays aligned in either regime.
  const char* name = loss.iflage == Regime::gauss ? " *Gauss*  " : " *Landau* ";
  report.line(std::string(name) + " prob. energy loss =" + fixed(loss.enloss * 1000.f, 7, 3) +
              ", width =" + fixed(loss.w * 1000.f, 7, 3) + ", average loss =" + fixed(loss.dedx * 1000.f, 7, 3) +
              " MeV");
}

void write_framed(const std::string& line, Report& report) {
  star(report);
  report.line(line);
  star(report);
}

}  // namespace

// The boundary itself belongs to Gauss: g = 10 gives Gauss and g = 9.99 gives Landau.
Regime regime_of(float g) { return g >= kGaussFrom ? Regime::gauss : Regime::landau; }

EnergyLoss energy_loss(const float& a3, const float& a4, const float& delta, const float& m, const float& e0,
                       const Blnk& blnk) {
  EnergyLoss loss;
  // pf is the momentum recomputed from e0 and m; with setup's e0 it equals p0 up to rounding.
  const float pf = fmath::fsqrt(e0 * e0 - m * m);
  const float a5 = fmath::flog(pf / m);
  const float btaf = pf / e0;
  const float btaf2 = btaf * btaf;
  // ac grows linearly with the layer length in cm and the density.
  const float ac = a3 * 0.0001536f * blnk.t * blnk.rho / btaf2;
  const float qmax = pf * pf * 0.00102f / (m * m + 2.6e-7f + e0 * 0.00102f);
  const float r = (1.f - btaf2 * 0.5f) * ac * qmax;
  // g compares the energy-loss scale r with the square of the largest energy transfer qmax.
  loss.g = r / (qmax * qmax);

  const float bethe = (ac + ac) * (a5 + 13.84f - a4 - btaf2 - delta * 0.5f + a5);
  // The Gauss regime takes the Bethe mean as the most probable loss; Landau computes its own value
  // and width.
  loss.iflage = regime_of(loss.g);
  if (loss.iflage == Regime::gauss) {
    loss.enloss = bethe;
    loss.w = fmath::fsqrt(r) * 2.4f;
  } else {
    loss.enloss = (a5 + a5 + 34.92f - (a4 + a4) + fmath::flog(ac) - btaf2 - delta) * ac;
    loss.w = ac * 1.48f * 2.9f;
    // Set only in the Landau regime: g = 0.35 gives 4.5, truncated to 4 elements. In the Gauss
    // regime lx stays 0.
    loss.lx = fmath::to_int(loss.g * 10.f + 1.f);
  }
  // The mean loss is the Bethe value in both regimes.
  loss.dedx = bethe;
  loss.tf = e0 - blnk.rms0;
  return loss;
}

void write_energy_loss(const EnergyLoss& loss, float frac, Report& report) {
  // The advice appears only for Landau layers with g above 0.1, the only case where lx is filled.
  if (loss.iflage == Regime::landau && loss.g > kAdviceAbove) {
    write_framed(" Landau  <  Energy loss distribution  <  Gauss: divide into" + integer(loss.lx, 3) +
                     " smaller elements.",
                 report);
  }
  const float tenth = loss.tf * kTenth;
  // When the mean loss reaches the kinetic energy, no result line is written. With full coverage,
  // dedx = 0.05 and tf = 0.02 give ncor = 3 (2.5 + 1) and ncorr = 26 (25 + 1).
  if (loss.dedx >= loss.tf) {
    if (frac < 1.f) {
      write_framed(" Energy loss would be" + fixed(loss.dedx * 1000.f, 7, 1) + " MeV > entrance kinetic energy =" +
                       fixed(loss.tf * 1000.f, 7, 1) + " MeV.........",
                   report);
    } else {
      const std::int32_t ncor = fmath::to_int(loss.dedx / loss.tf + 1.f);
      const std::int32_t ncorr = fmath::to_int(loss.dedx / tenth + 1.f);
      write_framed(" Energy loss >= kinetic energy,  divide into" + integer(ncor, 3) + ", better into" +
                       integer(ncorr, 3) + " smaller regions.",
                   report);
    }
    return;
  }
  // Between 10% and 100% of the kinetic energy, the advice is printed and the result line still
  // follows.
  if (loss.dedx > tenth) {
    const std::int32_t ncorr = fmath::to_int(loss.dedx / tenth + 1.f);
    write_framed(" Energy loss  >  10% of entrance kinetic energy, divide into" + integer(ncorr, 3) +
                     " smaller regions.",
                 report);
  }
  write_result(loss, report);
}

void enrg1(const float& a3, const float& a4, const float& /*rad: not needed*/, const float& delta, const float& m,
           const float& e0, const Blnk& blnk, Report& report) {
  write_energy_loss(energy_loss(a3, a4, delta, m, e0, blnk), blnk.frac, report);
}

}  // namespace zantor
