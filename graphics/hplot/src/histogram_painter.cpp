/*
 * Paints a one-dimensional histogram in a frame. It takes the bins, works out a padded content
 * range (linear or log) from HMAX, and builds a stepped bar outline. It then fills and strokes
 * that outline between the frame fill and the frame outline, and draws the axes and titles. The
 * histogram title is split at semicolons into the main, X and Y titles.
 */
#include "hplot/histogram_painter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "fieldio/float_math.hpp"
#include "hplot/area_look.hpp"
#include "hplot/option_text.hpp"

namespace hplot {
namespace {

// The log top is most * 1.8 / hmax, which is twice the maximum when hmax is 0.9.
constexpr float log_top_factor = 2.0f * 0.9f;  // twice the maximum for HMAX 0.9
constexpr float flat_log_bottom = 0.001f;      // of the maximum, when all positive bins are equal

// For "a;b;c", index 1 gives "b"; an index past the last semicolon gives an empty view.
std::string_view part(std::string_view title, int index) {
  for (int i = 0; i < index; ++i) {
    const auto semicolon = title.find(';');
    if (semicolon == std::string_view::npos) return {};
    title.remove_prefix(semicolon + 1);
  }
  return title.substr(0, title.find(';'));
}

higz::LineType line_type(float dmod) {
  const int t = fmath::to_int(dmod);
  // Codes 1 to 4 map straight onto line types; anything else draws solid.
  return t >= 1 && t <= 4 ? static_cast<higz::LineType>(t) : higz::LineType::solid;
}

}  // namespace

std::span<const float> bin_contents(const hbook::Histogram& h) {
  // Starts at index 1 and takes x().bins values.
  return h.contents().subspan(1, static_cast<std::size_t>(h.x().bins));
}

std::optional<AxisRange> content_range(std::span<const float> bins, float hmax, bool log) {
  // A nonpositive or NaN hmax falls back to 0.9.
  if (!(hmax > 0)) hmax = 0.9f;
  const float most = *std::max_element(bins.begin(), bins.end());
  const float least = *std::min_element(bins.begin(), bins.end());
  if (log) {
    if (!(most > 0)) return std::nullopt;
    float smallest = most;
    for (float b : bins) {
      if (b > 0) smallest = std::min(smallest, b);
    }
    // When every positive bin is equal, the bottom is put at 0.001 of the maximum so that the
    // range is not empty.
    if (smallest >= most) smallest = flat_log_bottom * most;
    // Smallest 4 and most 100 with hmax 0.9 give a bottom of 4 * 0.5 = 2 and a top of 100 * 2 =
    // 200.
    const float bottom = fmath::flog10(smallest) + fmath::flog10(0.5f);
    const float top = fmath::flog10(most) + fmath::flog10(log_top_factor / hmax);
    return AxisRange{std::pow(10.0, double{bottom}), std::pow(10.0, double{top}), true};
  }
  float low = least;
  float high = most;
  // Equal extremes are spread by 1 on each side before padding.
  if (low >= high) {
    low = least - 1;
    high = most + 1;
  }
  // Both limits move away from zero, or the low limit goes to 0: high 9 becomes 10, high -9
  // becomes -8.1, low -9 becomes -10, and a nonnegative low becomes 0.
  high = high > 0 ? high * (1.0f / hmax) : high * hmax;
  low = low >= 0 ? 0.0f : low / hmax;
  return AxisRange{low, high, false};
}

std::vector<higz::Point> bar_outline(std::span<const float> bins, const AxisRange& x,
                                     const AxisRange& y, const higz::Rect& f) {
  // Bars rise from zero clamped into the range, or from the bottom on a log axis.
  const double base_value = y.log ? y.low : std::clamp(0.0, y.low, y.high);
  const double base = axis_position(y, base_value, f.y0, f.y1);
  const double n = static_cast<double>(bins.size());
  auto edge = [&](std::size_t i) {
    return axis_position(x, x.low + (x.high - x.low) * static_cast<double>(i) / n, f.x0, f.x1);
  };
  std::vector<higz::Point> points;
  // Two corners per bin plus a corner at the base at each end.
  points.reserve(2 * bins.size() + 2);
  points.push_back({edge(0), base});
  for (std::size_t i = 0; i < bins.size(); ++i) {
    double v = bins[i];
    // On a log axis, nonpositive or too-small bins are drawn at the bottom instead of taking the
    // log of them.
    if (y.log && !(v > y.low)) v = y.low;
    v = std::clamp(v, y.low, y.high);
    const double level = axis_position(y, v, f.y0, f.y1);
    points.push_back({edge(i), level});
    points.push_back({edge(i + 1), level});
  }
  points.push_back({edge(bins.size()), base});
  return points;
}

void draw_histogram_title(const PaintContext& c, std::string_view title) {
  if (blank(title)) return;
  const higz::TextStyle style{c.colours[1], c.parameters.tsiz, 0, higz::HAlign::centre,
                              higz::VAlign::baseline};
  // Placed off the frame's y0 edge by YHTI plus the title size, centred across the frame.
  const double y = c.frame.y0 - c.parameters.yhti - c.parameters.tsiz;
  c.device.text({(c.frame.x0 + c.frame.x1) / 2, y}, title, style);
}

void draw_axis_titles(const PaintContext& c, std::string_view x_title, std::string_view y_title) {
  const Parameters& p = c.parameters;
  if (!blank(x_title)) {
    const higz::TextStyle style{c.colours[1], p.asiz, 0, higz::HAlign::right,
                                higz::VAlign::baseline};
    // The X title ends at the frame's right end; the Y title is turned 90 degrees and ends at y1.
    c.device.text({c.frame.x1, c.frame.y0 - p.ylab - p.asiz}, x_title, style);
  }
  if (!blank(y_title)) {
    const higz::TextStyle style{c.colours[1], p.asiz, 90, higz::HAlign::right,
                                higz::VAlign::baseline};
    c.device.text({c.frame.x0 - p.xlab, c.frame.y1}, y_title, style);
  }
}

void paint_histogram(const PaintContext& c, const hbook::Histogram& h, const AxisRange& y) {
  const std::span<const float> bins = bin_contents(h);
  const AxisRange x{h.x().low, h.x().high, false};

  // Order matters: the frame fill goes first, then the bars over it, then the frame outline, axes
  // and titles on top.
  fill_frame(c);
  const auto outline = bar_outline(bins, x, y, c.frame);
  const AreaLook look = area_look(c.parameters.hcol, c.parameters.htyp, c.colours);
  if (look.fill) c.device.polygon(outline, *look.fill);
  higz::LineStyle line = look.outline;
  line.type = line_type(c.parameters.dmod);
  c.device.polyline(outline, line);
  outline_frame(c);
  draw_x_axis(c, x);
  draw_y_axis(c, y);
  draw_histogram_title(c, part(h.title(), 0));
  draw_axis_titles(c, part(h.title(), 1), part(h.title(), 2));
}

}  // namespace hplot
