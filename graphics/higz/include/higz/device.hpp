#pragma once
// The device interface: painters describe a picture in page centimetres and
// never know whether it goes to a window, a PostScript page or a test.

#include <span>
#include <string_view>

#include "higz/primitives.hpp"

namespace higz {

class Device {
 public:
  virtual ~Device() = default;

  // The picture size in cm; the device maps it onto its surface.
  virtual void set_picture_size(double width, double height) = 0;
  // Starts a new picture: the surface is cleared to colour 0 (white).
  virtual void clear() = 0;
  virtual void polyline(std::span<const Point> points, const LineStyle& style) = 0;
  virtual void polygon(std::span<const Point> points, const FillStyle& style) = 0;
  virtual void markers(std::span<const Point> points, const MarkerStyle& style) = 0;
  virtual void text(Point anchor, std::string_view text, const TextStyle& style) = 0;
  virtual void gouraud_quad(const std::array<Point, 4>& corners,
                            const std::array<Colour, 4>& colours) = 0;
  // Restricts later drawing to a rectangle, or lifts the restriction.
  virtual void clip(const Rect& rect) = 0;
  virtual void unclip() = 0;
  // Brings the visible surface up to date.
  virtual void update() = 0;

  void line(Point from, Point to, const LineStyle& style) {
    const Point points[] = {from, to};
    polyline(points, style);
  }
};

}  // namespace higz
