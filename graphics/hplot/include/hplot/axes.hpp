#pragma once
// The frame of a plot and its two axes: the X axis along the frame bottom,
// the Y axis along its left side, ticks drawn into the frame (primary XTIC or
// YTIC long, secondary half, third order a quarter), numbers of size VSIZ
// centred YVAL under the X ticks and right-justified XVAL left of the Y ticks.

#include "hplot/axis_scale.hpp"
#include "hplot/paint_context.hpp"

namespace hplot {

struct AxisRange {
  double low = 0;
  double high = 1;
  bool log = false;  // low and high are then the values, not their logarithms
};

// Fills the frame as BCOL and BTYP say (nothing for an outline-only BCOL).
void fill_frame(const PaintContext& context);
// Draws the frame outline in the BCOL outline colour.
void outline_frame(const PaintContext& context);
void draw_x_axis(const PaintContext& context, const AxisRange& range);
void draw_y_axis(const PaintContext& context, const AxisRange& range);

// Writes an axis number at `anchor` in `style` (unrotated): a power of ten
// as "10" with its exponent, smaller, raised at its right.
void draw_axis_number(const PaintContext& context, higz::Point anchor, const AxisLabel& label,
                      const higz::TextStyle& style);

// The frame position of a value on an axis running from frame edge a to b.
double axis_position(const AxisRange& range, double value, double a, double b);

}  // namespace hplot
