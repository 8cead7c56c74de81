#pragma once
// The z bands of LEGO2 and SURF1..3, and the cutting of a convex polygon
// whose vertices carry a value (z, or a light level) into the pieces where
// that value lies inside a band, the value varying linearly along the edges.

#include <algorithm>
#include <limits>
#include <vector>

#include "hplot/cell_grid.hpp"
#include "hplot/paint_context.hpp"
#include "hplot/view3d.hpp"

namespace hplot {

// [zlo, zhi] cut into n bands at the levels zlo + k d, k = 1..n-1, with
// d = (zhi - zlo) / n; each level is rounded to float once.
class ZBands {
 public:
  ZBands(float zlo, float zhi, int n);
  int count() const { return static_cast<int>(levels_.size()) + 1; }
  // The lower edge of band b (1..n-1).
  float level(int b) const { return levels_[static_cast<std::size_t>(b - 1)]; }
  // The band that shows on a face of value v: each band whose closed
  // interval holds v is painted, the highest last, so this is the number
  // of levels at or below v.
  int of(float v) const;

 private:
  std::vector<float> levels_;
};

// The bands of the grid's z range, one per level colour.
ZBands level_bands(const CellGrid& grid);

struct ValuedPoint {
  PagePoint at;
  float value;
};

// The part of polygon where lo <= value <= hi (empty when none).
std::vector<ValuedPoint> clip_to_band(const std::vector<ValuedPoint>& polygon, float lo, float hi);

// Calls fill(piece, band) for every band that the polygon reaches, low to
// high; the lowest and highest bands reach down and up without end.
template <class Fill>
void for_each_band_piece(const std::vector<ValuedPoint>& polygon, const ZBands& bands, Fill&& fill) {
  if (polygon.empty()) return;
  float vmin = polygon.front().value;
  float vmax = vmin;
  for (const ValuedPoint& p : polygon) {
    vmin = std::min(vmin, p.value);
    vmax = std::max(vmax, p.value);
  }
  const int first = bands.of(vmin);
  const int last = bands.of(vmax);
  if (first == last) {
    fill(polygon, first);
    return;
  }
  constexpr float kEndless = std::numeric_limits<float>::max();
  for (int band = first; band <= last; ++band) {
    const float lo = band == 0 ? -kEndless : bands.level(band);
    const float hi = band == bands.count() - 1 ? kEndless : bands.level(band + 1);
    const std::vector<ValuedPoint> piece = clip_to_band(polygon, lo, hi);
    if (piece.size() >= 3) fill(piece, band);
  }
}

// Fills the polygon in the level colours of the bands its values reach.
void fill_in_level_bands(const PaintContext& context, const ZBands& bands, const std::vector<ValuedPoint>& polygon);

}  // namespace hplot
