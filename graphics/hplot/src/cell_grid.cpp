/*
 * Turns cell contents into a CellGrid with its value range, rejecting non-finite contents, a range
 * too wide for a float, or a log axis with no positive cell. On a log axis, the range and every
 * cell are stored as log10, and nonpositive cells are set to the bottom of the range. A flat range
 * is widened so that bands stay defined. colour_table_band maps a value within the range to a
 * colour table band.
 */
#include "hplot/cell_grid.hpp"

#include <algorithm>
#include <cmath>

#include "fieldio/float_math.hpp"
#include "hplot/shading.hpp"

namespace hplot {
namespace {

// Widens an empty range so that bands and levels stay defined.
void widen_flat(float& lo, float& hi) {
  // Only a flat range is changed: 5..5 becomes 4.5..5.5, and 0..0 becomes -0.1..0.1.
  if (hi > lo) return;
  float margin = std::fabs(hi * 0.1f);
  if (margin == 0.0f) margin = 0.1f;
  hi = hi + margin;
  lo = lo - margin;
}

}  // namespace

CellGridResult make_cell_grid(int nx, int ny, float xlo, float xhi, float ylo, float yhi,
                              const std::vector<float>& contents, bool logz) {
  CellGridResult result;
  CellGrid& grid = result.grid;
  grid.nx = nx;
  grid.ny = ny;
  grid.xlo = xlo;
  grid.xhi = xhi;
  grid.ylo = ylo;
  grid.yhi = yhi;
  grid.logz = logz;
  // On an error the grid keeps its bounds and sizes but no z values.
  if (!std::all_of(contents.begin(), contents.end(), [](float v) { return std::isfinite(v); })) {
    result.error = CellGridError::contents_out_of_range;
    return result;
  }
  const auto [min_it, max_it] = std::minmax_element(contents.begin(), contents.end());
  float lo = *min_it;
  float hi = *max_it;
  // Finite extremes can still overflow when subtracted, e.g. -3e38 and 3e38.
  if (!std::isfinite(hi - lo)) {
    result.error = CellGridError::contents_out_of_range;
    return result;
  }
  if (logz) {
    if (hi <= 0.0f) {
      result.error = CellGridError::negative_log_axis;
      return result;
    }
    // Nonpositive cells are left out of the bottom of a log range.
    float smallest_positive = hi;
    for (float v : contents)
      if (v > 0.0f) smallest_positive = std::min(smallest_positive, v);
    lo = fmath::flog10(smallest_positive);
    hi = fmath::flog10(hi);
  }
  widen_flat(lo, hi);
  grid.zlo = lo;
  grid.zhi = hi;
  grid.z = contents;
  if (logz)
    for (float& v : grid.z) v = v > 0.0f ? fmath::flog10(v) : lo;
  return result;
}

CellGridResult cell_grid_of(const hbook::Histogram& histogram, bool logz) {
  const hbook::Axis& x = histogram.x();
  std::vector<float> cells;
  if (histogram.kind() == hbook::Kind::one_d) {
    for (int i = 1; i <= x.bins; ++i) cells.push_back(histogram.content(i));
    // A one-dimensional histogram becomes a single row spanning y 0..1.
    return make_cell_grid(x.bins, 1, x.low, x.high, 0, 1, cells, logz);
  }
  const hbook::Axis& y = histogram.y();
  cells.reserve(static_cast<std::size_t>(x.bins) * static_cast<std::size_t>(y.bins));
  // Row by row with x fastest, so cell (i, j) sits at (j-1)*nx + (i-1).
  for (int j = 1; j <= y.bins; ++j)
    for (int i = 1; i <= x.bins; ++i) cells.push_back(histogram.content(i, j));
  return make_cell_grid(x.bins, y.bins, x.low, x.high, y.low, y.high, cells, logz);
}

int colour_table_band(float v, float zlo, float zhi) {
  constexpr int kBands = static_cast<int>(kColourTableBands.size());
  // With N bands, the value halfway up the range gives N/2. zhi itself gives N, which is clamped
  // to the top band N-1, and values below zlo go to band 0.
  const double position = kBands * (static_cast<double>(v) - zlo) / (static_cast<double>(zhi) - zlo);
  return static_cast<int>(std::clamp(position, 0.0, kBands - 1.0));
}

}  // namespace hplot
