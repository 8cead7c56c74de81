#pragma once
// The picture of a 1-D histogram in its zone: frame fill, the bars as one
// step outline from the baseline and back (filled as HCOL and HTYP say),
// frame outline, axes and the histogram title under the frame.

#include <iosfwd>
#include <optional>
#include <span>

#include "hbook/histogram.hpp"
#include "hplot/axes.hpp"
#include "hplot/paint_context.hpp"

namespace hplot {

// The vertical range of bin contents: linear from 0 (or min / HMAX when a
// bin is negative) to max / HMAX; logarithmic from half the smallest
// positive content to twice max (for the default HMAX). No range on a log
// scale when no content is positive.
std::optional<AxisRange> content_range(std::span<const float> bins, float hmax, bool log);

// The step outline of the bins, from the baseline up and back down.
std::vector<higz::Point> bar_outline(std::span<const float> bins, const AxisRange& x,
                                     const AxisRange& y, const higz::Rect& frame);

void paint_histogram(const PaintContext& context, const hbook::Histogram& histogram,
                     std::ostream& terminal);

// Titles under and beside the frame (histogram title, axis titles), in the
// places HPLOT gives them; blank titles are left out.
void draw_histogram_title(const PaintContext& context, std::string_view title);
void draw_axis_titles(const PaintContext& context, std::string_view x_title,
                      std::string_view y_title);

}  // namespace hplot
