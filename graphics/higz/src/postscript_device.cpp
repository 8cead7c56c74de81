/*
 * Draws pictures on A4 PostScript pages through a PostscriptWriter. Each public drawing call,
 * until finish() has run, only queues an item on a painting crew, whose callback hands the item
 * and the Impl to paint_item; the Impl maps picture units to page points with a PageMapping and
 * writes operators. Impl records the colour, width and dashes the page holds, so an unchanged
 * setting is not written again, and it forgets them whenever a page begins or a grestore drops
 * them. Runs of lines of one style stay in one open stroke, and runs of Gouraud quads stay in one
 * open shading, until something else is drawn. update(), wait(), set_picture_size() and finish()
 * first wait with forget() for the queue to be painted.
 */
#include "higz/postscript_device.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "lettering.hpp"
#include "page_mapping.hpp"
#include "patterns.hpp"
#include "painting_crew.hpp"
#include "postscript_writer.hpp"

namespace higz {
namespace {

constexpr double points_per_cm = 72 / 2.54;
constexpr double a4_width = 595;  // whole points, as A4 sheets are set up
constexpr double a4_height = 842;
// The printable area, 19.6 by 27.7 cm, within which fit_picture sizes the picture.
constexpr double usable_width = 19.6 * points_per_cm;
constexpr double usable_height = 27.7 * points_per_cm;
// The metafile's own centimetre (113.42 units of a quarter point) and the
// point its pictures are centred on, a little off the middle of the sheet:
// pages line up with those printed before, to the pixel.
constexpr double picture_points_per_cm = 113.42 / 4;
// Both centre coordinates are measured down from the top, like the Box here: centre_y comes to 842
// − 420.99 = 421.01 points.
constexpr double centre_x = 297.88;
constexpr double centre_y = a4_height - 420.99;  // from the top
constexpr double thinnest_line = 0.25;  // points: a line of width scale 1

// A width scale n strokes INT(n) times the thinnest line, at least once.
double line_width(double scale) { return thinnest_line * std::max(1.0, std::trunc(scale)); }

struct Box {
  double x0, y0, x1, y1;  // points, y down
};

}  // namespace

// Holds the writer, the current mapping and what is known of the page's state; the public calls
// that touch it directly first wait for the crew with forget().
struct PostscriptDevice::Impl {
  PostscriptWriter ps;
  PageMapping mapping;
  // Set by finish(); afterwards every drawing call is dropped and finish() does nothing.
  bool finished = false;
  // Kept in page points with its corners ordered; it also bounds where hatch lines are worked out.
  std::optional<Box> clip;  // the clip in force, in effect on the page as a gsave level
  // What the page's graphics state holds, when known.
  std::optional<Colour> colour;
  std::optional<double> width;
  std::optional<std::vector<double>> dashes;
  // Consecutive lines of one style gather into one stroke; consecutive
  // Gouraud quads into one shading.
  enum class Open { nothing, stroke, mesh } open = Open::nothing;
  // The style of the open stroke; a polyline of another style ends it and begins a new one.
  LineStyle stroke_style;

  Impl(std::ostream& out, std::string_view file_name) : ps(out, a4_width, a4_height, file_name) {}

  // Sizes the picture with fit_picture, then places its middle on the centre point; bottom lies
  // below the centre because y grows downward, e.g. a picture 20 high at scale s ends 10 s points
  // below centre_y.
  void place(double width, double height) {
    mapping = fit_picture(width, height, usable_width, usable_height, picture_points_per_cm);
    mapping.left = centre_x - width * mapping.scale / 2;
    mapping.bottom = centre_y + height * mapping.scale / 2;
  }
  void vertex(const Point& p, std::string_view name) { ps.vertex(mapping.x(p.x), mapping.y(p.y), name); }

  // Ends what is gathering and makes sure a page is open.
  void start() {
    // An open stroke or shading must be ended before any other operator is written into it.
    close_gathering();
    if (ps.page_open()) return;
    ps.begin_page();
    // Cached values describe the page before, not the fresh one.
    forget_state();
    // A clip outlives a page break made by start(), so it is set again on each new page.
    if (clip) apply_clip();
  }
  void close_gathering() {
    if (open == Open::stroke) ps.op("S");
    if (open == Open::mesh) ps.end_mesh();
    open = Open::nothing;
  }
  void forget_state() {
    colour.reset();
    width.reset();
    dashes.reset();
  }
  void apply_clip() {
    // The q comes first so that clip_to can drop the clip with Q; the rectangle goes as x y width
    // height in page points.
    ps.op("q");
    ps.length(clip->x0), ps.length(clip->y0), ps.length(clip->x1 - clip->x0), ps.length(clip->y1 - clip->y0);
    ps.op("C");
  }
  void end_page() {
    close_gathering();
    if (ps.page_open()) ps.end_page();
  }

