#include "cairo_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "lettering.hpp"
#include "patterns.hpp"

namespace higz {
namespace {

// A width scale w is max(INT(w / 2.2), 1) pixels wide on the screen.
double screen_width(double scale) { return std::max(1.0, std::trunc(scale / 2.2)); }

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
  if (lines.empty()) return;
  const LineStyle& style = lines.front().style;
  dashes_.set_type(style.type);
  const double width = hairline_ * screen_width(style.width);
  cairo_new_path(cr_);
  if (screen_dashes(style.type).empty()) {
    for (const Polyline& line : lines) {
      if (line.points.size() < 2) continue;
      cairo_new_sub_path(cr_);
      for (const Point& q : line.points) cairo_line_to(cr_, mapping_.x(q.x), mapping_.y(q.y));
    }
  } else {
    dashed_path(lines, width);
  }
  source(style.colour);
  cairo_set_line_width(cr_, width);
  // On an image, lines with 16 levels of coverage look as with cairo's
  // finest antialiasing and take a third less time (a lego plot strokes
  // thousands of cell outlines).
  if (on_image()) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
  cairo_stroke(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
}

// The dashes of the lines within the clip, a dash running on over a corner
// continuing its sub-path.
void CairoPainter::dashed_path(std::span<const Polyline> lines, double width) {
  Rect view;
  cairo_clip_extents(cr_, &view.x0, &view.y0, &view.x1, &view.y1);
  view = {view.x0 - width, view.y0 - width, view.x1 + width, view.y1 + width};
  std::vector<Point> pixels;
  std::vector<Segment> on;
  for (const Polyline& line : lines) {
    pixels.clear();
    for (const Point& q : line.points) pixels.push_back({mapping_.x(q.x), mapping_.y(q.y)});
    dashes_.dash(pixels, view, on);
  }
  Point end{NAN, NAN};
  for (const Segment& s : on) {
    if (s.x0 != end.x || s.y0 != end.y) cairo_move_to(cr_, s.x0, s.y0);
    cairo_line_to(cr_, s.x1, s.y1);
    end = {s.x1, s.y1};
  }
}

void CairoPainter::operator()(const Polygon& p) {
  if (p.points.size() < 3) return;
  if (p.style.interior == Interior::solid) {
    path(p.points, true);
    // Whole pixels: no seams between neighbouring filled cells on screen.
    source(p.style.colour);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    return;
  }
  hatch(p);
}

// The hatch lines inside the polygon, within the clip.
void CairoPainter::hatch(const Polygon& p) {
  std::vector<Point> on_surface;
  for (const Point& q : p.points) on_surface.push_back({mapping_.x(q.x), mapping_.y(q.y)});
  Rect view;
  cairo_clip_extents(cr_, &view.x0, &view.y0, &view.x1, &view.y1);
  cairo_new_path(cr_);
  for (const Segment& s : hatch_lines(p.style.hatch, on_surface, view, mapping_, hairline_)) {
    cairo_move_to(cr_, s.x0, s.y0);
    cairo_line_to(cr_, s.x1, s.y1);
  }
  source(p.style.colour);
  cairo_set_line_width(cr_, hairline_);
  cairo_stroke(cr_);
}

void CairoPainter::operator()(const Markers& p) {
  if (p.style.type == 1) {
    dots(p);
    return;
  }
  source(p.style.colour);
  cairo_new_path(cr_);
  const double half = p.style.size * mapping_.scale / 2;
  for (const Point& point : p.points) {
    const double x = mapping_.x(point.x), y = mapping_.y(point.y);
    switch (p.style.type) {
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
  cairo_set_line_width(cr_, hairline_);
  cairo_stroke(cr_);
}

// Dots of one hairline square each. A scatter plot has tens of thousands: on
// an image each sets the pixel under its centre; elsewhere each is a stroke
// one hairline long and wide, half the path of a filled square.
void CairoPainter::dots(const Markers& p) {
  cairo_surface_t* target = cairo_get_target(cr_);
  const cairo_format_t format = on_image() ? cairo_image_surface_get_format(target) : CAIRO_FORMAT_INVALID;
  if (format == CAIRO_FORMAT_RGB24 || format == CAIRO_FORMAT_ARGB32) {
    set_pixels(target, p);
    return;
  }
  source(p.style.colour);
  cairo_new_path(cr_);
  const double half = hairline_ / 2;
  for (const Point& point : p.points) {
    const double x = mapping_.x(point.x), y = mapping_.y(point.y);
    cairo_move_to(cr_, x - half, y);
    cairo_line_to(cr_, x + half, y);
  }
  cairo_set_line_width(cr_, hairline_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr_);
}

void CairoPainter::set_pixels(cairo_surface_t* target, const Markers& p) {
  // cairo's own rounding of a colour component to a byte.
  auto byte = [](double c) { return (static_cast<std::uint32_t>(std::clamp(c, 0.0, 1.0) * (65536.0 - 1e-5)) >> 8); };
  const Colour& c = p.style.colour;
  const std::uint32_t pixel = 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  double clip_x0, clip_y0, clip_x1, clip_y1;
  cairo_clip_extents(cr_, &clip_x0, &clip_y0, &clip_x1, &clip_y1);
  const double width = cairo_image_surface_get_width(target);
  const double height = cairo_image_surface_get_height(target);
  clip_x0 = std::max(clip_x0, 0.0), clip_y0 = std::max(clip_y0, 0.0);
  clip_x1 = std::min(clip_x1, width), clip_y1 = std::min(clip_y1, height);
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (const Point& point : p.points) {
    const double x = mapping_.x(point.x), y = mapping_.y(point.y);
    if (!(x >= clip_x0 && x < clip_x1 && y >= clip_y0 && y < clip_y1)) continue;
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride)[column] = pixel;
  }
  cairo_surface_mark_dirty(target);
}

// Texts are drawn in solid lines: the dash phase starts anew after one.
void CairoPainter::operator()(const Text& p) {
  dashes_.set_type(LineType::solid);
  const LineStyle line{p.style.colour, LineType::solid, 1};
  std::vector<Polyline> strokes;
  letter_text(p.anchor, p.text, p.style, GlyphLibrary::installed(),
              [&](std::span<const Point> stroke) { strokes.push_back({{stroke.begin(), stroke.end()}, line}); });
  draw_lines(strokes);
}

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
