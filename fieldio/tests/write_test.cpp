/*
 * Tests the output formatters. Each returns exactly w characters, right-justified, or w asterisks
 * when the rounded value does not fit or is not finite. Each case table gives value, width,
 * decimals and the exact text. Together they fix the rules for ties to even on the exact binary
 * value, for negative zero and for values that round to zero losing their sign, for the leading
 * zero giving way to a sign when columns are short, and for rounding carries that add a digit.
 */
#include "fieldio/write.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
  double value;
  int w;
  int d;
  const char* expected;
};

TEST(WriteFixed, Conventions) {
  const Case cases[] = {
      {45, 5, 0, "  45."},
      {0.5, 7, 3, "  0.500"},
      {0.5, 4, 3, ".500"},
      {1234.5, 7, 3, "*******"},
      {-0.0, 5, 2, " 0.00"},
      {-0.004, 5, 2, " 0.00"},    // rounds to zero: no sign
      {-0.006, 5, 2, "-0.01"},
      {-0.5, 5, 3, "-.500"},      // the leading 0 gives way to the sign
      {-0.5, 4, 3, "****"},
      {2.5, 4, 0, "  2."},        // ties to even
      {3.5, 4, 0, "  4."},
      {0.125, 5, 2, " 0.12"},     // exact binary tie goes to the even digit
      {0.375, 5, 2, " 0.38"},
      {static_cast<float>(0.1), 12, 10, "0.1000000015"},  // the float widened, not its decimal text
      {99.96, 5, 1, "100.0"},
      {99.96, 4, 1, "****"},
      {123, 3, 0, "***"},
      {std::numeric_limits<double>::quiet_NaN(), 6, 2, "******"},
      {std::numeric_limits<double>::infinity(), 6, 2, "******"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fieldio::fixed(c.value, c.w, c.d), c.expected) << c.value << " in fixed " << c.w << "." << c.d;
}

// Exponential form is 0.ddddd followed by E and a two-digit exponent; a three-digit exponent, as
// for 1e120, drops the E and uses the sign and three digits.
TEST(WriteExp, Conventions) {
  const Case cases[] = {
      {12.345, 13, 5, "  0.12345E+02"},
      {0, 13, 5, "  0.00000E+00"},
      {-0.0, 13, 5, "  0.00000E+00"},
      {9.999996, 13, 5, "  0.10000E+02"},  // rounding carry takes the next exponent
      {0.099999996, 13, 5, "  0.10000E+00"},
      {-12.345, 13, 5, " -0.12345E+02"},
      {12.345, 11, 5, "0.12345E+02"},      // d + 6 columns: the 0 fits
      {12.345, 10, 5, ".12345E+02"},       // one column less: no 0
      {12.345, 9, 5, "*********"},
      {-12.345, 12, 5, "-0.12345E+02"},
      {-12.345, 11, 5, "-.12345E+02"},
      {-12.345, 10, 5, "**********"},
      {1.5e-30, 13, 5, "  0.15000E-29"},
      {1e120, 13, 5, "  0.10000+121"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fieldio::expo(c.value, c.w, c.d), c.expected) << c.value << " in exp " << c.w << "." << c.d;
}

TEST(WriteGeneral, Conventions) {
  // general uses fixed form with d significant digits plus four trailing blanks for magnitudes it
  // can show that way, else exponential form. For 999.6 the fixed form is chosen, but its rounding
  // to 1000. needs five of the four columns left, so asterisks fill those four and the blanks
  // stay.
  const Case cases[] = {
      {12.345, 8, 3, "12.3    "},
      {0.5, 8, 3, ".500    "},
      {0, 8, 3, "0.00    "},
      {0.05, 8, 3, ".500E-01"},
      {1234.5, 8, 3, ".123E+04"},
      {999.6, 8, 3, "****    "},
      {1.5, 8, 3, "1.50    "},
      {-1.5, 8, 3, "****    "},
      {-1.5, 9, 3, "-1.50    "},
      {100, 8, 3, "100.    "},
      {-0.05, 8, 3, "********"},
      {-0.05, 9, 3, "-.500E-01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fieldio::general(c.value, c.w, c.d), c.expected) << c.value << " in general " << c.w << "." << c.d;
}

TEST(WriteGeneralOneDigitExponent, Conventions) {
  // general1 reserves three trailing columns for a one-digit exponent, so the fixed part is
  // right-justified in w - 3 columns.
  const Case cases[] = {
      {12.345, 8, 3, " 12.3   "},
      {0, 8, 3, " 0.00   "},
      {0.05, 8, 3, "0.500E-1"},
      {1234.5, 8, 3, "0.123E+4"},
      {1234.5, 7, 3, ".123E+4"},
      {1.5e12, 8, 3, "********"},  // the exponent needs two digits
      {1.5e-12, 8, 3, "********"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fieldio::general1(c.value, c.w, c.d), c.expected) << c.value << " in general " << c.w << "." << c.d;
}

TEST(WriteInteger, RightJustifiedOrAsterisks) {
  EXPECT_EQ(fieldio::integer(7, 3), "  7");
  EXPECT_EQ(fieldio::integer(-7, 3), " -7");
  EXPECT_EQ(fieldio::integer(-70, 3), "-70");
  // The minus sign counts toward the width, so -700 needs four of the three columns.
  EXPECT_EQ(fieldio::integer(-700, 3), "***");
  EXPECT_EQ(fieldio::integer(10, 1), "*");
  EXPECT_EQ(fieldio::integer(0, 1), "0");
}

TEST(WriteText, CutOrRightJustified) {
  // Short text is padded on the left; long text is cut on the right.
  EXPECT_EQ(fieldio::text("abc", 5), "  abc");
  EXPECT_EQ(fieldio::text("abcdef", 4), "abcd");
  EXPECT_EQ(fieldio::text("", 2), "  ");
}

}  // namespace
