#pragma once
// The calculator's utility routines around the C library and curses. They sit
// in namespace zantor because random and exit would clash with the C library.
// No routine of the calculator calls them; they are entry points of zantor.

#include <cstdint>

namespace zantor {

// x = the next rand() / 2^31 in single precision: from 0 to 1, exactly 1 for
// the top integers, whose conversion to float gives 2^31.
void random(float& x);

// The value random gives for the integer n.
float unit_fraction(std::int32_t n);

// Seeds the generator behind random (srand).
void seed(const std::int32_t& n);

// n = the calendar time in seconds.
void getsecs(std::int32_t& n);

// Writes the character with code c to standard output.
void putcha(const std::int32_t& c);

// c = the next character of standard input, EOF at its end.
void getcha(std::int32_t& c);

// Ends the process with that status, flushing the standard streams.
[[noreturn]] void exit(const std::int32_t& status);

// Writes the NUL-terminated text at column, row (from 0) of the terminal
// screen and shows it at once; curses is started on the first call.
void gtext(const std::int32_t& column, const std::int32_t& row, const char* text);

}  // namespace zantor
