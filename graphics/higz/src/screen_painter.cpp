/*
 * Draws page-unit items as pixels on the RasterCanvas held in the shared ScreenState. Each method
 * first returns if its points, widened by their reach, miss the columns being drawn. Otherwise it
 * maps the points through mapping_ and hands them to the canvas. Solid lines go segment by segment
 * and dashed lines through the dash phase in the state. Areas become fills or hatch lines, markers
 * become short strokes, text becomes solid strokes and quads become two shaded triangles. pixels_
 * and dashes_ are scratch buffers reused from call to call.
 */
#include "screen_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lettering.hpp"
#include "patterns.hpp"

namespace higz {
namespace {

// A width scale w is max(INT(w / 2.2), 1) pixels wide on the screen.
int screen_width(double scale) { return static_cast<int>(std::clamp(std::trunc(scale / 2.2), 1.0, 1000.0)); }

// Sides of the polygon a circle marker is drawn as.
constexpr int kCircleSides = 32;

}  // namespace

bool ScreenPainter::misses_columns(std::span<const Point> points, double reach) const {
  // An empty list has nothing to draw, so it counts as a miss.
  if (points.empty()) return true;
  double low = points[0].x, high = points[0].x;
  for (const Point& p : points) low = std::min(low, p.x), high = std::max(high, p.x);
  // Only x is tested, because the canvas limits drawing by columns. The reach widens the range to
  // cover line widths and marker sizes.
  return state_.canvas.misses_columns(mapping_.x(low) - reach, mapping_.x(high) + reach);
}

std::span<const Point> ScreenPainter::to_pixels(std::span<const Point> points) {
  // One buffer is reused, so an earlier span returned from here goes stale.
  pixels_.clear();
  for (const Point& q : points) pixels_.push_back(at(q));
  return pixels_;
}

void ScreenPainter::clear() {
  state_.canvas.unclip();
  state_.canvas.fill_all(pixel_value({1, 1, 1}));
  state_.dashes = {};
}

// A solid line takes in its last point; dashes end where their length does.
void ScreenPainter::lines(std::span<const Point> points, const LineStyle& style) {
  if (points.size() < 2) return;
  // The type is set before the column test, so a change of type starts the pattern anew even for a
  // line that is drawn nowhere.
  state_.dashes.set_type(style.type);
  const int width = screen_width(style.width);
  const bool solid = screen_dashes(style.type).empty();
  // A dashed line moves the phase on wherever it lies.
  if (solid && misses_columns(points, width + 1)) return;
  const std::uint32_t pixel = pixel_value(style.colour);
  RasterCanvas& c = state_.canvas;
  if (solid) {
    Point from = at(points[0]);
    for (std::size_t k = 1; k < points.size(); ++k) {
      const Point to = at(points[k]);
      c.line(from, to, width, pixel);
      from = to;
    }
    // The dot covers the last point, which line leaves out since it stops short of b.
    c.dot(from, width, pixel);
    return;
  }
  Rect view = c.clip_area();
  // The view is widened by the line width so that dashes whose thick strokes reach into the clip
  // are kept.
  view = {view.x0 - width, view.y0 - width, view.x1 + width, view.y1 + width};
  dashes_.clear();
  state_.dashes.dash(to_pixels(points), view, dashes_);
  for (const Segment& s : dashes_) c.line({s.x0, s.y0}, {s.x1, s.y1}, width, pixel);
}

void ScreenPainter::area(std::span<const Point> points, const FillStyle& style) {
  // Fewer than three points enclose no area.
  if (points.size() < 3 || misses_columns(points, 1)) return;
  const std::span<const Point> outline = to_pixels(points);
  if (style.interior == Interior::hatch) {
    hatch(outline, style);
    return;
  }
  // Every interior other than hatch is filled solid in the style's colour.
  state_.canvas.fill_polygon(outline, pixel_value(style.colour));
}

// The hatch lines inside the polygon (surface units), within the clip.
void ScreenPainter::hatch(std::span<const Point> outline, const FillStyle& style) {
  RasterCanvas& c = state_.canvas;
  const std::uint32_t pixel = pixel_value(style.colour);
  // Hatch lines are one pixel wide whatever the style, and are kept within the clip area.
  for (const Segment& s : hatch_lines(style.hatch, outline, c.clip_area(), mapping_, 1)) {
    c.line({s.x0, s.y0}, {s.x1, s.y1}, 1, pixel);
  }
}

void ScreenPainter::markers(std::span<const Point> points, const MarkerStyle& style) {
  // half is half the marker size in pixels, taken through the mapping's scale.
  const double half = style.size * mapping_.scale / 2;
  if (misses_columns(points, half + 1)) return;
  RasterCanvas& c = state_.canvas;
  const std::uint32_t pixel = pixel_value(style.colour);
  for (const Point& point : points) {
    const Point m = at(point);
    auto stroke = [&](double dx0, double dy0, double dx1, double dy1) {
      c.line({m.x + dx0, m.y + dy0}, {m.x + dx1, m.y + dy1}, 1, pixel);
      // The dot covers the stroke's far end, which line leaves out.
      c.dot({m.x + dx1, m.y + dy1}, 1, pixel);
    };
    switch (style.type) {
      case 1:
        c.dot(m, 1, pixel);
        break;
      case 4:
        // The circle is drawn as 32 chords around the marker's centre.
        for (int k = 0; k < kCircleSides; ++k) {
          const double a0 = 2 * std::numbers::pi * k / kCircleSides, a1 = 2 * std::numbers::pi * (k + 1) / kCircleSides;
          c.line({m.x + half * std::cos(a0), m.y + half * std::sin(a0)},
                 {m.x + half * std::cos(a1), m.y + half * std::sin(a1)}, 1, pixel);
        }
        break;
      case 5:
        stroke(-half, -half, half, half);
        stroke(-half, half, half, -half);
        break;
      default:  // 2 and 3: a cross, 3 with a diagonal cross over it
        stroke(-half, 0, half, 0);
        stroke(0, -half, 0, half);
        if (style.type == 3) {
          // With 0.7, each diagonal arm reaches about 0.99 of half, close to the length of the
          // straight arms.
          stroke(-half * 0.7, -half * 0.7, half * 0.7, half * 0.7);
          stroke(-half * 0.7, half * 0.7, half * 0.7, -half * 0.7);
        }
        break;
    }
  }
}

// Texts are drawn in solid lines: the dash phase starts anew after one.
void ScreenPainter::text(const Text& p) {
  state_.dashes.set_type(LineType::solid);
  const LineStyle line{p.style.colour, LineType::solid, 1};
  letter_text(p.anchor, p.text, p.style, GlyphLibrary::installed(), [&](std::span<const Point> stroke) {
    // A one-point stroke gets a dot here, because lines returns at once for fewer than two points.
    if (stroke.size() == 1) state_.canvas.dot(at(stroke[0]), 1, pixel_value(line.colour));
    lines(stroke, line);
  });
}

// Two triangles, corners 0 1 2 and 0 2 3, as the metafile shades them.
void ScreenPainter::quad(const GouraudQuad& p) {
  // A quad that lies wholly outside the columns being drawn is skipped before any corner is
  // mapped.
  if (misses_columns(p.corners, 1)) return;
  const std::array<Point, 4> c{at(p.corners[0]), at(p.corners[1]), at(p.corners[2]), at(p.corners[3])};
  RasterCanvas& canvas = state_.canvas;
  canvas.shade_triangle({c[0], c[1], c[2]}, {p.colours[0], p.colours[1], p.colours[2]});
  canvas.shade_triangle({c[0], c[2], c[3]}, {p.colours[0], p.colours[2], p.colours[3]});
}

void ScreenPainter::clip_to(const Clip& p) {
  if (!p.on) {
    state_.canvas.unclip();
    return;
  }
  // Both corners are mapped to surface units before the canvas clips to them.
  state_.canvas.clip({mapping_.x(p.rect.x0), mapping_.y(p.rect.y0), mapping_.x(p.rect.x1), mapping_.y(p.rect.y1)});
}

}  // namespace higz
