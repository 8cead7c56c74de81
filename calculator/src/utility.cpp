/*
 * Wraps C library calls for random numbers, time, character input and output, and process exit
 * under the calculator's own names. random maps rand() onto a fraction by dividing by 2^31, and
 * seed feeds srand for it.
 */
#include "utility.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zantor {

namespace {
// 2^31 is exactly representable as a float.
constexpr float kTwoTo31 = 2147483648.f;
}

float unit_fraction(std::int32_t n) { return static_cast<float>(n) / kTwoTo31; }

void random(float& x) { x = unit_fraction(std::rand()); }

void seed(const std::int32_t& n) { std::srand(static_cast<unsigned>(n)); }

void getsecs(std::int32_t& n) { n = static_cast<std::int32_t>(std::time(nullptr)); }

void putcha(const std::int32_t& c) { std::putchar(c); }

void getcha(std::int32_t& c) { c = std::getchar(); }

void exit(const std::int32_t& status) { std::exit(status); }

}  // namespace zantor
