/*
 * Formats reals, integers and texts into fixed-width fields. Digits come from std::to_chars in
 * fixed or scientific mode with a given precision, and the helpers rearrange them. exponent_form
 * turns d.ddde±x into 0.dddd with the exponent raised by one. general_form chooses fixed or
 * exponent form by magnitude and pads with blanks where the exponent would go. justified
 * right-aligns sign and body, or gives asterisks when they do not fit.
 */
#include "fieldio/write.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fieldio {
namespace {

// Large enough for any double in fixed notation with the decimals asked of a field.
constexpr int kMaxDecimals = 60;
// The largest double has 309 integer digits; with the point and 60 decimals that makes 370
// characters, under 384.
constexpr std::size_t kBuffer = 384;

std::string asterisks(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

// Right-justifies sign + body in w columns, or asterisks when it does not fit.
std::string justified(std::string_view sign, std::string_view body, int w) {
  const std::size_t length = sign.size() + body.size();
  // A negative width yields an empty string, since asterisks clamps the count to 0.
  if (w < 0 || length > static_cast<std::size_t>(w)) return asterisks(w);
  std::string field(static_cast<std::size_t>(w), ' ');
  char* tail = field.data() + (static_cast<std::size_t>(w) - length);
  std::memcpy(tail, sign.data(), sign.size());
  std::memcpy(tail + sign.size(), body.data(), body.size());
  return field;
}

// A minus sign is written only when a shown digit is nonzero, so -0.0001 in fixed 6.2 gives "
// 0.00".
bool has_nonzero_digit(std::string_view s) { return s.find_first_of("123456789") != std::string_view::npos; }

std::string exponent_form(double value, int w, int d, int exp_digits) {
  // At least one significant digit is required.
  if (!std::isfinite(value) || d < 1 || d > kMaxDecimals || w < 1) return asterisks(w);
  const double magnitude = std::fabs(value);
  // body: 0.dddd followed by the exponent
  char body[kMaxDecimals + 8] = {'0', '.'};
  int n = 2;
  int exponent = 0;
  if (magnitude == 0.0) {
    std::fill(body + n, body + n + d, '0');
    n += d;
  } else {
    // d.ddde±x: the d significant digits, then the exponent of the leading digit.
    char buf[kBuffer];
    // A precision of d - 1 yields d significant digits. For 12.345 with d = 5, the digits are
    // "1.2345e+01", and the body becomes 0.12345 with exponent 2.
    const auto [end, ec] = std::to_chars(buf, buf + kBuffer, magnitude, std::chars_format::scientific, d - 1);
    if (ec != std::errc()) return asterisks(w);
    const char* p = buf;
    for (; *p != 'e'; ++p)
      if (*p != '.') body[n++] = *p;
    const bool negative = *++p == '-';
    int leading = 0;
    for (++p; p < end; ++p) leading = leading * 10 + (*p - '0');
    // 0.dddd is one tenth of d.ddd, so the exponent goes up by one.
    exponent = (negative ? -leading : leading) + 1;
  }
  const int abs_exp = std::abs(exponent);
  const char exp_sign = exponent < 0 ? '-' : '+';
  // With a one-digit exponent, only magnitudes 0 to 9 fit; anything else gives asterisks.
  if (exp_digits == 1 && abs_exp <= 9) {
    body[n++] = 'E';
    body[n++] = exp_sign;
    body[n++] = static_cast<char>('0' + abs_exp);
  } else if (exp_digits == 2 && abs_exp <= 99) {
    body[n++] = 'E';
    body[n++] = exp_sign;
    body[n++] = static_cast<char>('0' + abs_exp / 10);
    body[n++] = static_cast<char>('0' + abs_exp % 10);
  } else if (exp_digits == 2 && abs_exp <= 999) {  // three exponent digits take the letter's place
    body[n++] = exp_sign;
    body[n++] = static_cast<char>('0' + abs_exp / 100);
    body[n++] = static_cast<char>('0' + abs_exp / 10 % 10);
    body[n++] = static_cast<char>('0' + abs_exp % 10);
  } else {
    return asterisks(w);
  }
  const std::string_view text(body, static_cast<std::size_t>(n));
  // Positions 2 to d+1 hold the mantissa digits; they are all zero only for a zero value, so -0.0
  // gets no sign.
  const std::string_view sign = (value < 0 && has_nonzero_digit(text.substr(2, static_cast<std::size_t>(d)))) ? "-" : "";
  if (sign.size() + text.size() <= static_cast<std::size_t>(w)) return justified(sign, text, w);
  // With w = 10, "0.12345E+02" is one column too long and becomes ".12345E+02"; anything longer
  // still turns into asterisks.
  return justified(sign, text.substr(1), w);  // no column for the 0 before the point
}

std::string general_form(double value, int w, int d, int exp_digits) {
  if (!std::isfinite(value)) return asterisks(w);
  // The blanks stand where "E+xx" would be: 4 for two exponent digits, 3 for one.
  const int trailing = exp_digits + 2;
  const double m = std::fabs(value);
  int decimals = -1;
  if (m == 0.0) {
    decimals = d - 1;
  } else if (m >= 0.1 && m < std::pow(10.0, d)) {
    int i = 0;
    // Counts the integer digits: for 12.3 the loop stops at 100 with i = 2. general(12.3, 13, 5)
    // therefore writes fixed(12.3, 9, 3) = "   12.300" followed by four blanks.
    for (double power = 1.0; m >= power; power *= 10.0) ++i;
    decimals = d - i;
  }
  // A decimals value of -1 means the magnitude lies outside the fixed range.
  if (decimals < 0) return exponent_form(value, w, d, exp_digits);
  std::string field = fixed(value, w - trailing, decimals);
  field.append(static_cast<std::size_t>(trailing), ' ');
  return field;
}

}  // namespace

std::string fixed(double value, int w, int d) {
  if (!std::isfinite(value) || d < 0 || d > kMaxDecimals || w < 1) return asterisks(w);
  char buf[kBuffer];
  // The buffer's last byte is held back for the point appended when d is 0.
  const auto [end, ec] = std::to_chars(buf, buf + kBuffer - 1, std::fabs(value), std::chars_format::fixed, d);
  if (ec != std::errc()) return asterisks(w);
  char* last = end;
  // The point is written even with no decimals: 12.6 in fixed 4.0 gives " 13.".
  if (d == 0) *last++ = '.';
  std::string_view body(buf, static_cast<std::size_t>(last - buf));
  const std::string_view sign = (value < 0 && has_nonzero_digit(body)) ? "-" : "";
  // The leading 0 is dropped only when it is exactly one column too many: fixed(0.5, 3, 2) gives
  // ".50".
  if (sign.size() + body.size() == static_cast<std::size_t>(w) + 1 && body.size() > 1 && body[0] == '0' && body[1] == '.')
    body.remove_prefix(1);
  return justified(sign, body, w);
}

std::string expo(double value, int w, int d) { return exponent_form(value, w, d, 2); }

std::string general(double value, int w, int d) { return general_form(value, w, d, 2); }

std::string general1(double value, int w, int d) { return general_form(value, w, d, 1); }

// The 20 characters of the most negative int64 fit the 24-byte buffer; a value wider than w gives
// asterisks through justified.
std::string integer(std::int64_t value, int w) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return justified("", std::string_view(buf, static_cast<std::size_t>(end - buf)), w);
}

std::string text(std::string_view value, int w) {
  if (w <= 0) return {};
  // An overlong text is cut to its first w characters rather than turned into asterisks.
  if (value.size() >= static_cast<std::size_t>(w)) return std::string(value.substr(0, static_cast<std::size_t>(w)));
  return justified("", value, w);
}

}  // namespace fieldio
