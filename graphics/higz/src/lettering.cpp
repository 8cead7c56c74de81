#include "lettering.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character_table.hpp"
#include "higz/text_width.hpp"

namespace higz {
namespace {

constexpr double units_per_size = 21;  // a capital letter is 21 Hershey units high
constexpr int baseline = 9;            // the Hershey y of the baseline
constexpr int blank_units = 10;
constexpr double level_scale = 0.5;
constexpr double superscript_raise = 0.75;  // of the text size
constexpr double subscript_raise = -0.25;
constexpr double pi = 3.141592;  // as the lettering has always turned its angles

// A glyph in its place: local point (x, y) of the glyph goes to
// (pen + (x - left) * scale, raise + (reference - y) * scale) along the text.
struct Placement {
  double pen;
  double scale;  // cm per glyph unit
  int reference;
  double raise;
};

// Walks the text as the escapes direct, handing each glyph and its placement
// to `visit`; returns the text's width.
template <typename Visit>
double walk(std::string_view text, double size, GlyphLibrary& glyphs, Visit&& visit) {
  const double unit = size / units_per_size;
  LetteringMode mode;
  double raise = 0;
  double level = 1;
  double special_unit = unit;  // blanks among special symbols follow the last one
  double pen = 0, last_advance = 0, trailing_blanks = 0;
  bool started = false;  // blanks and backspaces before the first glyph do nothing
  auto advance = [&](double by) {
    pen += by;
    last_advance = by;
  };
  for (const char c : text.substr(0, text.find('$'))) {
    switch (c) {
      case '^': level = level_scale, raise = superscript_raise * size; continue;
      case '?': level = level_scale, raise = subscript_raise * size; continue;
      case '!': level = 1, raise = 0; continue;
      case '[': mode.greek = true; continue;
      case ']': mode.greek = false; continue;
      case '<': mode.lower = true; continue;
      case '>': mode.lower = false; continue;
      case '"': mode.special = true; continue;
      case '#': mode.special = false; continue;
      case '&':
        if (started) {
          pen -= last_advance;
          trailing_blanks = std::max(0.0, trailing_blanks - last_advance);
        }
        continue;
      case ' ':
        if (started) {
          advance(blank_units * (mode.special ? special_unit : unit * level));
          trailing_blanks += last_advance;
        }
        continue;
      default: break;
    }
    const int number = glyph_number(c, mode);
    if (number == no_glyph) continue;
    const Glyph* glyph = glyphs.glyph(number);
    if (!glyph && !mode.special) glyph = glyphs.glyph(glyph_number(c, {}));
    started = true;
    trailing_blanks = 0;
    if (!glyph) {
      advance(blank_units * (mode.special ? special_unit : unit * level));
      continue;
    }
    Placement place{pen, unit * level, baseline, raise};
    if (mode.special) {
      // Special symbols fill the text height from their lowest point up;
      // within a level their reference is, oddly, their right bearing.
      const int extent = glyph->bottom - glyph->top;
      special_unit = extent > 0 ? size / extent : unit;
      place = {pen, special_unit, level == 1 ? glyph->bottom : glyph->right, raise};
    }
    visit(*glyph, place);
    advance(glyph->advance() * place.scale);
  }
  return pen - trailing_blanks;
}

}  // namespace

double text_width(std::string_view text, double size, GlyphLibrary& glyphs) {
  return walk(text, size, glyphs, [](const Glyph&, const Placement&) {});
}

double text_width(std::string_view text, double size) {
  return text_width(text, size, GlyphLibrary::installed());
}

void letter_text(Point anchor, std::string_view text, const TextStyle& style, GlyphLibrary& glyphs,
                 const StrokeSink& sink) {
  const double angle = style.angle * pi / 180;
  const double cos = std::cos(angle), sin = std::sin(angle);
  double shift = 0;  // of the baseline below the anchor, across the text
  if (style.valign == VAlign::top) shift = style.size;
  if (style.valign == VAlign::half) shift = style.size / 2;
  double along = 0;  // of the text start before the anchor
  if (style.halign != HAlign::left) {
    along = text_width(text, style.size, glyphs);
    if (style.halign == HAlign::centre) along /= 2;
  }
  const double x0 = anchor.x + shift * sin - along * cos;
  const double y0 = anchor.y - shift * cos - along * sin;

  std::vector<Point> stroke;
  walk(text, style.size, glyphs, [&](const Glyph& glyph, const Placement& p) {
    std::size_t begin = 0;
    for (const std::uint16_t end : glyph.stroke_ends) {
      stroke.clear();
      for (std::size_t k = begin; k < end; ++k) {
        const double a = p.pen + (glyph.points[k].x - glyph.left) * p.scale;
        const double b = p.raise + (p.reference - glyph.points[k].y) * p.scale;
        stroke.push_back({x0 + a * cos - b * sin, y0 + a * sin + b * cos});
      }
      begin = end;
      if (stroke.size() >= 2) sink(stroke);
    }
  });
}

}  // namespace higz
