#pragma once
// Cutting a convex polygon whose vertices carry a value (z, or a light
// level) into the pieces where that value lies inside a band, the value
// varying linearly along the edges.

#include <algorithm>
#include <limits>
#include <vector>

#include "hplot/cell_grid.hpp"
#include "hplot/view3d.hpp"

namespace hplot {

struct ValuedPoint {
  PagePoint at;
  float value;
};

// The part of polygon where lo <= value <= hi (empty when none).
std::vector<ValuedPoint> clip_to_band(const std::vector<ValuedPoint>& polygon, float lo, float hi);

// Calls fill(piece, band) for every band 0..n-1 of [zlo, zhi] that the polygon
// reaches; the lowest and highest bands reach down and up without end.
template <class Fill>
void for_each_band_piece(const std::vector<ValuedPoint>& polygon, float zlo, float zhi, int n,
                         Fill&& fill) {
  if (polygon.empty()) return;
  float vmin = polygon.front().value;
  float vmax = vmin;
  for (const ValuedPoint& p : polygon) {
    vmin = std::min(vmin, p.value);
    vmax = std::max(vmax, p.value);
  }
  const int first = band_of(vmin, zlo, zhi, n);
  const int last = band_of(vmax, zlo, zhi, n);
  if (first == last) {
    fill(polygon, first);
    return;
  }
  const float step = (zhi - zlo) / static_cast<float>(n);
  constexpr float kEndless = std::numeric_limits<float>::max();
  for (int band = first; band <= last; ++band) {
    const float lo = band == 0 ? -kEndless : zlo + static_cast<float>(band) * step;
    const float hi = band == n - 1 ? kEndless : zlo + static_cast<float>(band + 1) * step;
    const std::vector<ValuedPoint> piece = clip_to_band(polygon, lo, hi);
    if (piece.size() >= 3) fill(piece, band);
  }
}

}  // namespace hplot
