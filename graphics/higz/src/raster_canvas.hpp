#pragma once
// Aliased drawing straight into the pixels of an RGB image, as an X server
// draws on a window: a pixel takes the colour of a line or an area or keeps
// its own. Coordinates are surface units (pixels, y down); a pixel is drawn
// when its centre falls in what is drawn and in the clip.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "higz/primitives.hpp"

namespace higz {

// The image's word for a colour, each component rounded as cairo rounds it.
std::uint32_t pixel_value(const Colour& colour);

class RasterCanvas {
 public:
  RasterCanvas() = default;
  // `stride`: pixels from one row to the next.
  RasterCanvas(std::uint32_t* pixels, int stride, int width, int height);

  // Draws only within columns [first, end) from now on, whatever the clip.
  void limit_columns(int first, int end);
  void clip(const Rect& area);
  void unclip();
  // Whether columns from `left` to `right` (surface units) miss the columns drawn.
  bool misses_columns(double left, double right) const { return right < column_low_ || left >= column_high_; }
  // Every pixel within the limit of columns.
  void fill_all(std::uint32_t pixel);
  // The clip's whole pixels (whatever the limit of columns).
  Rect clip_area() const { return {double(clip_x0_), double(clip_y0_), double(clip_x1_), double(clip_y1_)}; }

  // Nonzero winding.
  void fill_polygon(std::span<const Point> points, std::uint32_t pixel);
  // One pixel per row or column along the major axis (`width` of them
  // across it), from `a` up to but not including `b`.
  void line(Point a, Point b, int width, std::uint32_t pixel);
  // Colours blended linearly between those of the corners.
  void shade_triangle(const std::array<Point, 3>& corners, const std::array<Colour, 3>& colours);
  // The pixels under `p`, `width` by `width` of them.
  void dot(Point p, int width, std::uint32_t pixel);

 private:
  struct Edge {
    double x0, y0, slope;  // x at y0 and its change per row
    int first, last;       // the rows whose centres it crosses
    int direction;
  };
  struct Crossing {
    double x;
    int direction;
  };
  static bool y_monotone(std::span<const Point> points);
  void fill_monotone(std::span<const Point> points, std::uint32_t pixel);
  template <class Span>
  void walk_rows(std::span<const Point> points, Span&& span) const;
  void span(int row, double from, double to, std::uint32_t pixel);
  void run_across(int major, double minor, int width, bool steep, std::uint32_t pixel);
  void bound_columns();
  bool inside(int x, int y) const { return x >= column_low_ && x < column_high_ && y >= clip_y0_ && y < clip_y1_; }

  std::uint32_t* pixels_ = nullptr;
  int stride_ = 0, width_ = 0, height_ = 0;
  int clip_x0_ = 0, clip_y0_ = 0, clip_x1_ = 0, clip_y1_ = 0;
  int first_column_ = 0, end_column_ = 0;
  int column_low_ = 0, column_high_ = 0;  // the columns drawn: the clip's within the limit
  std::vector<Edge> edges_, active_;
  std::vector<Crossing> crossings_;
};

}  // namespace higz
