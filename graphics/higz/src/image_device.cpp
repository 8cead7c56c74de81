#include "higz/image_device.hpp"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "cairo_painter.hpp"
#include "painting_thread.hpp"
#include "patterns.hpp"
#include "screen_dashes.hpp"

namespace higz {
namespace {

// Primitives gathered before the painting threads get them: few enough that
// they start early, enough that waking them costs little.
constexpr std::size_t kBatch = 512;
// Neighbouring lines of one style are stroked together, so many at most: a
// short run covers a small area, which cairo strokes fastest, and is left out
// by the bands it misses.
constexpr std::size_t kRunLength = 32;
// The image may be cut into bands of columns (lego bars and the edges of a
// surface run up and down), each painted by a thread of its own. cairo fills
// one area at a time whatever the thread, and a lego picture fills and
// outlines its faces one by one: it took longer in two or four bands than in
// one, the picture still painted beside the painters and the metafile.
constexpr int kBands = 1;
// Room around what an item covers for line widths and antialiasing, pixels.
constexpr double kMargin = 16;

// What the image is painted from: a primitive, or a run of neighbouring
// lines of one style, with the columns of the image it covers.
struct Item {
  std::variant<Primitive, std::vector<Polyline>> what;
  double left = -1e300, right = 1e300;  // page cm
  // Painted on the whole image at once: hatch lines follow the area they
  // cover, which a band would cut.
  bool whole = false;
};

constexpr double kNothing = 1e300;
using Batch = std::vector<Item>;

void widen(Item& item, std::span<const Point> points) {
  for (const Point& p : points) {
    item.left = std::min(item.left, p.x);
    item.right = std::max(item.right, p.x);
  }
}

Item item_of(Primitive primitive) {
  Item item{std::move(primitive)};
  const Primitive& p = std::get<Primitive>(item.what);
  if (const auto* polygon = std::get_if<Polygon>(&p)) {
    item.left = kNothing, item.right = -kNothing;
    widen(item, polygon->points);
    item.whole = polygon->style.interior == Interior::hatch;
  } else if (const auto* quad = std::get_if<GouraudQuad>(&p)) {
    item.left = kNothing, item.right = -kNothing;
    widen(item, quad->corners);
  }
  return item;
}

}  // namespace

// Columns [left, right) of the image, painted by a thread of its own. A band
// is painted on an image of its own that reaches kMargin columns further on
// either side, so that its columns come out as on the whole image, and then
// copied into the image.
struct ImageBand {
  int left = 0, right = 0;
  int origin = 0;  // the first column of the band's own image
  cairo_surface_t* image = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  ScreenDashes dashes;  // the phase after what the band has painted
  PaintingThread thread;

  void open(cairo_surface_t* whole, int first_column, int last_column) {
    close();
    image = whole;
    left = first_column;
    right = last_column;
    origin = std::max(0, left - static_cast<int>(kMargin));
    const int end = std::min(cairo_image_surface_get_width(image), right + static_cast<int>(kMargin));
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, end - origin),
                                         cairo_image_surface_get_height(image));
    cr = cairo_create(surface);
    // Drawn in the coordinates of the whole image.
    cairo_translate(cr, -origin, 0);
  }
  void close() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  bool reaches(const PageMapping& mapping, const Item& item) const {
    const double columns = cairo_image_surface_get_width(surface);
    return mapping.x(item.left) - kMargin < origin + columns && mapping.x(item.right) + kMargin >= origin;
  }
  void paint(const PageMapping& mapping, const Batch& batch) {
    CairoPainter painter(cr, mapping, 1.0, dashes);
    for (const Item& item : batch) {
      const auto* lines = std::get_if<std::vector<Polyline>>(&item.what);
      if (!reaches(mapping, item)) {
        // Lines elsewhere still end a dash pattern of another type.
        if (lines) dashes.set_type(lines->front().style.type);
        continue;
      }
      if (lines) {
        painter.draw_lines(*lines);
        continue;
      }
      const Primitive& p = std::get<Primitive>(item.what);
      // The picture is gone: the next line starts its dash pattern anew.
      if (std::holds_alternative<Clear>(p)) dashes = {};
      painter.draw(p);
    }
  }
  // Copies the band's columns into the image, or all of its own image's
  // columns from the image.
  void copy(bool into_image) {
    cairo_surface_flush(surface);
    constexpr int kPixelBytes = 4;
    unsigned char* own = cairo_image_surface_get_data(surface);
    unsigned char* whole = cairo_image_surface_get_data(image);
    const int own_stride = cairo_image_surface_get_stride(surface);
    const int stride = cairo_image_surface_get_stride(image);
    const int from = into_image ? left : origin;
    const int columns = into_image ? right - from : cairo_image_surface_get_width(surface);
    for (int row = 0; row < cairo_image_surface_get_height(surface); ++row) {
      unsigned char* mine = own + static_cast<std::ptrdiff_t>(row) * own_stride + (from - origin) * kPixelBytes;
      unsigned char* theirs = whole + static_cast<std::ptrdiff_t>(row) * stride + from * kPixelBytes;
      std::copy_n(into_image ? mine : theirs, columns * kPixelBytes, into_image ? theirs : mine);
    }
    cairo_surface_mark_dirty(surface);
  }
};

