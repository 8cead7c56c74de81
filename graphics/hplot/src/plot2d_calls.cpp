// The plotter calls that draw 2-D histograms in their own styles: hplcon
// and hpltab.

#include <map>
#include <string>

#include "hplot/cell_grid.hpp"
#include "hplot/contour_trace.hpp"
#include "hplot/option_text.hpp"
#include "hplot/plot2d.hpp"
#include "hplot/plot3d.hpp"
#include "hplot/plotter.hpp"

namespace hplot {
namespace {

constexpr float kDefaultAngle = 30;

// par[k] when given and not 0, else the default angle.
float angle_parameter(int npar, std::span<const float> par, std::size_t k) {
  if (static_cast<std::size_t>(npar) <= k || par.size() <= k || par[k] == 0.0f) return kDefaultAngle;
  return par[k];
}

}  // namespace

const hbook::Histogram* Plotter::two_d_histogram(std::string_view routine, int id) {
  const hbook::Histogram* histogram = store_.find(id);
  if (!histogram) {
    error(routine, "Unknown histogram", id);
    return nullptr;
  }
  if (histogram->kind() != hbook::Kind::two_d) {
    error(routine, "Not a 2-D histogram", id);
    return nullptr;
  }
  return histogram;
}

void Plotter::hplcon(int id, int nlevel, int iflag) {
  const hbook::Histogram* histogram = two_d_histogram("HPLTAB", id);
  if (!histogram) return;
  const PaintContext c = begin_plot();
  const CellGridResult grid = cell_grid_of(*histogram, options_.logz);
  if (!grid.grid) {
    error("HPLCON", grid.error);
    return;
  }
  paint_contours(c, *grid.grid, contour_level_count(nlevel), iflag);
}

void Plotter::hpltab(int id, int npar, std::span<const float> par, std::string_view option) {
  static const std::map<std::string, Plot3dStyle> styles{
      {"LEGO", Plot3dStyle::lego},   {"LEGO1", Plot3dStyle::lego1}, {"LEGO2", Plot3dStyle::lego2},
      {"SURF", Plot3dStyle::surf},   {"SURF1", Plot3dStyle::surf1}, {"SURF2", Plot3dStyle::surf2},
      {"SURF3", Plot3dStyle::surf3}, {"SURF4", Plot3dStyle::surf4}};
  const std::string key = upper_trimmed(option);
  const auto style = styles.find(key);
  if (key != "COL" && style == styles.end()) {
    error("HPLTAB", "Unknown option : " + key);
    return;
  }
  const hbook::Histogram* histogram = two_d_histogram("HPLTAB", id);
  if (!histogram) return;
  const PaintContext c = begin_plot();
  const CellGridResult grid = cell_grid_of(*histogram, options_.logz);
  if (!grid.grid) {
    error("HPLTAB", grid.error);
    return;
  }
  if (key == "COL") {
    paint_colour_table(c, *grid.grid);
    return;
  }
  box_titles_ = paint_plot3d(c, *grid.grid, style->second, angle_parameter(npar, par, 0),
                             angle_parameter(npar, par, 1));
}

}  // namespace hplot
