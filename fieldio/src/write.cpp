#include "fieldio/write.hpp"

#include <cmath>
#include <cstdio>

namespace fieldio {
namespace {

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string right_justified(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return asterisks(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

bool has_nonzero_digit(const std::string& s) {
  return s.find_first_of("123456789") != std::string::npos;
}

// Writes |value| with d decimals, correctly rounded (ties to even on the exact binary value).
std::string fixed_magnitude(double magnitude, int d) {
  const int n = std::snprintf(nullptr, 0, "%.*f", d, magnitude);
  std::string s(static_cast<std::size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, "%.*f", d, magnitude);
  if (d == 0) s += '.';
  return s;
}

// The exponent form with `exp_digits` exponent digits (1 or 2).
std::string exponent_form(double value, int w, int d, int exp_digits) {
  if (!std::isfinite(value) || d < 1 || w < 1) return asterisks(w);
  const double magnitude = std::fabs(value);
  std::string digits;
  int exponent = 0;
  if (magnitude == 0.0) {
    digits.assign(static_cast<std::size_t>(d), '0');
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, magnitude);
    const std::string s(buf);
    const std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
      if (s[i] != '.') digits += s[i];
    exponent = std::stoi(s.substr(e + 1)) + 1;
  }
  const int limit = exp_digits == 1 ? 9 : 99;
  const int abs_exp = std::abs(exponent);
  std::string exp_text;
  if (abs_exp <= limit) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "E%c%0*d", exponent < 0 ? '-' : '+', exp_digits, abs_exp);
    exp_text = buf;
  } else if (exp_digits == 2 && abs_exp <= 999) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%c%03d", exponent < 0 ? '-' : '+', abs_exp);
    exp_text = buf;
  } else {
    return asterisks(w);
  }
  const std::string sign = (value < 0 && has_nonzero_digit(digits)) ? "-" : "";
  const std::string body = "." + digits + exp_text;
  const std::string with_zero = sign + "0" + body;
  if (static_cast<int>(with_zero.size()) <= w) return right_justified(with_zero, w);
  return right_justified(sign + body, w);
}

std::string general_form(double value, int w, int d, int exp_digits) {
  const int trailing = exp_digits + 2;
  const std::string blanks(static_cast<std::size_t>(trailing), ' ');
  if (!std::isfinite(value)) return asterisks(w);
  const double m = std::fabs(value);
  if (m == 0.0) return fixed(value, w - trailing, d - 1) + blanks;
  if (m >= 0.1 && m < std::pow(10.0, d)) {
    int i = 0;
    if (m >= 1.0) {
      i = 1;
      while (m >= std::pow(10.0, i)) ++i;
    }
    return fixed(value, w - trailing, d - i) + blanks;
  }
  return exponent_form(value, w, d, exp_digits);
}

}  // namespace

std::string fixed(double value, int w, int d) {
  if (!std::isfinite(value) || d < 0 || w < 1) return asterisks(w);
  std::string s = fixed_magnitude(std::fabs(value), d);
  const std::string sign = (value < 0 && has_nonzero_digit(s)) ? "-" : "";
  if (static_cast<int>(sign.size() + s.size()) == w + 1 && s.size() > 1 && s[0] == '0' && s[1] == '.')
    s.erase(0, 1);
  return right_justified(sign + s, w);
}

std::string expo(double value, int w, int d) { return exponent_form(value, w, d, 2); }

std::string general(double value, int w, int d) { return general_form(value, w, d, 2); }

std::string general1(double value, int w, int d) { return general_form(value, w, d, 1); }

std::string integer(std::int64_t value, int w) { return right_justified(std::to_string(value), w); }

std::string text(std::string_view value, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(value.size()) >= w) return std::string(value.substr(0, static_cast<std::size_t>(w)));
  return std::string(static_cast<std::size_t>(w) - value.size(), ' ') + std::string(value);
}

}  // namespace fieldio
