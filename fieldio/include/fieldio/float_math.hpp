#pragma once
// Single-precision arithmetic helpers: the functions are evaluated in double
// on float operands and rounded back to float.

#include <cmath>
#include <cstdint>
#include <limits>

namespace fmath {

inline float fsqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }
inline float flog(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
inline float flog10(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }
inline float fexp(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
inline float fpow(float x, float y) {
  return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

// A real converted to an integer: truncated toward zero, saturated at the int
// range; NaN gives 0.
inline std::int32_t to_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

}  // namespace fmath
