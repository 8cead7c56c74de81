#pragma once
// Draws the primitives on a cairo context: the one renderer behind the
// window, the PostScript page and the PNG pictures.

#include <cairo.h>

#include <span>

#include "higz/primitives.hpp"
#include "page_mapping.hpp"

namespace higz {

class CairoPainter {
 public:
  // `hairline`: the width of the thinnest line in surface units.
  CairoPainter(cairo_t* cr, PageMapping mapping, double hairline)
      : cr_(cr), mapping_(mapping), hairline_(hairline) {}

  void draw(const Primitive& primitive);
  // Lines of one style stroked together, each its own sub-path (dashes start
  // anew on each): what separate strokes would show, in one stroke.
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
  void hatch(const FillStyle& style);
  void source(const Colour& c) { cairo_set_source_rgb(cr_, c.r, c.g, c.b); }
  bool on_image() const { return cairo_surface_get_type(cairo_get_target(cr_)) == CAIRO_SURFACE_TYPE_IMAGE; }

  cairo_t* cr_;
  PageMapping mapping_;
  double hairline_;
};

}  // namespace higz
