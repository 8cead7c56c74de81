// Random byte sequences must never crash or hang a reader.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "fieldio/read.hpp"

namespace {

TEST(ReaderRobustness, RandomLinesNeverCrash) {
  std::mt19937 rng(20261214);
  // The alphabet mixes digits, signs, points, commas, exponent letters, the invalid letters q and
  // x, tab, carriage return and a high byte; every fourth iteration uses fully random bytes
  // instead.
  const std::string alphabet = "0123456789 +-.,eEdDqx\t\r\xff";
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
  std::uniform_int_distribution<int> any_byte(0, 255);
  for (int iteration = 0; iteration < 200000; ++iteration) {
    std::string line(static_cast<std::size_t>(length(rng)), ' ');
    for (char& c : line) c = (iteration % 4 == 0) ? static_cast<char>(any_byte(rng)) : alphabet[pick(rng)];
    fieldio::FieldReader reader(line);
    for (int field = 0; field < 6; ++field) {
      // Cycling d from 0 to 5 and interleaving integer and text reads moves the reader across the
      // line; any value real returns must be finite, so overflow must yield no value.
      if (const auto v = reader.real(13, field % 6)) {
        ASSERT_TRUE(std::isfinite(*v)) << line;
      }
      (void)reader.integer(field + 1);
      (void)reader.text(field, 4);
    }
  }
}

}  // namespace
