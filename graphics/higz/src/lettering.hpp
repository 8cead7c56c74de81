#pragma once
// The stroke lettering of every text: Hershey glyphs laid out with the
// escapes of the text (see TextStyle), a capital letter as high as the text
// size, each pen stroke handed on as a polyline in page cm.

#include <functional>
#include <span>
#include <string_view>

#include "glyph_library.hpp"
#include "higz/primitives.hpp"

namespace higz {

using StrokeSink = std::function<void(std::span<const Point>)>;

// The advance of a text from its first glyph to the end of its last one, in
// cm at text size `size`: the width its alignment works with.
double text_width(std::string_view text, double size, GlyphLibrary& glyphs);

// Hands every stroke of the text, in its place, to `sink`.
void letter_text(Point anchor, std::string_view text, const TextStyle& style, GlyphLibrary& glyphs,
                 const StrokeSink& sink);

}  // namespace higz
