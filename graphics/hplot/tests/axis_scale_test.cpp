/*
 * Checks the axis scale builder: linear labels, secondary tick steps and the shared factor, the
 * empty range, log decades with exponents, and how zones share the primary divisions.
 */
#include "hplot/axis_scale.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace hplot {
namespace {

std::vector<std::string> texts(const AxisScale& s) {
  std::vector<std::string> t;
  // Label and exponent joined with a caret compare as one string, such as "10^-2".
  for (const auto& l : s.labels) t.push_back(l.exponent.empty() ? l.text : l.text + "^" + l.exponent);
  return t;
}

// Values of the ticks of one order, sorted so that neighbouring entries give the step.
std::vector<double> ticks_of_order(const AxisScale& s, int order) {
  std::vector<double> v;
  for (const auto& t : s.ticks) {
    if (t.order == order) v.push_back(t.value);
  }
  std::sort(v.begin(), v.end());
  return v;
}

TEST(LinearScale, RoundStepsAndLabels) {
  struct Case {
    double low, high;
    int divisions;
    std::vector<std::string> labels;
    double secondary_step;
    std::string factor;
  };
  const Case cases[] = {
      {-5, 5, 505, {"-4", "-2", "0", "2", "4"}, 0.5, ""},
      {0, 1000 / 0.9, 505, {"0", "250", "500", "750", "1000"}, 50, ""},
      {0, 1, 510, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, 0.02, ""},
      {-3, 3, 505, {"-2", "0", "2"}, 0.5, ""},
      {0, 3e5, 503, {"0", "1", "2", "3"}, 2e4, "x10^5!"},
  };
  for (const Case& c : cases) {
    const AxisScale s = linear_scale(c.low, c.high, c.divisions);
    EXPECT_EQ(texts(s), c.labels) << c.low << ".." << c.high;
    const auto secondary = ticks_of_order(s, 1);
    ASSERT_GE(secondary.size(), 2u);
    // Only the first two secondary ticks are compared, so the step is checked once per case.
    EXPECT_NEAR(secondary[1] - secondary[0], c.secondary_step, 1e-9) << c.low << ".." << c.high;
    EXPECT_EQ(s.factor, c.factor);
  }
}

TEST(LinearScale, EmptyRangeHasNoTicks) {
  EXPECT_TRUE(linear_scale(1, 1, 510).ticks.empty());
}

TEST(LogScale, DecadesWithRaisedExponents) {
  const AxisScale s = log_scale(0.003, 2000);
  EXPECT_EQ(texts(s), (std::vector<std::string>{"10^-2", "10^-1", "1", "10", "10^2", "10^3"}));
  EXPECT_EQ(ticks_of_order(s, 0).size(), 6u);
  // 2..9 within each decade, from 0.003 up to 2000.
  EXPECT_EQ(ticks_of_order(s, 1).size(), 7u + 8 * 5 + 1);
}

TEST(LogScale, NarrowRangeGetsPlainNumbers) {
  const AxisScale s = log_scale(1, 30);
  EXPECT_EQ(texts(s), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                "10", "20", "30"}));
}

// In these cases the last two digits (10) are divided by the zone count with at least 1 left: 5
// for two zones and 1 for twenty.
TEST(ZoneDivisions, PrimaryCountIsShared) {
  EXPECT_EQ(zone_divisions(10510, 1), 10510);
  EXPECT_EQ(zone_divisions(10510, 2), 10505);
  EXPECT_EQ(zone_divisions(10510, 20), 10501);
}

}  // namespace
}  // namespace hplot
