#include "cairo_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "cairo_text.hpp"

namespace higz {
namespace {

constexpr double hatch_spacing_cm = 0.075;  // per unit of the hatch's first digit
// Angles of the two hatch families by digit; a negative angle means no line.
constexpr double steep_family[] = {180, 170, 160, 150, 135, -1, 120, 110, 100, 90};
constexpr double flat_family[] = {0, 10, 20, 30, 45, -1, 60, 70, 80, 90};

// Dash lengths in cm for the line types 2 (dashed), 3 (dotted), 4 (dash-dot).
const std::vector<double> dash_patterns[] = {{0.3, 0.15}, {0.03, 0.09}, {0.3, 0.1, 0.03, 0.1}};

}  // namespace

void CairoPainter::draw(const Primitive& primitive) {
  std::visit([this](const auto& p) { (*this)(p); }, primitive);
}

void CairoPainter::clear() {
  cairo_reset_clip(cr_);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_paint(cr_);
}

void CairoPainter::path(const std::vector<Point>& points, bool close) {
  cairo_new_path(cr_);
  for (const Point& p : points) cairo_line_to(cr_, mapping_.x(p.x), mapping_.y(p.y));
  if (close) cairo_close_path(cr_);
}

void CairoPainter::operator()(const Polyline& p) { draw_lines(std::span(&p, 1)); }

void CairoPainter::draw_lines(std::span<const Polyline> lines) {
  cairo_new_path(cr_);
  for (const Polyline& line : lines) {
    if (line.points.size() < 2) continue;
    cairo_new_sub_path(cr_);
    for (const Point& q : line.points) cairo_line_to(cr_, mapping_.x(q.x), mapping_.y(q.y));
  }
  if (lines.empty()) return;
  const Polyline& p = lines.front();
  source(p.style.colour);
  cairo_set_line_width(cr_, hairline_ * std::max(1.0, p.style.width));
  const int type = static_cast<int>(p.style.type);
  if (type >= 2 && type <= 4) {
    std::vector<double> dashes = dash_patterns[type - 2];
    for (double& d : dashes) d *= mapping_.scale;
    cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
  }
  cairo_stroke(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void CairoPainter::operator()(const Polygon& p) {
  if (p.points.size() < 3) return;
  path(p.points, true);
  if (p.style.interior == Interior::solid) {
    // Whole pixels: no seams between neighbouring filled cells on screen.
    source(p.style.colour);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    return;
  }
  hatch(p.style);
}

// Parallel lines across the current path, clipped to it.
void CairoPainter::hatch(const FillStyle& style) {
  const int spacing_digit = std::max(1, style.hatch / 100 % 10);
  // Lines closer than their own width would only fill the area solid.
  const double spacing = std::max(spacing_digit * hatch_spacing_cm * mapping_.scale, hairline_);
  cairo_save(cr_);
  cairo_clip(cr_);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double reach = std::hypot(x1 - x0, y1 - y0) / 2 + spacing;
  for (double degrees : {steep_family[style.hatch / 10 % 10], flat_family[style.hatch % 10]}) {
    if (degrees < 0) continue;
    const double a = degrees * std::numbers::pi / 180;
    const double dx = std::cos(a), dy = -std::sin(a);  // along the line, surface y down
    const double nx = -dy, ny = dx;                     // across the lines
    const double centre = cx * nx + cy * ny;
    for (double t = std::floor((centre - reach) / spacing) * spacing; t <= centre + reach;
         t += spacing) {
      const double px = cx + (t - centre) * nx, py = cy + (t - centre) * ny;
      cairo_move_to(cr_, px - reach * dx, py - reach * dy);
      cairo_line_to(cr_, px + reach * dx, py + reach * dy);
    }
  }
  source(style.colour);
  cairo_set_line_width(cr_, hairline_);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void CairoPainter::operator()(const Markers& p) {
  source(p.style.colour);
  cairo_new_path(cr_);
  const double half = p.style.type == 1 ? hairline_ / 2 : p.style.size * mapping_.scale / 2;
  if (p.style.type == 1 && cairo_surface_get_type(cairo_get_target(cr_)) == CAIRO_SURFACE_TYPE_IMAGE) {
    // Dots filled one by one: on an image far faster than one path of many
    // overlapping squares (a scatter plot has tens of thousands).
    for (const Point& point : p.points) {
      cairo_rectangle(cr_, mapping_.x(point.x) - half, mapping_.y(point.y) - half, 2 * half, 2 * half);
      cairo_fill(cr_);
    }
    return;
  }
  for (const Point& point : p.points) {
    const double x = mapping_.x(point.x), y = mapping_.y(point.y);
    switch (p.style.type) {
      case 1:
        cairo_rectangle(cr_, x - half, y - half, 2 * half, 2 * half);
        break;
      case 4:
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, x, y, half, 0, 2 * std::numbers::pi);
        break;
      case 5:
        cairo_move_to(cr_, x - half, y - half);
        cairo_line_to(cr_, x + half, y + half);
        cairo_move_to(cr_, x - half, y + half);
        cairo_line_to(cr_, x + half, y - half);
        break;
      default:  // 2 and 3: a cross, 3 with a diagonal cross over it
        cairo_move_to(cr_, x - half, y);
        cairo_line_to(cr_, x + half, y);
        cairo_move_to(cr_, x, y - half);
        cairo_line_to(cr_, x, y + half);
        if (p.style.type == 3) {
          cairo_move_to(cr_, x - half * 0.7, y - half * 0.7);
          cairo_line_to(cr_, x + half * 0.7, y + half * 0.7);
          cairo_move_to(cr_, x - half * 0.7, y + half * 0.7);
          cairo_line_to(cr_, x + half * 0.7, y - half * 0.7);
        }
        break;
    }
  }
  if (p.style.type == 1) {
    cairo_fill(cr_);
  } else {
    cairo_set_line_width(cr_, hairline_);
    cairo_stroke(cr_);
  }
}

void CairoPainter::operator()(const Text& p) { draw_text(cr_, mapping_, p); }

void CairoPainter::operator()(const GouraudQuad& p) {
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  cairo_mesh_pattern_begin_patch(mesh);
  for (const Point& c : p.corners) cairo_mesh_pattern_line_to(mesh, mapping_.x(c.x), mapping_.y(c.y));
  for (unsigned k = 0; k < 4; ++k) {
    const Colour& c = p.colours[k];
    cairo_mesh_pattern_set_corner_color_rgb(mesh, k, c.r, c.g, c.b);
  }
  cairo_mesh_pattern_end_patch(mesh);
  std::vector<Point> outline(p.corners.begin(), p.corners.end());
  path(outline, true);
  cairo_set_source(cr_, mesh);
  // Whole pixels, as for solid fills: no seams between neighbouring quads.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_fill(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
  cairo_pattern_destroy(mesh);
}

void CairoPainter::operator()(const Clip& p) {
  cairo_reset_clip(cr_);
  if (!p.on) return;
  cairo_new_path(cr_);
  const double x0 = mapping_.x(p.rect.x0), x1 = mapping_.x(p.rect.x1);
  const double y0 = mapping_.y(p.rect.y0), y1 = mapping_.y(p.rect.y1);
  cairo_rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
  cairo_clip(cr_);
}

}  // namespace higz
