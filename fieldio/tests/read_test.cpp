/*
 * Tests FieldReader's column-based parsing of real, integer and text fields. Each test builds a
 * reader over one line and reads fields in sequence, so each call starts where the previous one
 * stopped. The expected values pin down the fixed-width rules: an implied decimal point d digits
 * from the right, blanks ignored inside a field, short or missing input read as zero, a comma
 * ending a field early, and malformed text or overflow yielding an empty optional.
 */
#include "fieldio/read.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fieldio::FieldReader;

// One line read over and over with the same w and d; the length of expected sets how many fields
// are read.
struct RealCase {
  const char* line;
  int w;
  int d;
  std::vector<std::optional<float>> expected;  // one per field read
};

TEST(ReadReal, Conventions) {
  const RealCase cases[] = {
      {"12345", 13, 5, {0.12345f}},             // exp 13.5 without a point
      {"12345", 13, 3, {12.345f}},              // fixed 13.3 without a point
      {"20,28", 6, 2, {0.20f, 0.28f}},
      {"20.,28.", 6, 2, {20.0f, 28.0f}},
      {"1.,31.,-1.", 10, 1, {1.0f, 31.0f, -1.0f}},
      {"1.5E3", 10, 1, {1500.0f}},
      {"1.5e3", 10, 1, {1500.0f}},
      {"1.5D3", 10, 1, {1500.0f}},
      {"1.5d3", 10, 1, {1500.0f}},
      {"1.5+3", 10, 1, {1500.0f}},
      {"1.5-3", 10, 1, {0.0015f}},
      {"15E3", 10, 1, {1500.0f}},               // implied decimal with an exponent
      {" 1 2. 5 ", 10, 1, {12.5f}},             // blanks inside digits
      {"29", 10, 1, {2.9f}},
      {"29.", 10, 1, {29.0f}},
      {"", 10, 1, {0.0f, 0.0f, 0.0f}},          // a short line reads 0
      {"       1.5", 10, 1, {1.5f, 0.0f}},
      {"         12", 10, 1, {0.1f, 0.2f}},     // a value across columns 10 and 11 is split
      {"-", 10, 1, {0.0f}},
      {"q", 10, 1, {std::nullopt}},
      {"1.5x", 10, 1, {std::nullopt}},
      {"1.5E", 10, 1, {std::nullopt}},
      {"1.5E+", 10, 1, {std::nullopt}},
      {"E5", 10, 1, {std::nullopt}},
      {"1.2.3", 10, 1, {std::nullopt}},
      {"1e99", 10, 1, {std::nullopt}},          // beyond the float range
      {"1e-99", 10, 1, {0.0f}},
      {"0.9382796", 10, 1, {0.9382796f}},
      {"-  1 . 5", 10, 1, {-1.5f}},
      {"1.5 E - 3", 10, 1, {0.0015f}},
      {"12345678901234567890123", 30, 0, {1.2345679e22f}},   // beyond the exact fast path
      {"0.000000000000000000000000123e26", 40, 0, {12.3f}},
      {"000000000000000000000000000001", 30, 0, {1.0f}},
      {"3.4028235e38", 13, 5, {3.4028235e38f}},
  };
  for (const auto& c : cases) {
    FieldReader reader(c.line);
    for (const auto& expected : c.expected) {
      const auto got = reader.real(c.w, c.d);
      // ASSERT stops the case when presence differs, so the dereference of got below only runs
      // when both hold a value.
      ASSERT_EQ(got.has_value(), expected.has_value()) << '"' << c.line << '"';
      if (expected) {
        // The float must match exactly, not just nearly: "12345" with d = 3 must give the float
        // nearest 12.345.
        EXPECT_EQ(*got, *expected) << '"' << c.line << '"';
      }
    }
  }
}

TEST(ReadReal, DecimalTextIsRoundedToDoubleThenFloat) {
  // 1.00000005960464477539062500001 rounds directly to float 1.0000001 but
  // through double to the tie 1 + 2^-24, which goes to even: 1.0.
  FieldReader reader("1.00000005960464477539062500001");
  // The width exceeds the line, so the whole text is one field, rounded first to double and then
  // to float.
  EXPECT_EQ(*reader.real(40, 0), 1.0f);
}

TEST(ReadReal, CommaInFieldIsConsumedAndNextFieldStartsAfterIt) {
  FieldReader reader("1,2345678901");
  EXPECT_EQ(*reader.real(10, 1), 0.1f);
  // "1" and the comma are consumed, so the next unread character, counted from 1, is the '2' in
  // column 3.
  EXPECT_EQ(reader.column(), 3u);
  // The second field takes the ten characters after the comma, with no point and d = 0.
  EXPECT_EQ(*reader.real(10, 0), 2345678901.0f);
}

TEST(ReadInteger, Rules) {
  struct Case {
    const char* line;
    int w;
    std::vector<std::optional<std::int32_t>> expected;
  };
  // With w = 2, "10 20 30" splits as "10", " 2" and "0 ", giving 10, 2 and 0; blanks are not
  // separators. A point ("1.") or a value past the int32 range gives no value.
  const Case cases[] = {
      {"34", 2, {34, 0}},
      {"10 20 30", 2, {10, 2, 0}},
      {" 3 4", 2, {3, 4}},
      {"-7", 2, {-7}},
      {"1,2", 2, {1, 2}},
      {"", 2, {0}},
      {"+", 2, {0}},
      {"ab", 2, {std::nullopt}},
      {"1.", 2, {std::nullopt}},
      {"2147483647", 10, {2147483647}},
      {"-2147483648", 11, {-2147483647 - 1}},
      {"2147483648", 10, {std::nullopt}},
  };
  for (const auto& c : cases) {
    FieldReader reader(c.line);
    for (const auto& expected : c.expected) EXPECT_EQ(reader.integer(c.w), expected) << '"' << c.line << '"';
  }
}

TEST(ReadText, LastColumnsOrPadded) {
  FieldReader reader("abcdef,h");
  // text(w, n) reads w columns; when n < w it keeps the last n, so "abcdef" gives "cdef".
  EXPECT_EQ(reader.text(6, 4), "cdef");
  EXPECT_EQ(reader.text(2, 1), "h");      // a comma is an ordinary character
  EXPECT_EQ(reader.text(3, 5), "     ");  // past the end of the line: blanks
  FieldReader short_line("ab");
  // When n exceeds w the field is padded with blanks on the right: the two available characters
  // become "ab" plus four blanks.
  EXPECT_EQ(short_line.text(4, 6), "ab    ");
}

}  // namespace
