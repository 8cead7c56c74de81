#pragma once
// The dots of a scatter plot: per cell a number of dots in proportion to its
// content, placed by the library's own random generator so that a picture is
// the same from run to run.

#include <cstdint>
#include <vector>

#include "hplot/cell_grid.hpp"

namespace hplot {

// Multiplicative congruential generator: s <- 69069 s mod 2^32 from 12345;
// values (s >> 8) / 2^24, 0 replaced by 2^-25.
class DotRandom {
 public:
  float next();
  void reset() { state_ = kSeed; }

 private:
  static constexpr std::uint32_t kSeed = 12345;
  std::uint32_t state_ = kSeed;
};

// Dots in a cell of value w on the drawing scale, with the plot's z range
// zlo, zhi: one per whole unit above the floor while the top is at least 1
// and below 50 and so is the range; otherwise the fullest cell gets 50 and
// every cell above the floor at least 1.
int scatter_dot_count(float w, float zlo, float zhi);

struct Dot {
  float x, y;  // histogram coordinates
};

// Cells in rows (y outside), each dot at (x_i + r1 dx, y_j + r2 dy).
std::vector<Dot> scatter_dots(const CellGrid& grid, DotRandom& random);

}  // namespace hplot
