#pragma once
// The 3-D box around a lego or surface plot: its silhouette filled as BCOL
// says, the back walls with dotted lines at the Z ticks, the front edges and
// the three axes with ticks and numbers.

#include "hplot/paint_context.hpp"
#include "hplot/view3d.hpp"

namespace hplot {

class HiddenLinePen;

// Where the axis titles of a 3-D plot go: along the X and Y axes.
struct BoxAxisTitlePlaces {
  PagePoint x_end;   // right-justified here, below the X numbers
  double x_angle;    // degrees
  PagePoint y_end;
  double y_angle;
};

void fill_box_silhouette(const PaintContext& context, const View3d& view);
// With a pen the back walls are drawn through its horizon, hidden behind the
// plot already drawn.
void draw_back_box(const PaintContext& context, const View3d& view, bool logz, HiddenLinePen* pen);
void draw_front_box(const PaintContext& context, const View3d& view);
BoxAxisTitlePlaces draw_box_axes(const PaintContext& context, const View3d& view, bool logz);

void draw_box_axis_titles(const PaintContext& context, const BoxAxisTitlePlaces& places,
                          std::string_view x_title, std::string_view y_title);

}  // namespace hplot
