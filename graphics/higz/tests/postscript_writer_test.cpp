#include "postscript_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace higz {
namespace {

TEST(PostscriptNumbers, AtMostTheGivenDecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 2, "0"},          {12.5, 2, "12.5"},      {12.345, 2, "12.35"},  {-0.25, 2, "-0.25"},
      {-0.004, 2, "0"},     {0.05, 2, "0.05"},      {-0.05, 2, "-0.05"},   {3.999, 2, "4"},
      {841.89, 2, "841.89"}, {0.1234, 3, "0.123"},  {1.0006, 3, "1.001"},  {0.007, 3, "0.007"},
      {2.6, 0, "3"},        {-1e12, 2, "-1000000000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "0"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    append_decimal(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x") + c.text) << c.value << " with " << c.decimals;
  }
}

}  // namespace
}  // namespace higz
