// The plotter calls that draw 2-D histograms in their own styles: hplcon
// and hpltab, and the scatter plot of hplot.

#include <ostream>
#include <string>

#include "hbook/messages.hpp"
#include "hplot/cell_grid.hpp"
#include "hplot/contour_trace.hpp"
#include "hplot/plot2d.hpp"
#include "hplot/plot3d.hpp"
#include "hplot/plotter.hpp"
#include "hplot/table_option.hpp"

namespace hplot {
namespace {

constexpr float kDefaultAngle = 30;

// par[k] when given and not 0, else the default angle.
float angle_parameter(int npar, std::span<const float> par, std::size_t k) {
  // Falls back when npar or the span leaves out index k, or when the value is 0: npar 1 with par
  // {45, 60} gives 45 and then 30.
  if (static_cast<std::size_t>(npar) <= k || par.size() <= k || par[k] == 0.0f) return kDefaultAngle;
  return par[k];
}

}  // namespace

// Reports an unknown id and returns null; callers then return before begin_plot, so no zone is
// used up.
const hbook::Histogram* Plotter::table_histogram(int id) {
  const hbook::Histogram* histogram = store_.find(id);
  if (!histogram) error("HPLTAB", "Unknown histogram", id);
  return histogram;
}

void Plotter::drawing_error(std::string_view text) {
  hbook::report_drawing_error(terminal_, "IGTABL", text);
}

// Returns true once it has reported why the grid can't be drawn. Only flat pictures get an empty
// frame on a negative log axis; in every other refused case the zone already begun stays blank.
bool Plotter::cells_refused(const PaintContext& c, const CellGridResult& cells, std::string_view routine,
                            bool flat) {
  switch (cells.error) {
    case CellGridError::none: return false;
    case CellGridError::negative_log_axis:
      drawing_error("Negative logarithmic axis");
      if (flat) paint_empty_frame(c, cells.grid);
      break;
    case CellGridError::contents_out_of_range: error(routine, "Contents out of range"); break;
  }
  return true;
}

void Plotter::draw_scatter(const PaintContext& c, const hbook::Histogram& histogram, std::string_view routine) {
  const CellGridResult cells = cell_grid_of(histogram, options_.logz);
  if (cells_refused(c, cells, routine, true)) return;
  // Without entries only the frame shows.
  if (histogram.entries() == 0) {
    paint_empty_frame(c, cells.grid);
    return;
  }
  paint_scatter(c, cells.grid, dot_random_);
}

void Plotter::hplcon(int id, int nlevel, int iflag) {
  const hbook::Histogram* histogram = table_histogram(id);
  if (!histogram) return;
  const PaintContext c = begin_plot();
  const CellGridResult cells = cell_grid_of(*histogram, options_.logz);
  // Checked before cells_refused, so a grid with fewer than two channels on either axis gets this
  // message and an empty frame whatever else is wrong with it.
  if (cells.grid.nx < 2 || cells.grid.ny < 2) {
    drawing_error("At least 2 channels are needed in contour");
    paint_empty_frame(c, cells.grid);
    return;
  }
  if (cells_refused(c, cells, "HPLCON", true)) return;
  paint_contours(c, cells.grid, contour_level_count(nlevel), iflag);
}

void Plotter::hpltab(int id, int npar, std::span<const float> par, std::string_view option) {
  const hbook::Histogram* histogram = table_histogram(id);
  if (!histogram) return;
  const TablePicture picture = table_picture(option);
  const PaintContext c = begin_plot();
  // The scatter plot builds and checks its own grid inside draw_scatter.
  if (picture.kind == TablePicture::Kind::scatter) {
    draw_scatter(c, *histogram, "HPLTAB");
    return;
  }
  const CellGridResult cells = cell_grid_of(*histogram, options_.logz);
  const bool flat = picture.kind == TablePicture::Kind::colour_table;
  if (cells_refused(c, cells, "HPLTAB", flat)) return;
  if (flat) {
    paint_colour_table(c, cells.grid);
    return;
  }
  // Only 3-D pictures keep box title places; hplax uses them, and the next advance_zone clears
  // them.
  box_titles_ = paint_plot3d(c, cells.grid, picture.style, angle_parameter(npar, par, 0),
                             angle_parameter(npar, par, 1));
}

}  // namespace hplot
