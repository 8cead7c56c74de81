#pragma once
// A picture in memory: the off-screen image behind the window, and PNG
// pictures for people to look at. The picture fills the largest centred
// rectangle of the image with its own proportions; the rest stays white.
// It keeps what was drawn since the last clear, so a resized image is drawn
// again whole.

#include <memory>
#include <string>

#include "higz/device.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace higz {

class ImageDevice : public Device {
 public:
  ImageDevice(int width, int height);
  ~ImageDevice() override;

  void set_picture_size(double width, double height) override;
  void clear() override;
  void polyline(std::span<const Point> points, const LineStyle& style) override;
  void polygon(std::span<const Point> points, const FillStyle& style) override;
  void markers(std::span<const Point> points, const MarkerStyle& style) override;
  void text(Point anchor, std::string_view text, const TextStyle& style) override;
  void gouraud_quad(const std::array<Point, 4>& corners,
                    const std::array<Colour, 4>& colours) override;
  void clip(const Rect& rect) override;
  void unclip() override;
  void update() override;

  // A new image of that many pixels with the picture drawn again.
  void resize(int width, int height);
  // A white image that forgets the picture.
  void resize_blank(int width, int height);
  int width() const;
  int height() const;
  bool write_png(const std::string& path) const;
  Colour pixel(int x, int y) const;
  cairo_surface_t* surface() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace higz
