#pragma once
// The cells of a two-dimensional histogram as the contour, lego and surface
// plots take them, with the bin centres, and the histogram booked and filled
// from them.

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "viewer/graphics.hpp"

namespace viewer {

inline constexpr std::int32_t kMaxBinsPerAxis = 100;

// What the selection loop hands over for a two-dimensional histogram; edges
// and widths in display units.
struct TwoDimHistogram {
  std::span<const float> contents;  // ny + 1 rows of nx + 1 channels, then five
  float xlo;
  std::int32_t nx;
  float dx;
  std::int32_t icodx;
  float ylo;
  std::int32_t ny;
  float dy;
  std::int32_t icody;
  std::string_view scltyp;
  std::int32_t number;
  std::string_view typ;
  float position;
  std::string_view label;
};

// Whether the bin counts fit the cell grid; when not, one line on `out`.
// Counts below 1 pass: the store reports them at booking.
bool fits_cell_grid(const TwoDimHistogram& h, std::ostream& out);

class CellGrid {
 public:
  enum class Transform { none, log10_plus_one };

  CellGrid() : field_(kMaxBinsPerAxis * kMaxBinsPerAxis), px_(kMaxBinsPerAxis), py_(kMaxBinsPerAxis) {}

  // The cells of rows 1 to ny, the last channel of each row skipped. On the
  // logarithmic transform a content of -1 or below gives 0.
  void copy_cells(const TwoDimHistogram& h, Transform transform);
  void set_centres(const TwoDimHistogram& h);
  // hbook2 under `id`, then one hfill per cell, x outermost.
  void book_and_fill(Graphics& graphics, std::int32_t id, const TwoDimHistogram& h) const;

  float cell(std::int32_t i, std::int32_t j) const { return field_[index(i, j)]; }

 private:
  static std::size_t index(std::int32_t i, std::int32_t j) {
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * kMaxBinsPerAxis;
  }

  std::vector<float> field_;
  std::vector<float> px_;
  std::vector<float> py_;
};

}  // namespace viewer
