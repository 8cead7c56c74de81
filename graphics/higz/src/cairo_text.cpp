#include "cairo_text.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "higz/text_runs.hpp"

namespace higz {
namespace {

constexpr const char* font_family = "DejaVu Sans";
constexpr double cap_height = 0.729;  // of the em size in DejaVu Sans

struct PlacedRun {
  const TextRun* run;
  double x;     // pen position, surface units from the text start
  double size;  // em size
};

double advance(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// The last UTF-8 character of a text.
std::string last_character(const std::string& text) {
  std::size_t start = text.size();
  while (start > 0) {
    --start;
    if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) break;
  }
  return text.substr(start);
}

// Lays the text out and hands each run, at its place, to `put`.
void set_text(cairo_t* cr, const PageMapping& mapping, const Text& text,
              void (*put)(cairo_t*, const char*)) {
  const std::vector<TextRun> runs = text_runs(text.text);
  if (runs.empty()) return;
  const double height = text.style.size * mapping.scale;  // of a capital letter
  const double em = height / cap_height;

  cairo_save(cr);
  cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // The same widths on every device: no metrics rounded to its pixels.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  std::vector<PlacedRun> placed;
  double pen = 0;
  double last_width = 0;
  for (const TextRun& run : runs) {
    const double size = em * level_scale(run.level);
    cairo_set_font_size(cr, size);
    if (run.backspace) pen -= last_width;
    placed.push_back({&run, pen, size});
    pen += advance(cr, run.text);
    last_width = advance(cr, last_character(run.text));
  }
  const double width = pen;
  double dx = 0;
  if (text.style.halign == HAlign::centre) dx = -width / 2;
  if (text.style.halign == HAlign::right) dx = -width;
  double dy = 0;  // surface y runs down
  if (text.style.valign == VAlign::half) dy = height / 2;
  if (text.style.valign == VAlign::top) dy = height;

  const Colour& c = text.style.colour;
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_translate(cr, mapping.x(text.anchor.x), mapping.y(text.anchor.y));
  cairo_rotate(cr, -text.style.angle * std::numbers::pi / 180);
  for (const PlacedRun& p : placed) {
    cairo_set_font_size(cr, p.size);
    cairo_move_to(cr, dx + p.x, dy - level_raise(p.run->level) * height);
    put(cr, p.run->text.c_str());
  }
  cairo_restore(cr);
}

}  // namespace

void draw_text(cairo_t* cr, const PageMapping& mapping, const Text& text) {
  set_text(cr, mapping, text, cairo_show_text);
}

void text_outline(cairo_t* cr, const PageMapping& mapping, const Text& text) {
  cairo_new_path(cr);
  set_text(cr, mapping, text, cairo_text_path);
}

}  // namespace higz
