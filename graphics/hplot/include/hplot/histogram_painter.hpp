#pragma once
// The picture of a 1-D histogram in its zone: frame fill, the bars as one
// step outline from the baseline and back (filled as HCOL and HTYP say),
// frame outline, axes and the histogram title under the frame.

#include <optional>
#include <span>

#include "hbook/histogram.hpp"
#include "hplot/axes.hpp"
#include "hplot/paint_context.hpp"

namespace hplot {

// The bins of a 1-D histogram, without under- and overflow.
std::span<const float> bin_contents(const hbook::Histogram& histogram);

// The vertical window of the bin contents, from the smallest content cmin to
// the largest cmax, all equal to c widened to c - 1 .. c + 1:
//   linear       top cmax / HMAX (cmax * HMAX when not positive), bottom 0 when
//                cmin is not negative, else cmin / HMAX;
//   logarithmic  from half the smallest positive content (0.001 * cmax when all
//                positive contents are equal) to 2 * cmax * 0.9 / HMAX.
// No window on a log scale when no content is positive.
std::optional<AxisRange> content_range(std::span<const float> bins, float hmax, bool log);

// The step outline of the bins, from the baseline up and back down. The
// baseline is 0, or the frame bottom when that lies above 0 or the scale is
// logarithmic; baseline and bins are held inside the frame, and bins at or
// below 0 on a log scale sit on its bottom.
std::vector<higz::Point> bar_outline(std::span<const float> bins, const AxisRange& x,
                                     const AxisRange& y, const higz::Rect& frame);

// The histogram in the window `y`: frame fill, bars, frame outline, axes, titles.
void paint_histogram(const PaintContext& context, const hbook::Histogram& histogram,
                     const AxisRange& y);

// Titles under and beside the frame (histogram title, axis titles), in the
// places HPLOT gives them; blank titles are left out.
void draw_histogram_title(const PaintContext& context, std::string_view title);
void draw_axis_titles(const PaintContext& context, std::string_view x_title,
                      std::string_view y_title);

}  // namespace hplot
