#pragma once
// The cells of a 2-D histogram as the 2-D painters see them: contents on the
// drawing scale (log10 for a logarithmic z) and the z range they span.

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

enum class CellGridError {
  none,
  contents_out_of_range,  // contents not finite, or a range past the float range
  negative_log_axis,      // a logarithmic z without a positive cell
};

struct CellGridResult {
  CellGrid grid;  // cells and z range only without error; the x and y limits always
  CellGridError error = CellGridError::none;
};

// contents: nx * ny cell contents, x index first. The z range runs from the
// lowest to the highest cell; with logz from the smallest positive cell to
// the highest in log10, the cells at or below zero then lying on the floor.
// A flat range is widened by 10 % of its value (0.1 around 0) both ways.
CellGridResult make_cell_grid(int nx, int ny, float xlo, float xhi, float ylo, float yhi,
                              const std::vector<float>& contents, bool logz);

// The cells of a histogram (under- and overflows left out); a 1-D one is a
// single row over y 0..1.
CellGridResult cell_grid_of(const hbook::Histogram& histogram, bool logz);

// The band of a colour table, 0..7: the eighth of [zlo, zhi] that v lies in,
// the highest cell counting to the top eighth.
int colour_table_band(float v, float zlo, float zhi);

}  // namespace hplot
