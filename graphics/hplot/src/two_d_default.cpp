#include "hplot/two_d_default.hpp"

#include "hplot/axes.hpp"

namespace hplot {

void paint_two_d_default(const PaintContext& c, const hbook::Histogram& h) {
  fill_frame(c);
  outline_frame(c);
  draw_x_axis(c, {h.x().low, h.x().high, false});
  draw_y_axis(c, {h.y().low, h.y().high, false});
}

}  // namespace hplot