  void set_colour(const Colour& c) {
    // An empty optional never equals a colour, so the first call on a page always writes.
    if (colour == c) return;
    ps.colour(c);
    ps.op("rg");
    colour = c;
  }
  void set_width(double w) {
    if (width == w) return;
    ps.length(w);
    ps.op("w");
    // Half the width reaches beyond each point, and the document's bounding box must take that in.
    ps.widen_ink(w / 2);
    width = w;
  }
  // The pattern starts anew on every sub-path of a stroke.
  void set_dashes(std::span<const double> pattern) {
    // The empty pattern is a solid line and is cached like any other, so dashes are written only
    // when they change.
    if (dashes && std::ranges::equal(*dashes, pattern)) return;
    ps.raw("[");
    for (double d : pattern) ps.length(d);
    ps.op("]0 d");
    dashes.emplace(pattern.begin(), pattern.end());
  }

  void hatch(std::span<const Point> outline, const FillStyle& style);

  void lines(std::span<const Point> points, const LineStyle& style);
  void area(std::span<const Point> points, const FillStyle& style);
  void markers(std::span<const Point> points, const MarkerStyle& style);
  void text(const Text& p);
  void quad(const GouraudQuad& p);
  void clip_to(const Clip& p);
  void clear();

  // Writes what is drawn while the caller goes on; everything else waits
  // for it to finish first (forget(): written, and nothing kept).
  PaintingCrew writing{1, [this](int, const FlatList& batch) {
    batch.each([this](std::span<const Point> points, const FlatList::What& what) { paint_item(*this, points, what); });
  }};
};

// The hatch lines inside the polygon, each piece ending on its edges.
void PostscriptDevice::Impl::hatch(std::span<const Point> outline, const FillStyle& style) {
  std::vector<Point> on_page;
  for (const Point& p : outline) on_page.push_back({mapping.x(p.x), mapping.y(p.y)});
  // Hatch lines are only worked out within the clip, or within the whole sheet when none is set.
  const Rect view = clip ? Rect{clip->x0, clip->y0, clip->x1, clip->y1} : Rect{0, 0, a4_width, a4_height};
  const std::vector<Segment> pieces = hatch_lines(style.hatch, on_page, view, mapping, thinnest_line);
  if (pieces.empty()) return;
  set_colour(style.colour);
  set_width(thinnest_line);
  set_dashes({});
  // Each piece is its own sub-path, and all of them go in a single stroke of the thinnest solid
  // line.
  for (const Segment& s : pieces) {
    ps.vertex(s.x0, s.y0, "m");
    ps.vertex(s.x1, s.y1, "l");
  }
  ps.op("S");
}

PostscriptDevice::PostscriptDevice(std::ostream& out, std::string_view file_name)
    : impl_(std::make_unique<Impl>(out, file_name)) {
  // Until set_picture_size() is called, the picture is taken as 20 by 20.
  impl_->place(20, 20);
}

PostscriptDevice::~PostscriptDevice() { finish(); }

void PostscriptDevice::set_picture_size(double width, double height) {
  // Queued items are mapped when they are painted, so all of them must be painted with the old
  // mapping before place() changes it.
  impl_->writing.forget();
  impl_->close_gathering();
  impl_->place(width, height);
}

void PostscriptDevice::clear() {
  if (!impl_->finished) impl_->writing.add(Clear{});
}

void PostscriptDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  // The item is only queued here; the crew paints it later.
  if (!impl_->finished) impl_->writing.add(points, style);
}

void PostscriptDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  if (!impl_->finished) impl_->writing.add(points, style);
}

void PostscriptDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  if (!impl_->finished) impl_->writing.add(points, style);
}

void PostscriptDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  if (!impl_->finished) impl_->writing.add(Text{anchor, std::string(text), style});
}

void PostscriptDevice::gouraud_quad(const std::array<Point, 4>& corners,
                                    const std::array<Colour, 4>& colours) {
  if (!impl_->finished) impl_->writing.add(GouraudQuad{corners, colours});
}

void PostscriptDevice::clip(const Rect& rect) {
  if (!impl_->finished) impl_->writing.add(Clip{true, rect});
}

void PostscriptDevice::unclip() {
  if (!impl_->finished) impl_->writing.add(Clip{false, {}});
}

void PostscriptDevice::update() {
  if (impl_->finished) return;
  // Ends any open stroke or shading so that the text handed to the stream holds whole operators;
  // the page itself stays open.
  impl_->writing.forget();
  impl_->close_gathering();
  impl_->ps.flush();
}

void PostscriptDevice::wait() { impl_->writing.forget(); }

void PostscriptDevice::finish() {
  if (impl_->finished) return;
  // Queued items are painted before the page and the document are closed.
  impl_->writing.forget();
  impl_->end_page();
  impl_->ps.end_document();
  impl_->finished = true;
}

void PostscriptDevice::Impl::clear() {
  // A clear with no page open writes nothing, so clears before any drawing make no empty pages.
  if (!ps.page_open()) return;
  end_page();
  // The page's restore has already dropped the clip's gsave, so the next page starts unclipped.
  clip.reset();
}

