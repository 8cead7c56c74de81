// The utility routines around the C library's random numbers and exit.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "utility.hpp"

namespace zantor {
namespace {

// 2^30 maps to 0.5, so the value is n / 2^31 rounded to float. 2147483584 is 2^31 - 64, exactly
// halfway between 1 - 2^-24 and 1, and rounds up to 1.0. 2147483520 gives 1 - 2^-24 exactly.
TEST(Random, FractionOfTheIntegerInSinglePrecision) {
  struct Case {
    std::int32_t n;
    float x;
  };
  for (const Case& c : {Case{0, 0.f}, Case{1073741824, 0.5f}, Case{2147483520, 0.99999994f},
                        Case{2147483584, 1.f}, Case{2147483647, 1.f}}) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(unit_fraction(c.n), c.x);
  }
}

// Reseeds first, so every call with the same seed yields the same sequence.
std::vector<float> draws(std::int32_t n, int count) {
  seed(n);
  std::vector<float> values(static_cast<std::size_t>(count));
  for (float& x : values) random(x);
  return values;
}

TEST(Random, BetweenZeroAndOneAndRepeatableBySeed) {
  const std::vector<float> first = draws(12345, 10000);
  for (float x : first) {
    ASSERT_GE(x, 0.f);
    ASSERT_LE(x, 1.f);
  }
  EXPECT_EQ(draws(12345, 10000), first);
  // A different seed must give a different sequence.
  EXPECT_NE(draws(54321, 10000), first);
}

TEST(Exit, EndsTheProcessWithTheStatus) {
  EXPECT_EXIT(zantor::exit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace zantor
