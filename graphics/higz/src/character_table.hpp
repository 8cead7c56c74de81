#pragma once
// Which Hershey glyph a character of a text is drawn with, in the modes the
// lettering's escapes switch: Greek ([ ]), lower case (< >) and special
// symbols (" #).

namespace higz {

struct LetteringMode {
  bool greek = false;
  bool lower = false;
  bool special = false;
};

inline constexpr int no_glyph = 0;

// The glyph number of a printable character other than the blank and the
// escapes (see own_glyph for the lettering's own glyphs); no_glyph for any
// other character.
int glyph_number(char c, LetteringMode mode);

}  // namespace higz
