// The energy-loss section: its regime parameter for worked layers and the
// edges of its branches.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "captured_report.hpp"
#include "enrg0.hpp"
#include "enrg1.hpp"
#include "fieldio/float_math.hpp"

namespace zantor {
namespace {

const std::string kStars = " " + std::string(79, '*') + "\n";

// Runs enrg0 and then energy_loss for copper of density 8.96 covering the whole length t. p0 =
// 1.206 and t = 1 match the default pass, whose report advises 5 elements.
EnergyLoss copper_loss(float p0, float t) {
  Blnk blnk;
  blnk.rms0 = 0.9382796f;
  blnk.p0 = p0;
  blnk.rho = 8.96f;
  blnk.t = t;
  blnk.frac = 1.f;
  blnk.prop = {1.f, 0.f, 0.f};
  blnk.z = {29.f, 0.f, 0.f};
  const float e0 = fmath::fsqrt(p0 * p0 + blnk.rms0 * blnk.rms0);
  float chia, a3, a4, a5, rad, delta;
  enrg0(chia, a3, a4, a5, rad, delta, blnk.rms0, blnk.p0, e0, p0 / e0, blnk);
  return energy_loss(a3, a4, delta, blnk.rms0, e0, blnk);
}

TEST(Enrg1, RegimeParameterOfWorkedLayers) {
  const EnergyLoss landau = copper_loss(1.206f, 1.f);
  EXPECT_NEAR(landau.g, 0.412732f, 5e-7f);
  EXPECT_EQ(landau.iflage, Regime::landau);
  EXPECT_EQ(landau.lx, 5);

  const EnergyLoss gauss = copper_loss(0.3f, 0.2f);
  EXPECT_NEAR(gauss.g, 12.4014f, 5e-5f);
  EXPECT_EQ(gauss.iflage, Regime::gauss);
  // In the Gauss regime enloss equals dedx, just as the Gauss pass in program_test prints equal
  // probable and average losses.
  EXPECT_EQ(gauss.enloss, gauss.dedx);
}

TEST(Enrg1, GaussFromTen) {
  // The boundary is inclusive: g = 10 is Gauss, and the next float below it is Landau.
  EXPECT_EQ(regime_of(10.f), Regime::gauss);
  EXPECT_EQ(regime_of(std::nextafter(10.f, 0.f)), Regime::landau);
}

TEST(Enrg1, BranchEdges) {
  // Landau advice to divide into lx elements needs g strictly above 0.1. A mean loss above a tenth
  // of the kinetic energy adds region advice, and a loss at or above the kinetic energy replaces
  // the result line.
  const float above_tenth = std::nextafter(0.1f, 1.f);
  const std::string landau_result =
      " *Landau*  prob. energy loss = 20.000, width =  5.000, average loss = 10.000 MeV\n";
  struct Case {
    const char* name;
    EnergyLoss loss;
    float frac;
    std::string lines;
  };
  // EnergyLoss values print in MeV, times 1000: 0.02, 0.005 and 0.01 read as 20.000, 5.000 and
  // 10.000, and the sixth value 1 is the 1000.0 MeV entrance kinetic energy. The expected region
  // counts fit the truncated loss/T + 1 and 10·loss/T + 1. So 0.5 of 1 gives 6, 1 of 1 gives 2 and
  // 11, and 2000 overflows the three-digit field as ***.
  const Case cases[] = {
      {"Landau, g exactly 0.1: no advice", {0.1f, Regime::landau, 0.02f, 0.005f, 0.01f, 1.f, 2}, 1.f, landau_result},
      {"Landau, g above 0.1: advice",
       {above_tenth, Regime::landau, 0.02f, 0.005f, 0.01f, 1.f, 2},
       1.f,
       kStars + " Landau  <  Energy loss distribution  <  Gauss: divide into  2 smaller elements.\n" + kStars +
           landau_result},
      {"Gauss: never advice",
       {50.f, Regime::gauss, 0.01f, 0.005f, 0.01f, 1.f, 0},
       1.f,
       " *Gauss*   prob. energy loss = 10.000, width =  5.000, average loss = 10.000 MeV\n"},
      {"mean loss exactly a tenth of the kinetic energy: no division",
       {0.5f, Regime::landau, 0.02f, 0.005f, 0.1f, 1.f, 6},
       1.f,
       kStars + " Landau  <  Energy loss distribution  <  Gauss: divide into  6 smaller elements.\n" + kStars +
           " *Landau*  prob. energy loss = 20.000, width =  5.000, average loss =100.000 MeV\n"},
      {"mean loss above a tenth: divide into regions",
       {0.05f, Regime::landau, 0.02f, 0.005f, 0.5f, 1.f, 1},
       1.f,
       kStars + " Energy loss  >  10% of entrance kinetic energy, divide into  6 smaller regions.\n" + kStars +
           " *Landau*  prob. energy loss = 20.000, width =  5.000, average loss =500.000 MeV\n"},
      {"mean loss equal to the kinetic energy, whole length",
       {0.05f, Regime::landau, 0.02f, 0.005f, 1.f, 1.f, 1},
       1.f,
       kStars + " Energy loss >= kinetic energy,  divide into  2, better into 11 smaller regions.\n" + kStars},
      {"mean loss equal to the kinetic energy, half covered",
       {0.05f, Regime::landau, 0.02f, 0.005f, 1.f, 1.f, 1},
       0.5f,
       kStars + " Energy loss would be 1000.0 MeV > entrance kinetic energy = 1000.0 MeV.........\n" + kStars},
      {"region counts beyond three digits",
       {50.f, Regime::gauss, 0.02f, 0.005f, 2000.f, 1.f, 0},
       1.f,
       kStars + " Energy loss >= kinetic energy,  divide into***, better into*** smaller regions.\n" + kStars},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zantor_test::CapturedReport captured;
    write_energy_loss(c.loss, c.frac, captured.report());
    EXPECT_EQ(captured.terminal(), c.lines);
    // Each expected text must reach both the terminal and the log.
    EXPECT_EQ(captured.log(), c.lines);
  }
}

}  // namespace
}  // namespace zantor
