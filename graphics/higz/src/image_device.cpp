#include "higz/image_device.hpp"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "cairo_painter.hpp"
#include "painting_thread.hpp"
#include "screen_dashes.hpp"

namespace higz {
namespace {

// Primitives gathered before the painting thread gets them: few enough that
// it starts early, enough that waking it costs little.
constexpr std::size_t kBatch = 512;
// Neighbouring lines of one style are stroked together, so many at most: a
// short run covers a small area, which cairo strokes fastest.
constexpr std::size_t kRunLength = 32;

// What the image is painted from: a primitive, or a run of neighbouring
// lines of one style.
using Item = std::variant<Primitive, std::vector<Polyline>>;
using Batch = std::vector<Item>;

}  // namespace

struct ImageDevice::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;  // for the painting thread
  ScreenDashes dashes;    // the phase after what has been painted
  double picture_width = 20;
  double picture_height = 20;
  std::vector<std::shared_ptr<const Batch>> list;  // drawn since the last clear
  Batch gathering;                                 // not yet handed to the thread
  std::size_t gathered = 0;                        // primitives in it
  PaintingThread thread;  // after the surface: it paints on it

  ~Impl() {
    settle();
    close();
  }

  void open(int width, int height) {
    close();
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
  }
  void close() {
    if (cr) cairo_destroy(cr);
    cr = nullptr;
    if (surface) cairo_surface_destroy(surface);
    surface = nullptr;
  }
  PageMapping mapping() const {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    return fit_picture(picture_width, picture_height, w, h, 1e9);
  }
  // On the painting thread.
  void paint(const PageMapping& m, const Batch& batch) {
    CairoPainter painter(cr, m, 1.0, dashes);
    for (const Item& item : batch) {
      if (const auto* lines = std::get_if<std::vector<Polyline>>(&item)) {
        painter.draw_lines(*lines);
        continue;
      }
      const Primitive& p = std::get<Primitive>(item);
      // The picture is gone: the next line starts its dash pattern anew.
      if (std::holds_alternative<Clear>(p)) dashes = {};
      painter.draw(p);
    }
  }
  void post(std::shared_ptr<const Batch> batch) {
    thread.post([this, m = mapping(), batch] { paint(m, *batch); });
  }
  void hand_over() {
    if (gathering.empty()) return;
    auto batch = std::make_shared<const Batch>(std::move(gathering));
    gathering.clear();
    gathered = 0;
    post(batch);
    list.push_back(std::move(batch));
  }
  // Waits until everything drawn is on the image.
  void settle() {
    hand_over();
    thread.settle();
  }
  // A batch is handed over before a new item, so that a run of lines is
  // stroked whole.
  void draw(Primitive primitive) {
    auto* line = std::get_if<Polyline>(&primitive);
    auto* run = gathering.empty() ? nullptr : std::get_if<std::vector<Polyline>>(&gathering.back());
    if (line && run && run->size() < kRunLength && run->back().style == line->style) {
      run->push_back(std::move(*line));
      ++gathered;
      return;
    }
    if (gathered >= kBatch) hand_over();
    ++gathered;
    if (line) {
      gathering.emplace_back(std::vector<Polyline>{std::move(*line)});
    } else {
      gathering.emplace_back(std::move(primitive));
    }
  }
  void clear() {
    hand_over();
    list.clear();
    gathering.emplace_back(Clear{});
  }
  // A white image, the picture drawn again on it if `again`.
  void blank(bool again) {
    hand_over();
    post(std::make_shared<const Batch>(Batch{Clear{}}));
    if (!again) list.clear();
    for (const auto& batch : list) post(batch);
  }
};

ImageDevice::ImageDevice(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->open(width, height);
  impl_->blank(false);
}

ImageDevice::~ImageDevice() = default;

void ImageDevice::draw(Primitive primitive) { impl_->draw(std::move(primitive)); }

void ImageDevice::set_picture_size(double width, double height) {
  impl_->settle();
  impl_->picture_width = width;
  impl_->picture_height = height;
}

void ImageDevice::clear() { impl_->clear(); }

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
  impl_->blank(true);
}

void ImageDevice::resize_blank(int width, int height) {
  impl_->settle();
  impl_->open(width, height);
  impl_->blank(false);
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
