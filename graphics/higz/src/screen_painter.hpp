#pragma once
// Draws on the window's image, aliased as the X server draws: lines, areas,
// hatches, markers, lettering and Gouraud quads straight into the pixels.
// Lines have the screen's widths and dashes.

#include <span>

#include "flat_list.hpp"
#include "higz/primitives.hpp"
#include "page_mapping.hpp"
#include "raster_canvas.hpp"
#include "screen_dashes.hpp"

namespace higz {

// What carries over from one painter of an image to the next.
struct ScreenState {
  RasterCanvas canvas;
  ScreenDashes dashes;  // the dash phase
};

class ScreenPainter {
 public:
  ScreenPainter(PageMapping mapping, ScreenState& state) : mapping_(mapping), state_(state) {}

  void draw(std::span<const Point> points, const FlatList::What& what) { paint_item(*this, points, what); }
  // Paints the canvas white, lifts any clip and starts dashes anew.
  void clear();
  void lines(std::span<const Point> points, const LineStyle& style);
  void area(std::span<const Point> points, const FillStyle& style);
  void markers(std::span<const Point> points, const MarkerStyle& style);
  void text(const Text& p);
  void quad(const GouraudQuad& p);
  void clip_to(const Clip& p);

 private:
  void hatch(std::span<const Point> outline, const FillStyle& style);

  // Surface units of page points.
  Point at(const Point& p) const { return {mapping_.x(p.x), mapping_.y(p.y)}; }
  // The points in surface units, valid until the next call.
  std::span<const Point> to_pixels(std::span<const Point> points);
  // Whether the points, and `reach` pixels around them, miss the columns drawn.
  bool misses_columns(std::span<const Point> points, double reach) const;

  PageMapping mapping_;
  ScreenState& state_;
  std::vector<Point> pixels_;
  std::vector<Segment> dashes_;
};

}  // namespace higz
