#pragma once
// Reading fixed-width fields from one line of text.
//
// A numeric field is the next w columns, or fewer when a comma (consumed) or
// the end of the line comes first. Blanks are ignored anywhere; a field of
// blanks, or one past the end of the line, reads 0. Any other stray character
// makes the field unreadable (std::nullopt), as does a value that does not fit
// its type (a real beyond the float range, an integer beyond 32 bits).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fieldio {

class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : line_(line), has_comma_(line.find(',') != line.npos) {}
  explicit FieldReader(const char* line) : FieldReader(std::string_view(line)) {}
  // The reader keeps a view of its line: a temporary would dangle.
  explicit FieldReader(std::string&&) = delete;

  // fixed w.d, exp w.d and general w.d alike: without a typed point the last
  // d digits are decimals; the exponent is E, e, D or d with an optionally
  // signed integer, or a sign directly followed by the integer. The decimal
  // text is rounded to double, then to float.
  std::optional<float> real(int w, int d);

  // int w: an optional sign and digits.
  std::optional<std::int32_t> integer(int w);

  // text w into a text of n characters: the last n of the w columns when w is
  // n or more, else the w columns followed by blanks. A comma is an ordinary
  // character here and columns past the end of the line are blanks.
  std::string text(int w, int n);

  // Moves past n columns without reading them.
  void skip(int n) { pos_ += static_cast<std::size_t>(n > 0 ? n : 0); }

  // Column (1-based) where the next field starts.
  std::size_t column() const { return pos_ + 1; }

 private:
  std::string_view next_numeric_field(int w);

  std::string_view line_;
  bool has_comma_;
  std::size_t pos_ = 0;
};

// Parses the characters of one real field (see FieldReader::real).
std::optional<float> parse_real(std::string_view field, int d);

// Parses the characters of one integer field (see FieldReader::integer).
std::optional<std::int32_t> parse_integer(std::string_view field);

}  // namespace fieldio
