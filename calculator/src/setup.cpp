/*
 * Runs one pass. It derives the entrance energy, velocity and kinetic energy from mass and
 * momentum, writes the log's control line and echoes the input. When the layer has length and
 * density and check_computable accepts it, enrg0 fills the material constants and atomic weights.
 * The scattering angle, Moliere section, energy-loss section and nuclear sums then use those.
 * Interactions carries the nuclear sums into write_totals, which runs whenever the length is
 * positive and no check refused the pass. Only the PassCounter is kept between passes.
 */
#include "setup.hpp"

#include <array>
#include <string>

#include "enrg0.hpp"
#include "enrg1.hpp"
#include "fieldio/float_math.hpp"
#include "fieldio/write.hpp"
#include "input_check.hpp"

namespace zantor {

using fieldio::fixed;
using fmath::fpow;
using fmath::fsqrt;

namespace {

// tlam starts at 1/kNoInteraction, so its reciprocal stays finite with no interactions added: 1e30
// cm, printed in metres.
constexpr float kNoInteraction = 1e30f;     // start value of the interaction sums
constexpr float kElectronMassLimit = 0.00052f;  // up to this mass the radiative loss is reported
constexpr float kMoliereMinimum = 5.f;      // fewer Rutherford scatters: Moliere does not apply
constexpr float kLongestInCm = 999.f;       // longer interaction lengths are printed in m
constexpr float kProtonMass = 0.938256f;    // GeV per unit of atomic weight

using PerElement = std::array<float, kElements>;

// Indents the lines of elements 2 and 3 so that their Z and prop columns line up under those of
// element 1.
const std::string kDots51(51, '.');

void write_echo(const Blnk& blnk, float tf, Report& report) {
  report.line(fixed(blnk.frac * 100.f, 7, 2) + " % of length =" + fixed(blnk.t, 8, 4) +
              " cm covered by material with density =" + fixed(blnk.rho, 7, 3) + " g/cm3");
  report.line(" Entr. energy =" + fixed(tf * 1000.f, 7, 1) + " MeV, Composition of material:  Z1 =" +
              fixed(blnk.z[0], 5, 1) + ",  prop1 =" + fixed(blnk.prop[0], 7, 4));
  // Element 1 is echoed unconditionally; elements 2 and 3 only when they participate.
  for (int j = 1; j < kElements; ++j) {
    if (!takes_part(blnk, j)) continue;
    const std::string n = std::to_string(j + 1);
    report.line(" " + kDots51 + "  Z" + n + " =" + fixed(blnk.z[j], 5, 1) + ",  prop" + n + " =" +
                fixed(blnk.prop[j], 7, 4));
  }
}

struct Kinematics {
  float e0;
  float bta0;
  float tf;
};

// The characteristic angle of multiple scattering, summed over the elements.
float characteristic_angle(const Blnk& blnk, const Kinematics& k) {
  const float m = blnk.rms0;
  const float p0 = blnk.p0;
  float chic = 0;
  for (int j = 0; j < kElements; ++j) {
    if (!takes_part(blnk, j)) continue;
    const float a = blnk.a[j];
    // The nucleus mass is taken as the atomic weight times this per-unit mass in GeV.
    const float rmt = a * kProtonMass;
    const float denom = fsqrt(m * m + rmt * rmt + (k.e0 + k.e0) * rmt);
    const float epslon = ((k.e0 + k.e0) + rmt + m * m / rmt) / denom;
    const float betacm = p0 / (fsqrt(p0 * p0 + m * m) + rmt);
    // Relativistic velocity subtraction: the projectile's velocity in the centre-of-mass frame.
    const float betpcm = (k.bta0 - betacm) / (1.f - betacm * k.bta0);
    const float pfcm = m * betpcm / fsqrt(1.f - betpcm * betpcm);
    chic = chic + blnk.prop[j] * 0.000396f * blnk.z[j] * fsqrt(blnk.rho * blnk.t / a) / (pfcm * betpcm * epslon);
  }
  return chic;
}

void write_moliere(float chic, float chia, float rad, float t, Report& report) {
  report.line(" ......................... Moliere angulardistribution .........................");
  // omeg0 = (chic/chia)^2; below 5, B stays 1 and both 1/e values stay 0 in the printed line.
  const float ratio = chic / chia;
  const float omeg0 = ratio * ratio;
  float b = 1, se = 0, sye = 0;
  if (omeg0 < kMoliereMinimum) {
    star(report);
    report.line(" Number of Rutherford scatters is only " + fixed(omeg0, 5, 2) +
                ";  Moliere theory is not applicable.");
    star(report);
  } else {
    const float lomeg = fmath::flog(omeg0);
    // 2.3026 is ln 10, so lomeg / 2.3026 is the base-10 logarithm of omeg0.
    b = lomeg * 2.583f / 2.3026f + 1.153f;
    const float by = lomeg * 2.096f / 2.3026f + 1.153f;
    se = fsqrt(1.007f * b - 1.33f) * chic;
    // 1.7321 is the square root of 3; sye is in cm, which is why it is multiplied by 10 for
    // millimetres.
    sye = fsqrt(1.007f * by - 1.33f) * chic * t / 1.7321f;
  }
  report.line(" 1/e sc.ang =" + fixed(se * 1000.f, 8, 3) + " mr, 1/e disp =" + fixed(sye * 10.f, 7, 4) +
              " mm, t (rad.leng) =" + fixed(rad, 7, 3) + ", B =" + fixed(b, 6, 2));
  point(report, 1);
}

// Nuclear-interaction sums of a pass.
struct Interactions {
  float tlam = 1.f / kNoInteraction;  // total inverse interaction length, 1/cm
  float al = 0;                       // sum of the inverse absorption lengths, 1/cm
  PerElement dilam{};                 // inverse elastic lengths, 1/cm
  PerElement as{};                    // RMS elastic scattering angles, rad
  PerElement simot{};                 // absorption cross-sections, mb
  PerElement simet{};                 // elastic cross-sections, mb
};

void add_nuclear_interactions(const Blnk& blnk, Interactions& in) {
  const float siga = blnk.siga;
  for (int j = 0; j < kElements; ++j) {
    in.simot[j] = 0;
    in.simet[j] = 0;
    if (!takes_part(blnk, j)) continue;
    const float a = blnk.a[j];
    const float a067 = fpow(a, 0.67f);
    const float sim = (fpow(a, 0.69f) + fpow(a, 0.36f) * (siga - 33.f) * (0.039f - (siga - 33.f) * 0.0009f)) * 44.f;
    const float alam = sim * 6.03f * blnk.rho * blnk.prop[j] / a * 0.0001f;
    in.al = in.al + alam;
    in.simot[j] = sim;
    float sime = blnk.sige;
    // A negative sige selects the formula from A: copper, A = 63.54, is at or below 70 and takes
    // 47·A^0.82 − 42·A^0.67.
    if (sime < 0) sime = a > 70.f ? 47.f * a067 : 47.f * fpow(a, 0.82f) - 42.f * a067;
    in.simet[j] = sime;
    // The elastic inverse length scales the absorption one by the ratio of elastic to absorption
    // cross-section.
    in.dilam[j] = alam * sime / sim;
    const float q = 0.1396f / blnk.p0;
    in.as[j] = fsqrt(3.f * (q * q) / a067);
    in.tlam = in.tlam + alam + in.dilam[j];
  }
}

void write_totals(const Interactions& in, Report& report) {
  // tl is the elastic part of the total plus its start value, the base for each atom's
  // probability.
  const float tl = in.tlam - in.al;
  const float al = in.al / in.tlam;
  for (int j = 0; j < kElements; ++j) {
    const float pdi = in.dilam[j] / tl;
    // Atoms whose elastic term stayed 0, including all atoms when the nuclear sums were skipped,
    // get no line.
    if (pdi > 0) {
      report.line(" Atom" + fieldio::integer(j + 1, 1) + ": int.prob =" + fixed(pdi, 6, 3) + ", RMS.ang =" +
                  fixed(in.as[j] * 1000.f, 6, 1) + " mr, el.cs =" + fixed(in.simet[j], 6, 1) + " mb, ab.cs =" +
                  fixed(in.simot[j], 6, 1) + " mb");
    }
  }
  const float tlam = 1.f / in.tlam;
  // Lengths over 999 cm are printed in metres, e.g. 1500 cm as 15.0 m.
  if (tlam > kLongestInCm) {
    report.line(" Total interaction length =" + fixed(tlam / 100.f, 7, 1) +
                " m, ........... absorbtion probability =" + fixed(al, 6, 3));
  } else {
    report.line(" Total interaction length =" + fixed(tlam, 7, 3) + " cm, .......... absorbtion probability =" +
                fixed(al, 6, 3));
  }
  point(report, 1);
}

}  // namespace

void setup(Blnk& blnk, PassCounter& counter, Report& report) {
  const float m = blnk.rms0;
  const float p0 = blnk.p0;
  Kinematics k{};
  k.e0 = fsqrt(p0 * p0 + m * m);
  k.bta0 = p0 / k.e0;
  k.tf = k.e0 - m;

  // The control line is "1" before the 4th, 7th, 10th and later passes (icount 3, 6, 9) and "0"
  // otherwise.
  report.log_line(counter.icount > 0 && counter.icount % 3 == 0 ? "1" : "0");
  counter.icount = counter.icount + 1;
  point(report, 1);
  write_echo(blnk, k.tf, report);
  point(report, 1);

  // A zero or negative length ends the pass after the echo, without totals.
  if (blnk.t <= 0) return;
  Interactions in;
  // With zero or negative density, the physics sections are skipped but the totals are still
  // written from the start values.
  if (blnk.rho > 0) {
    // Checked before enrg0, whose divisions and table lookups need exactly these limits.
    if (const auto refusal = check_computable(blnk)) {
      report.line(*refusal);
      return;
    }
    float chia = 0, a3 = 0, a4 = 0, a5 = 0, rad = 0, delta = 0;
    enrg0(chia, a3, a4, a5, rad, delta, blnk.rms0, blnk.p0, k.e0, k.bta0, blnk);
    const float chic = characteristic_angle(blnk, k);

    // Turns the per-g/cm² sum from enrg0 into the layer's thickness in radiation lengths.
    rad = blnk.rho * rad * blnk.t;
    const float mass_ratio = 0.00051f / m;
    // The loss is scaled by the squared ratio of the electron mass to the projectile mass; it is
    // printed only up to kElectronMassLimit.
    const float radlos = fsqrt(p0 * p0 + m * m) * (1.f - fmath::fexp(-rad)) * (mass_ratio * mass_ratio);

    write_moliere(chic, chia, rad, blnk.t, report);

    report.line(" ........................... Energy lossdistribution ...........................");
    enrg1(a3, a4, rad, delta, blnk.rms0, k.e0, blnk, report);
    if (m <= kElectronMassLimit) {
      report.line(" Radiative energy loss =" + fixed(radlos * 1000.f, 7, 1) + " MeV " + std::string(44, '.'));
    }
    point(report, 1);
    report.line(" ....................... Nuclear interactiondistribution .......................");
    // A zero or negative siga leaves the interaction sums at their start values.
    if (blnk.siga > 0) add_nuclear_interactions(blnk, in);
  }
  write_totals(in, report);
}

}  // namespace zantor
