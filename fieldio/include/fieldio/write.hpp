#pragma once
// Writing numbers and texts into fixed-width fields.
//
// Every real is taken as a double (a float widens exactly) and rounded to the
// written digits, ties to even. A text that does not fit fills its field with
// asterisks; non-finite values never fit.

#include <cstdint>
#include <string>
#include <string_view>

namespace fieldio {

// fixed w.d: the decimal point always written, the 0 before it dropped only
// when that is what makes the text fit.
std::string fixed(double value, int w, int d);

// exp w.d: [-][0].ddddE+xx with the mantissa in [0.1, 1).
std::string expo(double value, int w, int d);

// general w.d: fixed form followed by four blanks for 0 and for magnitudes in
// [0.1, 10^d), exp form otherwise; the form is chosen from the unrounded value.
std::string general(double value, int w, int d);

// general w.d with a one-digit exponent: three trailing blanks after the fixed
// form, one exponent digit in the exp form.
std::string general1(double value, int w, int d);

// int w.
std::string integer(std::int64_t value, int w);

// text w: the first w characters, or the text right-justified after blanks.
std::string text(std::string_view value, int w);

}  // namespace fieldio
