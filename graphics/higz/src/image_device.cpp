#include "higz/image_device.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "painting_thread.hpp"
#include "screen_painter.hpp"

namespace higz {

struct ImageDevice::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  double picture_width = 20;
  double picture_height = 20;
  FlatList list;
  ScreenState state;  // as at the end of the list
  // Paints what is drawn and keeps it in the list. Everything else waits
  // for it to finish first.
  PaintingThread painting{[this](const FlatList& batch) {
    ScreenPainter painter(cr, mapping(), state);
    batch.each([&](std::span<const Point> points, const FlatList::What& what) { painter.draw(points, what); });
    list.append(batch);
  }};

  void open(int width, int height) {
    close();
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
    state.canvas = RasterCanvas(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                cairo_image_surface_get_stride(surface) / 4, cairo_image_surface_get_width(surface),
                                cairo_image_surface_get_height(surface));
  }
  void close() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  PageMapping mapping() const {
    return fit_picture(picture_width, picture_height, cairo_image_surface_get_width(surface),
                       cairo_image_surface_get_height(surface), 1e9);
  }
  // The picture is gone: the next line starts its dash pattern anew.
  void forget() {
    list.clear();
    state.dashes = {};
  }
  void repaint() {
    ScreenPainter p(cr, mapping(), state);
    p.clear();
    state.dashes = {};
    list.each([&](std::span<const Point> points, const FlatList::What& what) { p.draw(points, what); });
  }
};

ImageDevice::ImageDevice(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->open(width, height);
  ScreenPainter(impl_->cr, impl_->mapping(), impl_->state).clear();
}

ImageDevice::~ImageDevice() {
  impl_->painting.finish();
  impl_->close();
}

void ImageDevice::set_picture_size(double width, double height) {
  impl_->painting.finish();
  impl_->picture_width = width;
  impl_->picture_height = height;
}

void ImageDevice::clear() {
  impl_->painting.finish();
  impl_->forget();
  ScreenPainter(impl_->cr, impl_->mapping(), impl_->state).clear();
}

void ImageDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  impl_->painting.add(points, style);
}

void ImageDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  impl_->painting.add(points, style);
}

void ImageDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  impl_->painting.add(points, style);
}

void ImageDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  impl_->painting.add(Text{anchor, std::string(text), style});
}

void ImageDevice::gouraud_quad(const std::array<Point, 4>& corners,
                               const std::array<Colour, 4>& colours) {
  impl_->painting.add(GouraudQuad{corners, colours});
}

void ImageDevice::clip(const Rect& rect) { impl_->painting.add(Clip{true, rect}); }

void ImageDevice::unclip() { impl_->painting.add(Clip{false, {}}); }

void ImageDevice::update() {
  impl_->painting.finish();
  cairo_surface_flush(impl_->surface);
}

void ImageDevice::resize(int width, int height) {
  impl_->painting.finish();
  impl_->open(width, height);
  impl_->repaint();
}

void ImageDevice::resize_blank(int width, int height) {
  impl_->painting.finish();
  impl_->forget();
  impl_->open(width, height);
  ScreenPainter(impl_->cr, impl_->mapping(), impl_->state).clear();
}

int ImageDevice::width() const { return cairo_image_surface_get_width(impl_->surface); }

int ImageDevice::height() const { return cairo_image_surface_get_height(impl_->surface); }

bool ImageDevice::write_png(const std::string& path) const {
  impl_->painting.finish();
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Colour ImageDevice::pixel(int x, int y) const {
  impl_->painting.finish();
  cairo_surface_flush(impl_->surface);
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const auto word = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return {((word >> 16) & 0xFF) / 255.0, ((word >> 8) & 0xFF) / 255.0, (word & 0xFF) / 255.0};
}

cairo_surface_t* ImageDevice::surface() const {
  impl_->painting.finish();
  return impl_->surface;
}

}  // namespace higz
