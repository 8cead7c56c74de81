#pragma once
// The default picture of a 2-D histogram (HPLOT without option): the frame,
// the X and Y axes from the booking limits, and the cells as a scatter plot.

#include <string>

#include "hbook/histogram.hpp"
#include "hplot/paint_context.hpp"
#include "hplot/scatter_dots.hpp"

namespace hplot {

// Returns why nothing was drawn, or nothing.
std::string paint_two_d_default(const PaintContext& context, const hbook::Histogram& histogram, DotRandom& random);

}  // namespace hplot
