/*
 * Checks fmath's float helpers. to_int must truncate toward zero, saturate far beyond the 32-bit
 * range and map NaN to 0. The math functions must compute in double before rounding to float.
 */
#include "fieldio/float_math.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FloatMath, ToIntTruncatesAndSaturates) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  const Case cases[] = {
      {2.9, 2}, {-2.9, -2}, {0.0, 0}, {1e20, 2147483647}, {-1e20, -2147483647 - 1},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fmath::to_int(c.value), c.expected) << c.value;
}

TEST(FloatMath, EvaluatedInDoubleAndRoundedBack) {
  const float x = 2.0f;
  EXPECT_EQ(fmath::fsqrt(x), static_cast<float>(std::sqrt(2.0)));
  EXPECT_EQ(fmath::flog10(1000.0f), 3.0f);
  EXPECT_EQ(fmath::fpow(0.3f, 2.0f), static_cast<float>(static_cast<double>(0.3f) * static_cast<double>(0.3f)));
}

}  // namespace
