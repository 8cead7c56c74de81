#pragma once
// The cells of a 2-D histogram as the 2-D painters see them: contents on the
// drawing scale (log10 for a logarithmic z) and the z range they span.

#include <optional>
#include <string>
#include <vector>

#include "hbook/histogram.hpp"

namespace hplot {

struct CellGrid {
  int nx = 0;
  int ny = 0;
  float xlo = 0, xhi = 1, ylo = 0, yhi = 1;
  std::vector<float> z;  // nx * ny values, x index first
  float zlo = 0;         // the range on the drawing scale
  float zhi = 1;
  bool logz = false;

  float at(int i, int j) const { return z[static_cast<std::size_t>(i + nx * j)]; }
  float x_edge(int i) const { return xlo + (xhi - xlo) * static_cast<float>(i) / static_cast<float>(nx); }
  float y_edge(int j) const { return ylo + (yhi - ylo) * static_cast<float>(j) / static_cast<float>(ny); }
  float x_centre(int i) const { return (x_edge(i) + x_edge(i + 1)) / 2.0f; }
  float y_centre(int j) const { return (y_edge(j) + y_edge(j + 1)) / 2.0f; }

  // The nodes of surfaces and contours: the cell centres, or both edges of
  // an axis that has a single cell (which then gives one flat square).
  int nodes_x() const { return nx >= 2 ? nx : 2; }
  int nodes_y() const { return ny >= 2 ? ny : 2; }
  float node_x(int a) const { return nx >= 2 ? x_centre(a) : (a == 0 ? xlo : xhi); }
  float node_y(int b) const { return ny >= 2 ? y_centre(b) : (b == 0 ? ylo : yhi); }
  float node_z(int a, int b) const { return at(nx >= 2 ? a : 0, ny >= 2 ? b : 0); }
};

struct CellGridResult {
  std::optional<CellGrid> grid;
  std::string error;  // why there is no grid
};

// contents: nx * ny cell contents, x index first. With logz the cells are
// taken as log10; cells at or below zero sit on the floor. A flat histogram
// gets a range of +-10 % around its value (+-0.1 around 0). Contents that are
// not finite, or a range beyond the float range, are refused.
CellGridResult make_cell_grid(int nx, int ny, float xlo, float xhi, float ylo, float yhi,
                              const std::vector<float>& contents, bool logz);

// The cells of a 2-D histogram (under- and overflows left out).
CellGridResult cell_grid_of(const hbook::Histogram& histogram, bool logz);

// The band of value v when [zlo, zhi] is cut into n equal bands (0..n-1).
int band_of(float v, float zlo, float zhi, int n);

}  // namespace hplot
