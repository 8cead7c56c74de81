#pragma once
// Draws the primitives on the window's image, aliased as the X server draws
// them: lines, areas, hatches, markers and lettering straight into the
// pixels, Gouraud quads through cairo. Lines have the screen's widths and
// dashes.

#include <cairo.h>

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
  bool canvas_ahead = false;  // pixels written that cairo has not been told of
};

class ScreenPainter {
 public:
  // `cr` draws on the image surface whose pixels `state.canvas` writes.
  ScreenPainter(cairo_t* cr, PageMapping mapping, ScreenState& state) : cr_(cr), mapping_(mapping), state_(state) {}
  ~ScreenPainter();
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  void draw(std::span<const Point> points, const FlatList::What& what) { paint_item(*this, points, what); }
  // Paints the whole surface white and lifts any clip.
  void clear();
  void lines(std::span<const Point> points, const LineStyle& style);
  void area(std::span<const Point> points, const FillStyle& style);
  void markers(std::span<const Point> points, const MarkerStyle& style);
  void text(const Text& p);
  void quad(const GouraudQuad& p);
  void clip_to(const Clip& p);

 private:
  void hatch(std::span<const Point> points, const FillStyle& style);

  // Surface units of page points.
  Point at(const Point& p) const { return {mapping_.x(p.x), mapping_.y(p.y)}; }
  RasterCanvas& canvas();
  cairo_t* cairo();

  cairo_t* cr_;
  PageMapping mapping_;
  ScreenState& state_;
  std::vector<Point> pixels_;
  std::vector<Segment> dashes_;
};

}  // namespace higz
