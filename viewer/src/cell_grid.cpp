/*
 * Checks that a two-dimensional histogram fits the per-axis limit, then stages it in the grid.
 * copy_cells stores the contents, raw or as log10 of content plus one, and set_centres stores the
 * bin centres. book_and_fill reads both to book a library histogram, so it must come after them.
 */
#include "viewer/cell_grid.hpp"

#include "fieldio/float_math.hpp"

namespace viewer {

bool fits_cell_grid(const TwoDimHistogram& h, std::ostream& out) {
  if (h.nx <= kMaxBinsPerAxis && h.ny <= kMaxBinsPerAxis) return true;
  out << "This histogram has " << h.nx << " by " << h.ny << " bins; at most " << kMaxBinsPerAxis
      << " on each axis can be drawn. Histogram ignored.\n";
  return false;
}

void CellGrid::copy_cells(const TwoDimHistogram& h, Transform transform) {
  std::size_t mm = 0;
  for (std::int32_t j = 1; j <= h.ny; ++j) {
    for (std::int32_t i = 1; i <= h.nx; ++i) {
      const float content = h.contents[mm++];
      float& cell = field_[index(i, j)];
      if (transform == Transform::none) {
        cell = content;
      } else {
        // Adding one keeps an empty cell at log10(1) = 0, so a content of 99 becomes 2, and
        // anything at or below -1 gives 0.
        const float shifted = content + 1.0f;
        cell = shifted > 0.0f ? fmath::flog10(shifted) : 0.0f;
      }
    }
    // Each source row holds one extra value after its nx cells, which is skipped: for nx = 3, row
    // 2 starts at contents[4].
    ++mm;
  }
}

void CellGrid::set_centres(const TwoDimHistogram& h) {
  // Bin i (from 0) is centred at xlo + (i + 0.5)·dx, so xlo 0 and dx 2 give 1, 3, 5.
  for (std::int32_t i = 0; i < h.nx; ++i) px_[i] = (0.5f * h.dx + h.xlo) + static_cast<float>(i) * h.dx;
  for (std::int32_t j = 0; j < h.ny; ++j) py_[j] = (0.5f * h.dy + h.ylo) + static_cast<float>(j) * h.dy;
}

void CellGrid::book_and_fill(Graphics& graphics, std::int32_t id, const TwoDimHistogram& h) const {
  graphics.hbook2(id, " ", h.nx, h.xlo, static_cast<float>(h.nx) * h.dx + h.xlo, h.ny, h.ylo,
                  static_cast<float>(h.ny) * h.dy + h.ylo, 0.0f);
  for (std::int32_t i = 1; i <= h.nx; ++i) {
    for (std::int32_t j = 1; j <= h.ny; ++j) graphics.hfill(id, px_[i - 1], py_[j - 1], field_[index(i, j)]);
  }
}

}  // namespace viewer
