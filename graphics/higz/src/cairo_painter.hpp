#pragma once
// Draws the primitives on a cairo image: the renderer behind the window and
// its PNG pictures, with the screen's line widths and dashes.

#include <cairo.h>

#include <span>

#include "higz/primitives.hpp"
#include "page_mapping.hpp"
#include "screen_dashes.hpp"

namespace higz {

class CairoPainter {
 public:
  // `hairline`: the width of the thinnest line in surface units; `dashes`:
  // the dash phase, kept from one painter to the next.
  CairoPainter(cairo_t* cr, PageMapping mapping, double hairline, ScreenDashes& dashes)
      : cr_(cr), mapping_(mapping), hairline_(hairline), dashes_(dashes) {}

  void draw(const Primitive& primitive);
  // Lines of one style stroked together, each its own sub-path, the dash
  // phase carried from one to the next: what separate strokes would show.
  void draw_lines(std::span<const Polyline> lines);
  // Paints the whole surface white and lifts any clip.
  void clear();

  const PageMapping& mapping() const { return mapping_; }

 private:
  void operator()(const Polyline& p);
  void operator()(const Polygon& p);
  void operator()(const Markers& p);
  void operator()(const Text& p);
  void operator()(const GouraudQuad& p);
  void operator()(const Clip& p);
  void operator()(const Clear&) { clear(); }

  void dots(const Markers& p);
  void set_pixels(cairo_surface_t* target, const Markers& p);
  void path(const std::vector<Point>& points, bool close);
  void dashed_path(std::span<const Polyline> lines, double width);
  void hatch(const Polygon& p);
  void source(const Colour& c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }
  bool on_image() const { return cairo_surface_get_type(cairo_get_target(cr_)) == CAIRO_SURFACE_TYPE_IMAGE; }

  cairo_t* cr_;
  PageMapping mapping_;
  double hairline_;
  ScreenDashes& dashes_;
};

}  // namespace higz
