// The plotter calls that draw histograms: hplot and hplax.

#include <ostream>

#include "fieldio/write.hpp"
#include "hplot/histogram_painter.hpp"
#include "hplot/plotter.hpp"

namespace hplot {

void Plotter::hplot(int id, std::string_view /*option*/, std::string_view /*case_option*/,
                    int /*number*/) {
  const hbook::Histogram* histogram = store_.find(id);
  if (!histogram) {
    error("HPLOT", "Unknown histogram : ID=" + fieldio::integer(id, 8));
    return;
  }
  const PaintContext c = begin_plot();
  if (histogram->kind() == hbook::Kind::one_d) {
    paint_histogram(c, *histogram, terminal_);
  } else {
    draw_scatter(c, *histogram, "HPLOT");
  }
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
