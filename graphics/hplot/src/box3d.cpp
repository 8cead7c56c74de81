#include "hplot/box3d.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "hplot/area_look.hpp"
#include "hplot/axes.hpp"
#include "hplot/axis_scale.hpp"
#include "hplot/hidden_line_pen.hpp"
#include "hplot/option_text.hpp"

namespace hplot {
namespace {

constexpr double kTickShare[] = {1.0, 0.5, 0.25};  // of XTIC/YTIC, by tick order
// Distances of the numbers' middles from their axis, in tick lengths added to the
// value distances.
constexpr double kXNumberTicks = 0.7;
constexpr double kYNumberTicks = 1.9;
// The numbers of a floor axis also stand off the box sideways: by this much
// (cm) times the horizontal share of the floor's direction away from the box.
constexpr double kNumberStandOff = 0.032;

// Corners 0..3 on the floor (leftmost, nearest, rightmost, farthest), 4..7
// above them at the top of the box.
std::array<Point3, 8> box_corners(const View3d& view) {
  const auto base = view.base_corners();
  std::array<Point3, 8> c{};
  for (int k = 0; k < 4; ++k) {
    c[k] = base[k];
    c[k + 4] = {base[k].x, base[k].y, view.box().zhi};
  }
  return c;
}

higz::LineStyle black(const PaintContext& context, higz::LineType type = higz::LineType::solid) {
  return {context.colours[1], type, 1};
}

// The Z ticks; a round value a hair's breadth outside the range (0 under a
// lowest cell of 1e-6) still gets its tick and number.
AxisScale z_scale(const PaintContext& context, const Box3& box, bool logz) {
  constexpr double kReach = 1e-4;  // of the range
  const double reach = kReach * (static_cast<double>(box.zhi) - box.zlo);
  const double low = box.zlo - reach, high = box.zhi + reach;
  if (logz) return log_scale(std::pow(10.0, low), std::pow(10.0, high));
  return linear_scale(low, high, zone_divisions(context.parameters.ndvz, (context.zones_y + 1) / 2));
}

float z_position(double value, bool logz) { return static_cast<float>(logz ? std::log10(value) : value); }

double length(PagePoint a, PagePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Draws one horizontal axis along the floor edge from `from` to `to`,
// whose coordinate `along` (0 = x, 1 = y) runs from low to high.
PagePoint draw_floor_axis(const PaintContext& context, const View3d& view, Point3 from, Point3 to, int along,
                          float tick_length, double number_distance) {
  const float low = along == 0 ? view.box().xlo : view.box().ylo;
  const float high = along == 0 ? view.box().xhi : view.box().yhi;
  const PagePoint a = view.at(from), b = view.at(to);
  if (length(a, b) < 1e-3 * context.frame.width()) return b;
  const float code = along == 0 ? context.parameters.ndvx : context.parameters.ndvy;
  const int zones = along == 0 ? context.zones_x : context.zones_y;
  const AxisScale scale = linear_scale(low, high, zone_divisions(code, zones));
  auto at = [&](double value) {
    Point3 p = from;
    (along == 0 ? p.x : p.y) = static_cast<float>(value);
    return view.at(p);
  };
  for (const Tick& t : scale.ticks) {
    const PagePoint p = at(t.value);
    context.device.line(p, {p.x, p.y - tick_length * kTickShare[t.order]}, black(context));
  }
  const higz::TextStyle style{context.colours[1], context.parameters.vsiz, 0, higz::HAlign::centre,
                              higz::VAlign::half};
  // Away from the box: from the opposite floor edge towards this one.
  Point3 across = from;
  if (along == 0) {
    across.y = from.y == view.box().ylo ? view.box().yhi : view.box().ylo;
  } else {
    across.x = from.x == view.box().xlo ? view.box().xhi : view.box().xlo;
  }
  const PagePoint back = view.at(across);
  const double away = length(back, a);
  const double sideways = away > 0 ? kNumberStandOff * (a.x - back.x) / away : 0;
  for (const AxisLabel& l : scale.labels) {
    const PagePoint p = at(l.value);
    draw_axis_number(context, {p.x + sideways, p.y - number_distance}, l, style);
  }
  const PagePoint end = at(high);
  return {end.x, end.y - number_distance};
}

}  // namespace

void fill_box_silhouette(const PaintContext& context, const View3d& view) {
  const AreaLook look = area_look(context.parameters.bcol, context.parameters.btyp, context.colours);
  if (!look.fill) return;
  const auto c = box_corners(view);
  const std::array<PagePoint, 6> outline{view.at(c[1]), view.at(c[2]), view.at(c[6]),
                                         view.at(c[7]), view.at(c[4]), view.at(c[0])};
  context.device.polygon(outline, *look.fill);
}

void draw_back_box(const PaintContext& context, const View3d& view, bool logz, HiddenLinePen* pen) {
  const auto c = box_corners(view);
  auto draw = [&](Point3 p, Point3 q, higz::LineType type) {
    if (pen) {
      pen->line(view.at(p), view.at(q), black(context, type));
    } else {
      context.device.line(view.at(p), view.at(q), black(context, type));
    }
  };
  const int edges[][2] = {{0, 3}, {3, 7}, {7, 4}, {4, 0}, {3, 2}, {2, 6}, {6, 7}};
  for (const auto& e : edges) draw(c[e[0]], c[e[1]], higz::LineType::solid);
  for (const Tick& t : z_scale(context, view.box(), logz).ticks) {
    if (t.order != 0) continue;
    const float z = z_position(t.value, logz);
    const float margin = 1e-3f * (view.box().zhi - view.box().zlo);
    if (z <= view.box().zlo + margin || z >= view.box().zhi - margin) continue;
    const Point3 left{c[0].x, c[0].y, z}, back{c[3].x, c[3].y, z}, right{c[2].x, c[2].y, z};
    draw(left, back, higz::LineType::dotted);
    draw(back, right, higz::LineType::dotted);
  }
}

void draw_front_box(const PaintContext& context, const View3d& view) {
  const auto c = box_corners(view);
  const int edges[][2] = {{0, 1}, {1, 2}, {1, 5}, {4, 5}, {5, 6}, {0, 4}, {2, 6}};
  for (const auto& e : edges) context.device.line(view.at(c[e[0]]), view.at(c[e[1]]), black(context));
}

BoxAxisTitlePlaces draw_box_axes(const PaintContext& context, const View3d& view, bool logz) {
  const Parameters& p = context.parameters;
  const auto c = box_corners(view);
  // The X axis lies on the front floor edge along which x varies, Y on the other.
  const bool x_on_left_edge = c[0].x != c[1].x;
  const Point3 x_from = x_on_left_edge ? (c[0].x < c[1].x ? c[0] : c[1]) : (c[1].x < c[2].x ? c[1] : c[2]);
  const Point3 x_to{view.box().xhi, x_from.y, x_from.z};
  const Point3 y_from = x_on_left_edge ? (c[1].y < c[2].y ? c[1] : c[2]) : (c[0].y < c[1].y ? c[0] : c[1]);
  const Point3 y_to{y_from.x, view.box().yhi, y_from.z};
  const PagePoint x_end = draw_floor_axis(context, view, x_from, x_to, 0, p.xtic, p.xval + kXNumberTicks * p.ytic);
  const PagePoint y_end = draw_floor_axis(context, view, y_from, y_to, 1, p.ytic, p.xval + kYNumberTicks * p.xtic);

  // Z on the vertical edge above the leftmost corner, numbers to its left.
  const PagePoint bottom = view.at(c[0]), top = view.at(c[4]);
  if (length(bottom, top) >= 1e-3 * context.frame.height()) {
    const higz::TextStyle style{context.colours[1], p.vsiz, 0, higz::HAlign::right, higz::VAlign::half};
    const AxisScale scale = z_scale(context, view.box(), logz);
    for (const Tick& t : scale.ticks) {
      const PagePoint q = view.at({c[0].x, c[0].y, z_position(t.value, logz)});
      context.device.line(q, {q.x - p.ytic * kTickShare[t.order], q.y}, black(context));
    }
    for (const AxisLabel& l : scale.labels) {
      const PagePoint q = view.at({c[0].x, c[0].y, z_position(l.value, logz)});
      draw_axis_number(context, {q.x - (p.yval + p.ytic), q.y}, l, style);
    }
  }
  auto angle = [&](Point3 from, Point3 to) {
    const PagePoint a = view.at(from), b = view.at(to);
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
  };
  return {x_end, angle(x_from, x_to), y_end, angle(y_from, y_to)};
}

void draw_box_axis_titles(const PaintContext& context, const BoxAxisTitlePlaces& places,
                          std::string_view x_title, std::string_view y_title) {
  const Parameters& p = context.parameters;
  auto title = [&](std::string_view text, PagePoint end, double angle) {
    if (blank(text)) return;
    // Readable from left to right whichever way the axis runs on the page.
    const bool reversed = angle > 90 || angle < -90;
    const higz::TextStyle style{context.colours[1], p.asiz, reversed ? angle - 180 : angle,
                                reversed ? higz::HAlign::left : higz::HAlign::right, higz::VAlign::top};
    // Below the numbers by half the gap YLAB leaves below the numbers of a flat frame.
    context.device.text({end.x, end.y - p.vsiz - (p.ylab - p.yval) / 2}, text, style);
  };
  title(x_title, places.x_end, places.x_angle);
  title(y_title, places.y_end, places.y_angle);
}

}  // namespace hplot
