#include "fieldio/read.hpp"

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace fieldio {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string without_blanks(std::string_view field) {
  std::string s;
  s.reserve(field.size());
  for (char c : field)
    if (c != ' ') s += c;
  return s;
}

// Reads an optionally signed run of digits from s at i into a saturated exponent.
bool read_exponent(const std::string& s, std::size_t i, long& exponent) {
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size()) return false;
  long value = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return false;
    if (value < 100000) value = value * 10 + (s[i] - '0');
  }
  exponent = negative ? -value : value;
  return true;
}

}  // namespace

std::optional<float> parse_real(std::string_view field, int d) {
  const std::string s = without_blanks(field);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::string digits;
  bool point = false;
  long decimals = 0;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      digits += s[i];
      if (point) ++decimals;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }

  long exponent = 0;
  if (i < s.size()) {
    const char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++i;
    else if (c != '+' && c != '-') return std::nullopt;
    if (digits.empty() || !read_exponent(s, i, exponent)) return std::nullopt;
  }
  if (digits.empty()) return negative ? -0.0f : 0.0f;

  const long scale = exponent - (point ? decimals : d);
  const std::string decimal = digits + "e" + std::to_string(scale);
  const double value = std::strtod(decimal.c_str(), nullptr);
  const float result = static_cast<float>(value);
  if (std::isinf(result)) return std::nullopt;
  return negative ? -result : result;
}

std::optional<std::int32_t> parse_integer(std::string_view field) {
  const std::string s = without_blanks(field);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::int64_t{2147483647}) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string_view FieldReader::next_numeric_field(int w) {
  if (pos_ >= line_.size() || w <= 0) {
    pos_ += static_cast<std::size_t>(w > 0 ? w : 0);
    return {};
  }
  const std::size_t start = pos_;
  const std::size_t limit = std::min(line_.size(), start + static_cast<std::size_t>(w));
  std::size_t end = start;
  while (end < limit && line_[end] != ',') ++end;
  if (end < limit) {
    pos_ = end + 1;  // the comma ends the field and is consumed
  } else {
    pos_ = start + static_cast<std::size_t>(w);
  }
  return line_.substr(start, end - start);
}

std::optional<float> FieldReader::real(int w, int d) { return parse_real(next_numeric_field(w), d); }

std::optional<std::int32_t> FieldReader::integer(int w) { return parse_integer(next_numeric_field(w)); }

std::string FieldReader::text(int w, int n) {
  std::string columns(static_cast<std::size_t>(w > 0 ? w : 0), ' ');
  for (std::size_t k = 0; k < columns.size() && pos_ + k < line_.size(); ++k) columns[k] = line_[pos_ + k];
  skip(w);
  if (w >= n) return columns.substr(columns.size() - static_cast<std::size_t>(n));
  return columns + std::string(static_cast<std::size_t>(n - w), ' ');
}

}  // namespace fieldio
