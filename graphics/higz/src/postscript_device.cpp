#include "higz/postscript_device.hpp"

#include <cairo-ps.h>
#include <cairo.h>

#include <ostream>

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

  explicit Impl(std::ostream& o)
      : out(o),
        surface(cairo_ps_surface_create_for_stream(write_to_stream, &o, a4_width, a4_height)),
        cr(cairo_create(surface)) {
    cairo_ps_surface_restrict_to_level(surface, CAIRO_PS_LEVEL_3);
  }
  ~Impl() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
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
  CairoPainter(impl_->cr, impl_->mapping, hairline).draw(primitive);
  impl_->ink = true;
}

void PostscriptDevice::set_picture_size(double width, double height) { impl_->place(width, height); }

void PostscriptDevice::clear() {
  if (impl_->finished || !impl_->ink) return;
  cairo_show_page(impl_->cr);
  cairo_reset_clip(impl_->cr);
  impl_->ink = false;
}

void PostscriptDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  draw(Polyline{{points.begin(), points.end()}, style});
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
  draw(GouraudQuad{corners, colours});
}

void PostscriptDevice::clip(const Rect& rect) { draw(Clip{true, rect}); }

void PostscriptDevice::unclip() { draw(Clip{false, {}}); }

void PostscriptDevice::update() {
  if (!impl_->finished) cairo_surface_flush(impl_->surface);
  impl_->out.flush();
}

void PostscriptDevice::finish() {
  if (impl_->finished) return;
  cairo_surface_finish(impl_->surface);
  impl_->finished = true;
  impl_->out.flush();
}

}  // namespace higz