void PostscriptDevice::Impl::lines(std::span<const Point> points, const LineStyle& style) {
  // A polyline in the style of the open stroke only adds a sub-path to it.
  if (open != Open::stroke || !(stroke_style == style)) {
    start();
    set_colour(style.colour);
    set_width(line_width(style.width));
    set_dashes(paper_dashes(style.type));
    open = Open::stroke;
    stroke_style = style;
  }
  // Fewer than two points draw nothing, though the stroke and its style stay open.
  if (points.size() < 2) return;
  for (std::size_t k = 0; k < points.size(); ++k) vertex(points[k], k == 0 ? "m" : "l");
}

void PostscriptDevice::Impl::area(std::span<const Point> points, const FillStyle& style) {
  // start() runs even when nothing is drawn, so a degenerate polygon still ends any gathering and
  // opens the page.
  start();
  if (points.size() < 3) return;
  if (style.interior == Interior::hatch) {
    hatch(points, style);
    return;
  }
  set_colour(style.colour);
  // A triangle gives "x y m", "x y l", "x y l F": the last point's operator also closes and fills
  // the path.
  for (std::size_t k = 0; k < points.size(); ++k) vertex(points[k], k == 0 ? "m" : k + 1 < points.size() ? "l" : "l F");
}

void PostscriptDevice::Impl::markers(std::span<const Point> points, const MarkerStyle& style) {
  start();
  if (points.empty()) return;
  set_colour(style.colour);
  set_width(thinnest_line);
  set_dashes({});
  // A dot (type 1) is a D square of side dot_length from its corner, so with half at 0.25 pt it is
  // centred on the point; other markers have a size in picture units, scaled to points.
  const double half = style.type == 1 ? PostscriptWriter::dot_length / 2 : style.size * mapping.scale / 2;
  // Crosses and circles reach half beyond their points, which widens the bounding box of the whole
  // document.
  if (style.type != 1) ps.widen_ink(half);
  auto segment = [&](double x0, double y0, double x1, double y1) {
    ps.vertex(x0, y0, "m");
    ps.vertex(x1, y1, "l");
  };
  for (const Point& p : points) {
    const double x = mapping.x(p.x), y = mapping.y(p.y);
    switch (style.type) {
      case 1:
        ps.vertex(x - half, y - half, "D");
        break;
      case 4:
        ps.point(x, y);
        ps.length(half);
        ps.op("O");
        break;
      case 5:
        segment(x - half, y - half, x + half, y + half);
        segment(x - half, y + half, x + half, y - half);
        break;
      default:  // 2 and 3: a cross, 3 with a diagonal cross over it
        segment(x - half, y, x + half, y);
        segment(x, y - half, x, y + half);
        if (style.type == 3) {
          // The diagonal arms reach 0.7 of half along each axis, so their length is about 0.99 of
          // the upright arms.
          const double k = half * 0.7;
          segment(x - k, y - k, x + k, y + k);
          segment(x - k, y + k, x + k, y - k);
        }
        break;
    }
  }
  // Dots fill and all others stroke; each markers call ends with its own paint operator, so
  // nothing is left gathering.
  ps.op(style.type == 1 ? "f" : "S");
}

void PostscriptDevice::Impl::text(const Text& p) {
  // Glyphs are stroked as polylines of one solid style with width scale 1 (0.25 pt), so
  // consecutive strokes of a text gather into one stroke.
  const LineStyle line{p.style.colour, LineType::solid, 1};
  letter_text(p.anchor, p.text, p.style, GlyphLibrary::installed(),
              [&](std::span<const Point> stroke) { lines(stroke, line); });
}

void PostscriptDevice::Impl::quad(const GouraudQuad& p) {
  if (open != Open::mesh) {
    start();
    ps.begin_mesh();
    open = Open::mesh;
  }
  // Two triangles: corners 0 1 2, then 3 with 0 and 2.
  for (int k = 0; k < 4; ++k) {
    const Point& c = p.corners[static_cast<std::size_t>(k)];
    // Flag 0 starts a triangle from corners 0, 1 and 2 (the flags of 1 and 2 are read but do not
    // count); flag 2 makes corner 3 a triangle with corners 0 and 2.
    ps.mesh_vertex(k == 3 ? 2 : 0, mapping.x(c.x), mapping.y(c.y), p.colours[static_cast<std::size_t>(k)]);
  }
}

void PostscriptDevice::Impl::clip_to(const Clip& p) {
  // The gathering ends first, so the Q and the new clip are not written into an open path or
  // shading.
  close_gathering();
  if (ps.page_open() && clip) {
    // Q drops the old clip together with any colour, width or dashes set since its q, so the
    // cached state is no longer known.
    ps.op("Q");
    forget_state();
  }
  clip.reset();
  if (!p.on) return;
  const double x0 = mapping.x(p.rect.x0), x1 = mapping.x(p.rect.x1);
  const double y0 = mapping.y(p.rect.y0), y1 = mapping.y(p.rect.y1);
  // Corners are ordered after mapping, in case the mapping reverses an axis.
  clip = Box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  // With no page open, the clip waits for start() to apply it.
  if (ps.page_open()) apply_clip();
}

}  // namespace higz
