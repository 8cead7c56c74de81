// The plotter calls that draw histograms: hplot and hplax.

#include <ostream>

#include "hplot/histogram_painter.hpp"
#include "hplot/plotter.hpp"

namespace hplot {

void Plotter::hplot(int id, std::string_view /*option*/, std::string_view /*case_option*/,
                    int /*number*/) {
  const hbook::Histogram* histogram = store_.find(id);
  if (!histogram) {
    error("HPLOT", "Unknown histogram", id);
    return;
  }
  if (histogram->kind() == hbook::Kind::two_d) {
    draw_scatter(begin_plot(), *histogram, "HPLOT");
    return;
  }
  const std::optional<AxisRange> y = content_range(bin_contents(*histogram), parameters_.hmax, options_.logy);
  if (!y) {
    error("HPLOT", "Log scale is requested but maximum is less or equal 0", id);
    // Nothing of the histogram is drawn, but its zone counts as used, and a
    // page it begins gets its clear, background, outline and date like any other.
    if (advance_zone()) start_picture();
    return;
  }
  paint_histogram(begin_plot(), *histogram, *y);
}

void Plotter::hplax(std::string_view x_title, std::string_view y_title) {
  if (!last_frame_) {
    error("HPLAX", "HPLAX must be called after HPLOT");
    return;
  }
  if (box_titles_) {
    draw_box_axis_titles(context(), *box_titles_, x_title, y_title);
  } else {
    draw_axis_titles(context(), x_title, y_title);
  }
}

}  // namespace hplot
