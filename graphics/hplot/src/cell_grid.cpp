#include "hplot/cell_grid.hpp"

#include <algorithm>
#include <cmath>

#include "fieldio/float_math.hpp"

namespace hplot {
namespace {

// Widens an empty range so that bands and levels stay defined.
void widen_flat(float& lo, float& hi) {
  if (hi > lo) return;
  const float margin = lo == 0.0f ? 0.1f : 0.1f * std::fabs(lo);
  lo = lo - margin;
  hi = hi + margin;
}

}  // namespace

CellGridResult make_cell_grid(int nx, int ny, float xlo, float xhi, float ylo, float yhi,
                              const std::vector<float>& contents, bool logz) {
  CellGrid grid;
  grid.nx = nx;
  grid.ny = ny;
  grid.xlo = xlo;
  grid.xhi = xhi;
  grid.ylo = ylo;
  grid.yhi = yhi;
  grid.logz = logz;
  grid.z = contents;
  if (!std::all_of(contents.begin(), contents.end(), [](float v) { return std::isfinite(v); }))
    return {std::nullopt, "Contents out of range"};
  const auto [min_it, max_it] = std::minmax_element(contents.begin(), contents.end());
  float lo = *min_it;
  float hi = *max_it;
  if (!std::isfinite(hi - lo)) return {std::nullopt, "Contents out of range"};
  if (logz) {
    if (hi <= 0.0f) return {std::nullopt, "Negative logarithmic axis"};
    float smallest_positive = hi;
    for (float v : contents)
      if (v > 0.0f) smallest_positive = std::min(smallest_positive, v);
    lo = smallest_positive;
    for (float& v : grid.z) v = fmath::flog10(std::max(v, lo));
    lo = fmath::flog10(lo);
    hi = fmath::flog10(hi);
  }
  widen_flat(lo, hi);
  grid.zlo = lo;
  grid.zhi = hi;
  return {std::move(grid), {}};
}

CellGridResult cell_grid_of(const hbook::Histogram& histogram, bool logz) {
  const hbook::Axis& x = histogram.x();
  const hbook::Axis& y = histogram.y();
  std::vector<float> cells;
  cells.reserve(static_cast<std::size_t>(x.bins) * static_cast<std::size_t>(y.bins));
  for (int j = 1; j <= y.bins; ++j)
    for (int i = 1; i <= x.bins; ++i) cells.push_back(histogram.content(i, j));
  return make_cell_grid(x.bins, y.bins, x.low, x.high, y.low, y.high, cells, logz);
}

int band_of(float v, float zlo, float zhi, int n) {
  const float position = static_cast<float>(n) * (v - zlo) / (zhi - zlo);
  return std::clamp(fmath::to_int(std::floor(position)), 0, n - 1);
}

}  // namespace hplot
