#include "higz/postscript_device.hpp"

#include <cairo-ps.h>
#include <cairo.h>

#include <ostream>
#include <vector>

#include "cairo_painter.hpp"

namespace higz {
namespace {

constexpr double points_per_cm = 72 / 2.54;
constexpr double a4_width = 21.0 * points_per_cm;
constexpr double a4_height = 29.7 * points_per_cm;
constexpr double usable_width = 19.6 * points_per_cm;
constexpr double usable_height = 27.7 * points_per_cm;
constexpr double hairline = 0.5;  // points

cairo_status_t write_to_stream(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::ostream*>(closure);
  out->write(reinterpret_cast<const char*>(data), length);
  return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

struct PostscriptDevice::Impl {
  std::ostream& out;
  cairo_surface_t* surface;
  cairo_t* cr;
  PageMapping mapping;
  bool ink = false;
  bool finished = false;
  // Consecutive Gouraud quads gather in one mesh pattern, painted as one
  // shading when anything else comes: later patches cover earlier ones.
  cairo_pattern_t* mesh = nullptr;
  // Consecutive lines of one style gather into one stroke likewise.
  std::vector<Polyline> lines;

  explicit Impl(std::ostream& o)
      : out(o),
        surface(cairo_ps_surface_create_for_stream(write_to_stream, &o, a4_width, a4_height)),
        cr(cairo_create(surface)) {
    cairo_ps_surface_restrict_to_level(surface, CAIRO_PS_LEVEL_3);
  }
  ~Impl() {
    if (mesh) cairo_pattern_destroy(mesh);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void add_patch(const std::array<Point, 4>& corners, const std::array<Colour, 4>& colours) {
    if (!mesh) mesh = cairo_pattern_create_mesh();
    cairo_mesh_pattern_begin_patch(mesh);
    for (const Point& c : corners) cairo_mesh_pattern_line_to(mesh, mapping.x(c.x), mapping.y(c.y));
    for (unsigned k = 0; k < 4; ++k)
      cairo_mesh_pattern_set_corner_color_rgb(mesh, k, colours[k].r, colours[k].g, colours[k].b);
    cairo_mesh_pattern_end_patch(mesh);
  }
  void stroke_lines() {
    if (lines.empty()) return;
    CairoPainter(cr, mapping, hairline).draw_lines(lines);
    lines.clear();
  }
  // Puts out whatever has gathered, before anything else is drawn.
  void flush() {
    paint_mesh();
    stroke_lines();
  }
  void paint_mesh() {
    if (!mesh) return;
    cairo_set_source(cr, mesh);
    cairo_paint(cr);
    cairo_pattern_destroy(mesh);
    mesh = nullptr;
  }
  void place(double width, double height) {
    const PageMapping fit = fit_picture(width, height, usable_width, usable_height, points_per_cm);
    mapping = {fit.scale, (a4_width - width * fit.scale) / 2,
               (a4_height + height * fit.scale) / 2};
  }
};

PostscriptDevice::PostscriptDevice(std::ostream& out) : impl_(std::make_unique<Impl>(out)) {
  impl_->place(20, 20);
}

PostscriptDevice::~PostscriptDevice() { finish(); }

void PostscriptDevice::draw(const Primitive& primitive) {
  if (impl_->finished) return;
  impl_->flush();
  CairoPainter(impl_->cr, impl_->mapping, hairline).draw(primitive);
  impl_->ink = true;
}

void PostscriptDevice::set_picture_size(double width, double height) {
  impl_->flush();
  impl_->place(width, height);
}

void PostscriptDevice::clear() {
  if (impl_->finished || !impl_->ink) return;
  impl_->flush();
  cairo_show_page(impl_->cr);
  cairo_reset_clip(impl_->cr);
  impl_->ink = false;
}

void PostscriptDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  if (impl_->finished) return;
  impl_->paint_mesh();
  if (!impl_->lines.empty() && !(impl_->lines.back().style == style)) impl_->stroke_lines();
  impl_->lines.push_back(Polyline{{points.begin(), points.end()}, style});
  impl_->ink = true;
}

void PostscriptDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  draw(Polygon{{points.begin(), points.end()}, style});
}

void PostscriptDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  draw(Markers{{points.begin(), points.end()}, style});
}

void PostscriptDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  draw(Text{anchor, std::string(text), style});
}

void PostscriptDevice::gouraud_quad(const std::array<Point, 4>& corners,
                                    const std::array<Colour, 4>& colours) {
  if (impl_->finished) return;
  impl_->stroke_lines();
  impl_->add_patch(corners, colours);
  impl_->ink = true;
}

void PostscriptDevice::clip(const Rect& rect) { draw(Clip{true, rect}); }

void PostscriptDevice::unclip() { draw(Clip{false, {}}); }

void PostscriptDevice::update() {
  if (!impl_->finished) {
    impl_->flush();
    cairo_surface_flush(impl_->surface);
  }
  impl_->out.flush();
}

void PostscriptDevice::finish() {
  if (impl_->finished) return;
  impl_->flush();
  cairo_surface_finish(impl_->surface);
  impl_->finished = true;
  impl_->out.flush();
}

}  // namespace higz
