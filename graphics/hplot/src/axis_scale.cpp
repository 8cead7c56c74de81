/*
 * Works out the ticks and labels of linear and logarithmic axes. linear_scale splits the range by
 * the two low digits of a packed division code and rounds the step to 1, 2, 2.5 or 5 times a power
 * of ten. The next two digit pairs add finer ticks, and any of these that falls on a primary tick
 * is dropped. Only primary ticks are labelled, and a power of ten is taken out into a factor once
 * values reach 1e5. log_scale ticks each decade and its multiples. zone_divisions shares the
 * primary count of a code among zones.
 */
#include "hplot/axis_scale.hpp"

#include <cmath>
#include <cstdio>

#include "fieldio/float_math.hpp"

namespace hplot {
namespace {

constexpr double tolerance = 1e-9;  // of a step, for ticks on the axis ends
constexpr int plain_digits = 5;     // labels beyond this many digits get a factor
constexpr int many_decades = 10;    // above this, decades are labelled in steps

// The number written with as many decimals as the step needs, trailing
// zeros dropped.
std::string number_text(double value, double step) {
  // Uses the fewest decimals, up to 9, that make step times 10^decimals whole within 1e-6: a step
  // of 0.25 gives 2 and a step of 2.5 gives 1.
  int decimals = 0;
  while (decimals < 9 && std::fabs(step * std::pow(10.0, decimals) -
                                   std::round(step * std::pow(10.0, decimals))) > 1e-6) {
    ++decimals;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    // Zeros are trimmed only after a decimal point, so "100" keeps its zeros while "2.50" becomes
    // "2.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value that rounds to zero would otherwise be printed with a sign.
  if (s == "-0") s = "0";
  return s;
}

AxisLabel power_label(double value, int exponent) {
  // Decade 0 is written as "1" and decade 1 as "10" with no exponent; other decades carry their
  // exponent text in the third field.
  if (exponent == 0) return {value, "1", ""};
  if (exponent == 1) return {value, "10", ""};
  return {value, "10", std::to_string(exponent)};
}

void add_ticks(std::vector<Tick>& ticks, double low, double high, double step, int order) {
  // The smallest multiple of step not below low, with a small slack: for low 1e-10 and step 1,
  // ceil(1e-10 - 1e-9) is 0, so a tick lands at 0.
  const double first = std::ceil(low / step - tolerance) * step;
  for (double v = first; v <= high + step * tolerance; v += step) ticks.push_back({v, order});
}

}  // namespace

// Needs step > 0. For example, 3.7 gives power 1 and returns 5, while 0.023 gives power 0.01 and
// returns 0.025. The 1e-9 slack keeps a step that is already round.
double round_step(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * power >= step * (1 - 1e-9)) return m * power;
  }
  return 10 * power;
}

int zone_divisions(float code, int zones) {
  // Code 510 with 2 zones: primary 10 becomes 5, giving 505. Higher digits are kept, and the share
  // never drops below 1.
  const int value = std::abs(fmath::to_int(code));
  const int primary = value % 100;
  int shared = zones > 1 ? primary / zones : primary;
  if (shared < 1) shared = 1;
  return value - primary + shared;
}

AxisScale linear_scale(double low, double high, int divisions) {
  AxisScale scale;
  if (!(high > low)) return scale;
  // The division code packs three two-digit counts, e.g. 510 gives n1 10, n2 5, n3 0; a zero
  // primary count is treated as 1.
  const int n1 = divisions % 100 > 0 ? divisions % 100 : 1;
  const int n2 = divisions / 100 % 100;
  const int n3 = divisions / 10000 % 100;
  // Range 0..7 with code 510 gives round_step(0.7) = 1, and the secondary step is round_step(1 /
  // 5) = 0.2.
  const double step = round_step((high - low) / n1);
  double step2 = 0;
  // Finer ticks appear only when n2 > 1, and third-order ticks only below second-order ones.
  if (n2 > 1) {
    step2 = round_step(step / n2);
    add_ticks(scale.ticks, low, high, step2, 1);
    if (n3 > 1) add_ticks(scale.ticks, low, high, round_step(step2 / n3), 2);
  }
  std::vector<Tick> primary;
  add_ticks(primary, low, high, step, 0);
  // A primary tick replaces the lesser ticks at its value.
  std::erase_if(scale.ticks, [&](const Tick& t) {
    const double on_primary = std::remainder(t.value, step);
    return std::fabs(on_primary) < step * 1e-6;
  });
  // Primary ticks are appended after the lesser ones, so the tick list is not in value order.
  scale.ticks.insert(scale.ticks.end(), primary.begin(), primary.end());

  double largest = 0;
  for (const Tick& t : primary) largest = std::max(largest, std::fabs(t.value));
  int exponent = 0;
  // Primary ticks reaching 250000 give exponent 5: labels are divided by 1e5, so 250000 becomes
  // "2.5" with a step of 0.5, and the factor reads "x10^5!".
  if (largest >= std::pow(10.0, plain_digits)) exponent = static_cast<int>(std::floor(std::log10(largest)));
  const double unit = std::pow(10.0, exponent);
  for (const Tick& t : primary) scale.labels.push_back({t.value, number_text(t.value / unit, step / unit)});
  if (exponent != 0) scale.factor = "x10^" + std::to_string(exponent) + "!";
  return scale;
}

AxisScale log_scale(double low, double high) {
  AxisScale scale;
  // A nonpositive low, or a range that is empty, reversed or NaN, yields no ticks.
  if (!(low > 0) || !(high > low)) return scale;
  const double l0 = std::log10(low), l1 = std::log10(high);
  // The slack keeps a bound that is an exact power of ten from adding an extra decade at either
  // end.
  const int d0 = static_cast<int>(std::floor(l0 + tolerance));
  const int d1 = static_cast<int>(std::ceil(l1 - tolerance));
  const int decades = d1 - d0;
  // Under two decades and within 0.01..10000, every tick is labelled with plain numbers; otherwise
  // only decades get power labels.
  const bool plain = l1 - l0 < 2 && low >= 0.01 && high <= 10000;
  // For example, 25 decades give (25 + 9) / 10 = 3, so every third decade is labelled, plus the
  // last.
  const int label_every = decades > many_decades ? (decades + many_decades - 1) / many_decades : 1;
  auto inside = [&](double v) { return v >= low * (1 - 1e-9) && v <= high * (1 + 1e-9); };
  for (int d = d0; d <= d1; ++d) {
    const double decade = std::pow(10.0, d);
    if (inside(decade)) {
      scale.ticks.push_back({decade, 0});
      // The decade itself is passed as the step, so 0.01 keeps two decimals.
      if (plain) scale.labels.push_back({decade, number_text(decade, decade)});
      else if ((d - d0) % label_every == 0 || d == d1) scale.labels.push_back(power_label(decade, d));
    }
    for (int m = 2; m <= 9; ++m) {
      // Past ten decades, only the 5x tick is kept between decades.
      if (decades > many_decades && m != 5) continue;
      const double v = m * decade;
      if (!inside(v)) continue;
      scale.ticks.push_back({v, 1});
      if (plain) scale.labels.push_back({v, number_text(v, decade)});
    }
  }
  return scale;
}

}  // namespace hplot
