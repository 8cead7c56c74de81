// Material constants and the element classes.

#include <gtest/gtest.h>

#include <cmath>

#include "blnk.hpp"
#include "element_table.hpp"
#include "enrg0.hpp"
#include "fieldio/float_math.hpp"

namespace zantor {
namespace {

// Collects the six values enrg0 returns through reference parameters.
struct Constants {
  float chia = 0, a3 = 0, a4 = 0, a5 = 0, rad = 0, delta = 0;
};

// The dialogue's default record: copper, a proton of 1.206 GeV/c.
Blnk copper(float p0 = 1.206f) {
  Blnk blnk;
  blnk.rms0 = 0.9382796f;
  blnk.p0 = p0;
  blnk.prop = {1.f, 0.f, 0.f};
  blnk.z = {29.f, 0.f, 0.f};
  return blnk;
}

Constants constants_of(Blnk& blnk) {
  Constants c;
  const float e0 = fmath::fsqrt(blnk.p0 * blnk.p0 + blnk.rms0 * blnk.rms0);
  const float bta0 = blnk.p0 / e0;
  enrg0(c.chia, c.a3, c.a4, c.a5, c.rad, c.delta, blnk.rms0, blnk.p0, e0, bta0, blnk);
  return c;
}

TEST(Enrg0, DefaultCopper) {
  Blnk blnk = copper();
  const Constants c = constants_of(blnk);
  // enrg0 wrote copper's atomic weight from row 29.
  EXPECT_EQ(blnk.a[0], 63.54f);
  EXPECT_NEAR(c.a3, 0.456405f, 5e-7f);
  EXPECT_NEAR(c.a4, 5.79909f, 5e-6f);
  EXPECT_NEAR(c.a5, 0.251016f, 5e-7f);
  EXPECT_NEAR(c.rad, 0.0771866f, 5e-8f);
  EXPECT_NEAR(c.chia, 9.8296e-6f, 5e-11f);
  EXPECT_EQ(c.delta, 0.f);
}

TEST(Enrg0, FractionalAtomicNumberUsesTheTruncatedRowAndTheEnteredValue) {
  Blnk whole = copper();
  Blnk fractional = copper();
  fractional.z[0] = 29.7f;
  const Constants c29 = constants_of(whole);
  const Constants c297 = constants_of(fractional);
  EXPECT_EQ(fractional.a[0], 63.54f);
  EXPECT_EQ(c297.a4, c29.a4);  // ln 330, weighted by one element only
  EXPECT_GT(c297.a3, c29.a3);
  EXPECT_GT(c297.rad, c29.rad);
}

TEST(Enrg0, ScalingEveryProportionScalesOnlyTheSums) {
  Blnk single = copper(100.f);  // delta between X0 and X1, so a and m matter
  Blnk doubled = copper(100.f);
  // Doubling the only proportion doubles rad, a3 and chia, while a4 and delta stay unchanged.
  doubled.prop[0] = 2.f;
  const Constants c1 = constants_of(single);
  const Constants c2 = constants_of(doubled);
  EXPECT_FLOAT_EQ(c2.rad, 2 * c1.rad);
  EXPECT_FLOAT_EQ(c2.a3, 2 * c1.a3);
  EXPECT_FLOAT_EQ(c2.chia, 2 * c1.chia);
  EXPECT_EQ(c2.a4, c1.a4);
  EXPECT_GT(c1.delta, 0.f);
  EXPECT_FLOAT_EQ(c2.delta, c1.delta);
}

TEST(Enrg0, DensityEffectRegions) {
  // Copper: C = 4.38, a = 0.107, m = 3.39, X0 = 0.17, X1 = 3.
  struct Case {
    float p0;
    const char* region;
  };
  for (const Case& c : {Case{1.206f, "below X0"}, Case{100.f, "between"}, Case{1e4f, "above X1"}}) {
    SCOPED_TRACE(c.region);
    Blnk blnk = copper(c.p0);
    const Constants k = constants_of(blnk);
    // 0.4343 ≈ log10(e) turns a5 into the base-10 variable X. For default copper, a5 = 0.251 gives
    // X = 0.109, below X0 = 0.17, so delta is 0 as DefaultCopper expects.
    const float x = 0.4343f * k.a5;
    // 2·a5 − C is delta above X1; between X0 and X1 the a·(X1 − X)^m term is added to it.
    const float without_a = 2.f * k.a5 - 4.38f;
    if (x <= 0.17f) {
      EXPECT_EQ(k.delta, 0.f);
    } else if (x < 3.f) {
      EXPECT_NEAR(k.delta, without_a + 0.107f * std::pow(3.f - x, 3.39f), 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(k.delta, without_a);
    }
  }
}

TEST(Enrg0, NonParticipatingElementKeepsItsAtomicWeight) {
  Blnk blnk = copper();
  blnk.prop[1] = 1.f;
  blnk.z[1] = 8.f;
  // This first call, with oxygen taking part, stores 16 as a[1].
  constants_of(blnk);
  EXPECT_EQ(blnk.a[1], 16.f);

  // With prop2 = -1, element 2 no longer takes part: a[1] stays 16 although Z2 is now 1, and rad
  // equals the value for copper alone.
  blnk.prop[1] = -1.f;
  blnk.z[1] = 1.f;
  const Constants alone = constants_of(blnk);
  EXPECT_EQ(blnk.a[1], 16.f);
  Blnk plain = copper();
  EXPECT_EQ(alone.rad, constants_of(plain).rad);
}

TEST(ElementTable, RowsAsWritten) {
  struct Row {
    int iz;
    float eion, at;
  };
  for (const Row& r : {Row{1, 19, 1.008f}, Row{16, 179, 32.07f}, Row{17, 170, 35.46f}, Row{27, 304, 58.94f},
                       Row{28, 314, 58.69f}, Row{92, 808, 238.1f}}) {
    SCOPED_TRACE(r.iz);
    EXPECT_EQ(eion(r.iz), r.eion);
    EXPECT_EQ(at(r.iz), r.at);
  }
  // Z values 0 and 93 fall outside the 1-to-92 table.
  EXPECT_FALSE(in_element_table(0));
  EXPECT_FALSE(in_element_table(93));
}

TEST(ElementTable, ClassLimits) {
  struct Limit {
    int last, cls;
  };
  // Each pair gives the last Z of a class, so the next Z opens the next class; 88 to 92 make class
  // 7.
  for (const Limit& l : {Limit{4, 1}, Limit{9, 2}, Limit{21, 3}, Limit{38, 4}, Limit{65, 5}, Limit{87, 6}}) {
    SCOPED_TRACE(l.last);
    EXPECT_EQ(atomic_number_class(l.last), l.cls);
    EXPECT_EQ(atomic_number_class(l.last + 1), l.cls + 1);
  }
  EXPECT_EQ(atomic_number_class(1), 1);
  EXPECT_EQ(atomic_number_class(92), 7);
  // Class 4 holds Z 22 to 38, copper among them, and its C of 4.38 is the value
  // DensityEffectRegions uses.
  EXPECT_EQ(density_effect_class(4).ce, 4.38f);
  EXPECT_EQ(density_effect_class(7).cx0, 0.2f);
}

}  // namespace
}  // namespace zantor
