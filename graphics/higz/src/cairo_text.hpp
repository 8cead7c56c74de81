#pragma once
// Texts with the lettering's escapes, set in DejaVu Sans so that a capital
// letter is as high as the text size.

#include <cairo.h>

#include "higz/primitives.hpp"
#include "page_mapping.hpp"

namespace higz {

void draw_text(cairo_t* cr, const PageMapping& mapping, const Text& text);
// Makes the outlines of the text's glyphs the current path of `cr`, in its
// surface units, as draw_text would fill them.
void text_outline(cairo_t* cr, const PageMapping& mapping, const Text& text);

}  // namespace higz
