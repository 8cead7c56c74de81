#include "higz/image_device.hpp"

#include <cairo.h>

#include <algorithm>

#include "cairo_painter.hpp"
#include "painting_thread.hpp"

namespace higz {
namespace {

// Primitives gathered before the painting thread gets them: few enough that
// it starts early, enough that handing over costs little.
constexpr std::size_t kBatch = 64;

bool same_line_style(const Primitive& a, const Primitive& b) {
  const auto* p = std::get_if<Polyline>(&a);
  const auto* q = std::get_if<Polyline>(&b);
  return p && q && p->style == q->style;
}

// Paints the primitives in order, neighbouring lines of one style in one
// stroke (a lego plot has thousands of short outline pieces).
void paint(CairoPainter& painter, std::span<Primitive> primitives, std::vector<Polyline>& run) {
  for (std::size_t k = 0; k < primitives.size();) {
    std::size_t end = k + 1;
    while (end < primitives.size() && same_line_style(primitives[k], primitives[end])) ++end;
    if (!std::holds_alternative<Polyline>(primitives[k])) {
      painter.draw(primitives[k]);
    } else {
      run.clear();
      for (std::size_t n = k; n < end; ++n) run.push_back(std::move(std::get<Polyline>(primitives[n])));
      painter.draw_lines(run);
      for (std::size_t n = k; n < end; ++n) std::get<Polyline>(primitives[n]) = std::move(run[n - k]);
    }
    k = end;
  }
}

}  // namespace

struct ImageDevice::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  double picture_width = 20;
  double picture_height = 20;
  DisplayList list;        // painted since the last clear
  DisplayList gathering;   // not yet handed to the painting thread
  std::vector<Polyline> run;
  PaintingThread thread{[this](DisplayList& batch) { paint_batch(batch); }};

  void open(int width, int height) {
    close();
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
  }
  void close() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  CairoPainter painter() const {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    return CairoPainter(cr, fit_picture(picture_width, picture_height, w, h, 1e9), 1.0);
  }
  // On the painting thread.
  void paint_batch(DisplayList& batch) {
    CairoPainter p = painter();
    paint(p, batch, run);
    for (Primitive& primitive : batch) {
      if (std::holds_alternative<Clear>(primitive)) {
        list.clear();
      } else {
        list.push_back(std::move(primitive));
      }
    }
  }
  void draw(Primitive primitive) {
    if (gathering.size() >= kBatch && !same_line_style(gathering.back(), primitive)) thread.hand_over(gathering);
    gathering.push_back(std::move(primitive));
  }
  // Waits until everything drawn is on the image.
  void settle() {
    thread.hand_over(gathering);
    thread.settle();
  }
  void repaint() {
    CairoPainter p = painter();
    p.clear();
    paint(p, list, run);
  }
};

ImageDevice::ImageDevice(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->open(width, height);
  impl_->painter().clear();
}

ImageDevice::~ImageDevice() {
  impl_->settle();
  impl_->close();
}

void ImageDevice::draw(Primitive primitive) { impl_->draw(std::move(primitive)); }

void ImageDevice::set_picture_size(double width, double height) {
  impl_->settle();
  impl_->picture_width = width;
  impl_->picture_height = height;
}

void ImageDevice::clear() { draw(Clear{}); }

void ImageDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  draw(Polyline{{points.begin(), points.end()}, style});
}

void ImageDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  draw(Polygon{{points.begin(), points.end()}, style});
}

void ImageDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  draw(Markers{{points.begin(), points.end()}, style});
}

void ImageDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  draw(Text{anchor, std::string(text), style});
}

void ImageDevice::gouraud_quad(const std::array<Point, 4>& corners,
                               const std::array<Colour, 4>& colours) {
  draw(GouraudQuad{corners, colours});
}

void ImageDevice::clip(const Rect& rect) { draw(Clip{true, rect}); }

void ImageDevice::unclip() { draw(Clip{false, {}}); }

void ImageDevice::update() {
  impl_->settle();
  cairo_surface_flush(impl_->surface);
}

void ImageDevice::resize(int width, int height) {
  impl_->settle();
  impl_->open(width, height);
  impl_->repaint();
}

void ImageDevice::resize_blank(int width, int height) {
  impl_->settle();
  impl_->list.clear();
  impl_->open(width, height);
  impl_->painter().clear();
}

int ImageDevice::width() const { return cairo_image_surface_get_width(impl_->surface); }

int ImageDevice::height() const { return cairo_image_surface_get_height(impl_->surface); }

bool ImageDevice::write_png(const std::string& path) const {
  impl_->settle();
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Colour ImageDevice::pixel(int x, int y) const {
  impl_->settle();
  cairo_surface_flush(impl_->surface);
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const auto word = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return {((word >> 16) & 0xFF) / 255.0, ((word >> 8) & 0xFF) / 255.0, (word & 0xFF) / 255.0};
}

cairo_surface_t* ImageDevice::surface() const {
  impl_->settle();
  return impl_->surface;
}

}  // namespace higz
