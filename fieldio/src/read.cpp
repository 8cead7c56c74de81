/*
 * Parses fixed-width numeric and text fields out of one line. FieldReader keeps a column cursor.
 * real and integer cut the next field with next_numeric_field, which stops early at a comma and
 * consumes it, and hand its characters to parse_real or parse_integer; text copies raw columns.
 * parse_real builds an integer mantissa and a decimal scale. When both are small it converts them
 * in one correctly rounded double operation, otherwise through strtod on the digit string, and
 * then rounds to float.
 */
#include "fieldio/read.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fieldio {
namespace {

// Powers of ten up to 10^22 are exact in double, so multiplying or dividing an exact mantissa by
// one of them rounds only once.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Integers above 2^53 are not all exact in double, which rules out the fast path.
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
// Accumulation stops once the mantissa reaches 10^17; since the check comes before multiplying,
// mantissa * 10 + 9 stays far inside uint64.
constexpr std::uint64_t kMantissaLimit = 100000000000000000;  // 10^17: one more digit still fits

// Every digit of a field's mantissa, in order.
std::string mantissa_digits(std::string_view field) {
  std::string digits;
  bool started = false;
  for (const char ch : field) {
    if (ch >= '0' && ch <= '9') {
      digits += ch;
      started = true;
    } else if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd' || ((ch == '+' || ch == '-') && started)) {
      break;
    }
  }
  return digits;
}

// digits x 10^scale correctly rounded to double, for a long or far-scaled decimal.
double slow_decimal_to_double(const std::string& digits, long scale) {
  // Writes digits and scale as text such as "125e-1" so that strtod does the correctly rounded
  // conversion; an overflow there becomes infinity and is rejected later.
  const std::string text = digits + "e" + std::to_string(scale);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::optional<float> parse_real(std::string_view field, int d) {
  const char* p = field.data();
  const char* const end = p + field.size();
  const auto skip_blanks = [&] {
    while (p < end && *p == ' ') ++p;
  };

  skip_blanks();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

  std::uint64_t mantissa = 0;
  bool exact = true;  // every significant digit fits the mantissa
  bool any_digit = false;
  bool point = false;
  long decimals = 0;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    if (digit < 10) {
      any_digit = true;
      // Digits after the point are counted even when they no longer fit the mantissa, matching the
      // full digit string the slow path uses.
      decimals += point;
      if (mantissa < kMantissaLimit) {
        mantissa = mantissa * 10 + digit;
      } else {
        exact = false;
      }
    } else if (*p == '.' && !point) {
      point = true;
    } else if (*p != ' ') {
      // Any other character, including a second point, ends the mantissa.
      break;
    }
  }

  long exponent = 0;
  if (p < end) {
    // An exponent with no mantissa digits before it, as in "E5", is unreadable.
    if (!any_digit) return std::nullopt;
    if (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd') {
      ++p;
      skip_blanks();
    } else if (*p != '+' && *p != '-') {
      return std::nullopt;
    }
    bool exponent_negative = false;
    if (p < end && (*p == '+' || *p == '-')) exponent_negative = *p++ == '-';
    bool exponent_digit = false;
    for (; p < end; ++p) {
      const unsigned digit = static_cast<unsigned>(*p - '0');
      if (digit < 10) {
        exponent_digit = true;
        // Growth is capped near 10^5 so that the exponent cannot overflow long.
        if (exponent < 100000) exponent = exponent * 10 + static_cast<long>(digit);
      } else if (*p != ' ') {
        return std::nullopt;
      }
    }
    if (!exponent_digit) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
  }
  // A zero mantissa returns a signed zero before any scaling, so "-0E99999" gives -0.0.
  if (mantissa == 0) return negative ? -0.0f : 0.0f;

  // Without a typed point, the last d digits are decimals. "   12345" with d = 5 gives scale -5,
  // that is 0.12345. "0.12345E+02" has 5 typed decimals and exponent 2, giving scale -3 and
  // 12.345.
  const long scale = exponent - (point ? decimals : d);
  double value;
  if (exact && mantissa <= kExactMantissa && scale >= -22 && scale <= 22) {
    const double m = static_cast<double>(mantissa);  // exact operands: one correctly rounded step
    value = scale < 0 ? m / kExactPowers[-scale] : m * kExactPowers[scale];
  } else {
    value = slow_decimal_to_double(mantissa_digits(field), scale);
  }
  const float result = static_cast<float>(value);
  // Only overflow is rejected; values too small for float round to zero or a subnormal.
  if (std::isinf(result)) return std::nullopt;
  return negative ? -result : result;
}

// Blanks are ignored anywhere, and a sign is accepted only before the first digit. An empty or
// blank field gives 0. The cap of 2^31 admits -2147483648 while +2147483648 fails at the final
// check.
std::optional<std::int32_t> parse_integer(std::string_view field) {
  bool negative = false;
  bool started = false;
  std::int64_t value = 0;
  for (const char ch : field) {
    if (ch == ' ') continue;
    if (!started && (ch == '+' || ch == '-')) {
      negative = ch == '-';
    } else if (ch >= '0' && ch <= '9') {
      value = value * 10 + (ch - '0');
      if (value > std::int64_t{2147483648}) return std::nullopt;
    } else {
      return std::nullopt;
    }
    started = true;
  }
  if (negative) value = -value;
  if (value > std::int64_t{2147483647}) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string_view FieldReader::next_numeric_field(int w) {
  // Past the end of the line or with a non-positive width, the cursor still moves w columns and
  // the empty field reads 0.
  if (pos_ >= line_.size() || w <= 0) {
    pos_ += static_cast<std::size_t>(w > 0 ? w : 0);
    return {};
  }
  const std::size_t start = pos_;
  const std::size_t limit = std::min(line_.size(), start + static_cast<std::size_t>(w));
  // memchr runs only when the line contains a comma at all.
  const void* comma = has_comma_ ? std::memchr(line_.data() + start, ',', limit - start) : nullptr;
  const std::size_t end = comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line_.data()) : limit;
  if (end < limit) {
    // For line "1,2" read with w = 13, the field is "1" and the next field starts at "2".
    pos_ = end + 1;  // the comma ends the field and is consumed
  } else {
    // Otherwise the cursor moves the full w columns, even when the line ends sooner.
    pos_ = start + static_cast<std::size_t>(w);
  }
  return line_.substr(start, end - start);
}

std::optional<float> FieldReader::real(int w, int d) { return parse_real(next_numeric_field(w), d); }

std::optional<std::int32_t> FieldReader::integer(int w) { return parse_integer(next_numeric_field(w)); }

std::string FieldReader::text(int w, int n) {
  // Columns past the end of the line stay blank.
  std::string columns(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
  for (std::size_t k = 0; k < columns.size() && pos_ + k < line_.size(); ++k) columns[k] = line_[pos_ + k];
  skip(w);
  // With w = 5, n = 3 and "abcde", the result is "cde"; with w = 2, n = 4 and "ab", it is "ab  ".
  if (w >= n) return columns.substr(columns.size() - static_cast<std::size_t>(n));
  return columns + std::string(static_cast<std::size_t>(n - w), ' ');
}

}  // namespace fieldio
