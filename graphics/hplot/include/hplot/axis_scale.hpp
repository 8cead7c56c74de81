#pragma once
// Where an axis gets its ticks and numbers. Linear axes take "round" steps
// (1, 2, 2.5 or 5 times a power of ten) from the division code
// N1 + 100 N2 + 10000 N3 (at most N1 primary intervals, N2 secondary per
// primary, N3 third-order per secondary); logarithmic axes tick the decades
// and the 2..9 multiples between them.

#include <string>
#include <vector>

namespace hplot {

struct Tick {
  double value;
  int order;  // 0 primary, 1 secondary, 2 third order
};

struct AxisLabel {
  double value;
  std::string text;
  std::string exponent = {};  // of a power of ten "10", written raised after it
};

struct AxisScale {
  std::vector<Tick> ticks;
  std::vector<AxisLabel> labels;
  std::string factor;  // common factor written at the axis end, e.g. "x10^5!"
};

AxisScale linear_scale(double low, double high, int divisions);
AxisScale log_scale(double low, double high);

// The division code of NDVX/NDVY with its primary count shared among `zones`
// zones (never below 1 primary interval).
int zone_divisions(float code, int zones);

// The smallest of 1, 2, 2.5, 5 times a power of ten that is at least `step`.
double round_step(double step);

}  // namespace hplot