struct ImageDevice::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;  // the whole image, for the main thread while the bands rest
  ScreenDashes dashes;    // of what the main thread paints: no lines
  double picture_width = 20;
  double picture_height = 20;
  std::vector<std::shared_ptr<const Batch>> list;  // drawn since the last clear
  Batch gathering;                                 // not yet handed to the bands
  std::size_t gathered = 0;                        // primitives in it
  std::vector<std::unique_ptr<ImageBand>> bands;  // after the surface: they paint on it

  Impl() {
    for (int k = 0; k < kBands; ++k) bands.push_back(std::make_unique<ImageBand>());
  }
  ~Impl() {
    settle();
    close();
  }

  void open(int width, int height) {
    close();
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cr = cairo_create(surface);
    const int columns = cairo_image_surface_get_width(surface);
    for (int k = 0; k < kBands; ++k) {
      bands[static_cast<std::size_t>(k)]->open(surface, columns * k / kBands, columns * (k + 1) / kBands);
    }
  }
  void close() {
    for (auto& band : bands) band->close();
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
  void post(std::shared_ptr<const Batch> batch) {
    const PageMapping m = mapping();
    CairoPainter painter(cr, m, 1.0, dashes);
    if (batch->size() == 1 && batch->front().whole) {
      settle_bands();
      painter.draw(std::get<Primitive>(batch->front().what));
      cairo_surface_flush(surface);
      for (auto& band : bands) band->copy(false);
      return;
    }
    // The clip in force follows the bands'.
    for (const Item& item : *batch) {
      const auto* p = std::get_if<Primitive>(&item.what);
      if (p && std::holds_alternative<Clip>(*p)) painter.draw(*p);
      if (p && std::holds_alternative<Clear>(*p)) cairo_reset_clip(cr);
    }
    for (auto& band : bands) {
      ImageBand* b = band.get();
      b->thread.post([b, m, batch] { b->paint(m, *batch); });
    }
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
    settle_bands();
  }
  void settle_bands() {
    cairo_surface_flush(surface);
    for (auto& band : bands) {
      ImageBand* b = band.get();
      b->thread.post([b] { b->copy(true); });
    }
    for (auto& band : bands) band->thread.settle();
    cairo_surface_mark_dirty(surface);
  }
  void draw(Primitive primitive) {
    if (auto* line = std::get_if<Polyline>(&primitive)) {
      auto* run = gathering.empty() ? nullptr : std::get_if<std::vector<Polyline>>(&gathering.back().what);
      if (!run || run->size() >= kRunLength || !(run->back().style == line->style)) {
        if (gathered >= kBatch) hand_over();
        gathering.push_back({std::vector<Polyline>{}});
        run = std::get_if<std::vector<Polyline>>(&gathering.back().what);
      }
      Item& item = gathering.back();
      // Dashed lines reach every band: the phase runs on through all of them.
      const bool dashed = !screen_dashes(line->style.type).empty();
      if (run->empty() && !dashed) item.left = kNothing, item.right = -kNothing;
      if (!dashed) widen(item, line->points);
      run->push_back(std::move(*line));
      ++gathered;
      return;
    }
    Item item = item_of(std::move(primitive));
    if (gathered >= kBatch || item.whole) hand_over();
    ++gathered;
    const bool whole = item.whole;
    gathering.push_back(std::move(item));
    if (whole) hand_over();
  }
  void clear() {
    hand_over();
    list.clear();
    gathering.push_back(item_of(Clear{}));
  }
  // A white image, the picture drawn again on it if `again`.
  void blank(bool again) {
    hand_over();
    post(std::make_shared<const Batch>(Batch{item_of(Clear{})}));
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
