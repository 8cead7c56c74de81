#include "higz/image_device.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "painting_crew.hpp"
#include "screen_painter.hpp"

namespace higz {

namespace {

// Bands of columns painted side by side, each by a thread of its own (lego
// and surface plots spread across the picture); the picture comes out the
// same whatever their number.
constexpr int kBands = 2;

}  // namespace

struct ImageDevice::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  double picture_width = 20;
  double picture_height = 20;
  std::vector<ScreenState> bands = std::vector<ScreenState>(kBands);
  // Paints what is drawn, band by band, and keeps it. Everything else
  // waits for it to finish first.
  PaintingCrew painting{kBands, [this](int member, const FlatList& batch) {
    ScreenPainter painter(mapping(), bands[static_cast<std::size_t>(member)]);
    batch.each([&](std::span<const Point> points, const FlatList::What& what) { painter.draw(points, what); });
  }};

  ~Impl() {
    painting.finish();
    close();
  }

  // A new white image, its bands ready to paint from the start.
  void open(int width, int height) {
    close();
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
    whiten();
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    const int columns = cairo_image_surface_get_width(surface), rows = cairo_image_surface_get_height(surface);
    for (int k = 0; k < kBands; ++k) {
      ScreenState& band = bands[static_cast<std::size_t>(k)];
      band = {};
      band.canvas = RasterCanvas(pixels, stride, columns, rows);
      band.canvas.limit_columns(columns * k / kBands, columns * (k + 1) / kBands);
    }
  }
  void close() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  // White by cairo; the bands then write the pixels themselves.
  void whiten() {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_surface_flush(surface);
  }
  PageMapping mapping() const {
    return fit_picture(picture_width, picture_height, cairo_image_surface_get_width(surface),
                       cairo_image_surface_get_height(surface), 1e9);
  }
  // Everything drawn is in the image, and cairo knows it.
  void settle() {
    painting.finish();
    cairo_surface_mark_dirty(surface);
  }
  // The picture is gone: white, unclipped, the next line's dashes anew.
  void forget() {
    painting.forget();
    cairo_surface_mark_dirty(surface);
    for (ScreenState& band : bands) {
      band.canvas.unclip();
      band.dashes = {};
    }
    whiten();
  }
};

ImageDevice::ImageDevice(int width, int height) : impl_(std::make_unique<Impl>()) { impl_->open(width, height); }

ImageDevice::~ImageDevice() = default;

void ImageDevice::set_picture_size(double width, double height) {
  impl_->painting.finish();
  impl_->picture_width = width;
  impl_->picture_height = height;
}

void ImageDevice::clear() { impl_->forget(); }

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

void ImageDevice::update() { impl_->settle(); }

void ImageDevice::resize(int width, int height) {
  impl_->painting.finish();
  impl_->open(width, height);
  impl_->painting.paint_again();
}

void ImageDevice::resize_blank(int width, int height) {
  impl_->forget();
  impl_->open(width, height);
}

int ImageDevice::width() const { return cairo_image_surface_get_width(impl_->surface); }

int ImageDevice::height() const { return cairo_image_surface_get_height(impl_->surface); }

bool ImageDevice::write_png(const std::string& path) const {
  impl_->settle();
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Colour ImageDevice::pixel(int x, int y) const {
  impl_->settle();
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
