#include "hplot/scatter_dots.hpp"

#include "fieldio/float_math.hpp"

namespace hplot {

float DotRandom::next() {
  state_ = state_ * 69069u;
  const std::uint32_t high = state_ >> 8;
  if (high == 0) return 1.0f / 33554432.0f;  // 2^-25
  return static_cast<float>(high) / 16777216.0f;  // 2^24
}

int scatter_dot_count(float w, float zlo, float zhi) {
  const float above = w - zlo;
  if (above <= 0.0f) return 0;
  // One dot per count for small counts; a range of 50 or more (which a
  // negative lowest cell can give below a maximum under 50) is scaled too.
  const float range = zhi - zlo;
  if (zhi >= 50.0f || zhi < 1.0f || range >= 50.0f) {
    const float per_unit = 49.0f / range;
    return fmath::to_int(above * per_unit) + 1;
  }
  return fmath::to_int(above);
}

std::vector<Dot> scatter_dots(const CellGrid& grid, DotRandom& random) {
  std::vector<Dot> dots;
  const float dx = (grid.xhi - grid.xlo) / static_cast<float>(grid.nx);
  const float dy = (grid.yhi - grid.ylo) / static_cast<float>(grid.ny);
  // Cell origins step on by one cell width at a time, a running sum.
  float y = grid.ylo;
  for (int j = 0; j < grid.ny; ++j, y = y + dy) {
    float x = grid.xlo;
    for (int i = 0; i < grid.nx; ++i, x = x + dx) {
      const int n = scatter_dot_count(grid.at(i, j), grid.zlo, grid.zhi);
      for (int k = 0; k < n; ++k) {
        const float r1 = random.next();
        const float r2 = random.next();
        dots.push_back({r1 * dx + x, r2 * dy + y});
      }
    }
  }
  return dots;
}

}  // namespace hplot
