/*
 * Draws the frame fill and outline and the X and Y axes of a plot: ticks inside the bottom and
 * left edges, numbers outside them, and a scale factor text when the scale has one. Numbers with
 * an exponent are laid out as a "10" with a smaller exponent beside its top.
 */
#include "hplot/axes.hpp"

#include <cmath>
#include <vector>

#include "hplot/area_look.hpp"
#include "higz/text_width.hpp"

namespace hplot {
namespace {

constexpr double tick_share[] = {1.0, 0.5, 0.25};  // of XTIC/YTIC, by tick order
constexpr double exponent_size = 0.8;                // of the number size
// In number sizes: how far a right-aligned exponent reaches past the
// alignment point, how far past the end of its "10" the exponent's middle
// lies, and its baseline above the top of the "10" (a positive exponent, no
// minus sign in front, sits lower).
constexpr double exponent_overhang = 1.0;
constexpr double exponent_middle = 0.62;
constexpr double exponent_raise = 0.2;
constexpr double positive_exponent_raise = -0.27;

std::vector<higz::Point> frame_corners(const higz::Rect& f) {
  return {{f.x0, f.y0}, {f.x1, f.y0}, {f.x1, f.y1}, {f.x0, f.y1}, {f.x0, f.y0}};
}

// A log range takes its ticks from log_scale alone; the division code and zone count only shape a
// linear scale.
AxisScale scale_of(const AxisRange& range, float code, int zones) {
  return range.log ? log_scale(range.low, range.high)
                   : linear_scale(range.low, range.high, zone_divisions(code, zones));
}

higz::LineStyle axis_line(const PaintContext& c) { return {c.colours[1], higz::LineType::solid, 1}; }

}  // namespace

// Maps value onto a..b: on range 0..4, value 1 with a 2 and b 6 gives 3; on a log range 1..100,
// value 10 lands halfway. A log range needs positive low, high and value.
double axis_position(const AxisRange& range, double value, double a, double b) {
  if (range.log) {
    const double l0 = std::log10(range.low);
    return a + (std::log10(value) - l0) / (std::log10(range.high) - l0) * (b - a);
  }
  return a + (value - range.low) / (range.high - range.low) * (b - a);
}

void draw_axis_number(const PaintContext& c, higz::Point anchor, const AxisLabel& label,
                      const higz::TextStyle& style) {
  if (label.exponent.empty()) {
    c.device.text(anchor, label.text, style);
    return;
  }
  // "10" and its exponent aligned as one text, the exponent reaching past
  // the alignment point.
  const higz::TextStyle exponent{style.colour, exponent_size * style.size, 0, higz::HAlign::left,
                                 higz::VAlign::baseline};
  const double ten_width = higz::text_width(label.text, style.size);
  const double exponent_width = higz::text_width(label.exponent, exponent.size);
  // The exponent ends at left + width, so its middle lies exponent_middle sizes past the end of
  // the "10".
  const double width = ten_width + exponent_middle * style.size + exponent_width / 2;
  double share = 0;
  if (style.halign == higz::HAlign::centre) share = 0.5;
  if (style.halign == higz::HAlign::right) share = 1;
  // Right alignment (share 1) puts the block's end one number size past the anchor, centring
  // shifts the block by half that, and left alignment starts it at the anchor.
  const double left = anchor.x + share * (exponent_overhang * style.size - width);
  higz::TextStyle base = style;
  base.halign = higz::HAlign::left;
  c.device.text({left, anchor.y}, label.text, base);
  // Finds the top of the "10" from where its vertical alignment put the anchor, so the exponent
  // can sit relative to that top.
  double top = anchor.y;  // of the "10"
  if (style.valign == higz::VAlign::baseline) top += style.size;
  if (style.valign == higz::VAlign::half) top += style.size / 2;
  const double raise = label.exponent.starts_with('-') ? exponent_raise : positive_exponent_raise;
  c.device.text({left + width - exponent_width, top + raise * style.size}, label.exponent, exponent);
}

void fill_frame(const PaintContext& c) {
  const AreaLook look = area_look(c.parameters.bcol, c.parameters.btyp, c.colours);
  if (!look.fill) return;
  // The polygon takes the four corners without the closing point; with no fill style nothing is
  // filled.
  const auto corners = frame_corners(c.frame);
  c.device.polygon(std::span(corners.data(), 4), *look.fill);
}

void outline_frame(const PaintContext& c) {
  const AreaLook look = area_look(c.parameters.bcol, c.parameters.btyp, c.colours);
  c.device.polyline(frame_corners(c.frame), look.outline);
}

void draw_x_axis(const PaintContext& c, const AxisRange& range) {
  const AxisScale scale = scale_of(range, c.parameters.ndvx, c.zones_x);
  const higz::Rect& f = c.frame;
  const higz::LineStyle line = axis_line(c);
  for (const Tick& t : scale.ticks) {
    const double x = axis_position(range, t.value, f.x0, f.x1);
    // Ticks rise from the bottom edge into the frame, full, half or quarter XTIC long by their
    // order.
    c.device.line({x, f.y0}, {x, f.y0 + c.parameters.xtic * tick_share[t.order]}, line);
  }
  const higz::TextStyle style{c.colours[1], c.parameters.vsiz, 0, higz::HAlign::centre,
                              higz::VAlign::top};
  const double y = f.y0 - c.parameters.yval;
  for (const AxisLabel& l : scale.labels) {
    draw_axis_number(c, {axis_position(range, l.value, f.x0, f.x1), y}, l, style);
  }
  if (!scale.factor.empty()) {
    higz::TextStyle right = style;
    right.halign = higz::HAlign::left;
    // The scale factor starts at the frame's right end, level with the numbers.
    c.device.text({f.x1, y}, scale.factor, right);
  }
}

void draw_y_axis(const PaintContext& c, const AxisRange& range) {
  // Zone rows count in pairs for the division choice: 1 or 2 rows give 1, and 3 or 4 rows give 2.
  const int rows_shared = (c.zones_y + 1) / 2;
  const AxisScale scale = scale_of(range, c.parameters.ndvy, rows_shared);
  const higz::Rect& f = c.frame;
  const higz::LineStyle line = axis_line(c);
  for (const Tick& t : scale.ticks) {
    const double y = axis_position(range, t.value, f.y0, f.y1);
    c.device.line({f.x0, y}, {f.x0 + c.parameters.ytic * tick_share[t.order], y}, line);
  }
  const higz::TextStyle style{c.colours[1], c.parameters.vsiz, 0, higz::HAlign::right,
                              higz::VAlign::half};
  const double x = f.x0 - c.parameters.xval;
  for (const AxisLabel& l : scale.labels) {
    draw_axis_number(c, {x, axis_position(range, l.value, f.y0, f.y1)}, l, style);
  }
  if (!scale.factor.empty()) {
    higz::TextStyle above = style;
    above.valign = higz::VAlign::baseline;
    // The factor stands on a baseline half a number size above the frame top, right-aligned over
    // the numbers.
    c.device.text({x, f.y1 + c.parameters.vsiz * 0.5}, scale.factor, above);
  }
}

}  // namespace hplot
