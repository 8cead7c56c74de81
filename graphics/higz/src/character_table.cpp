/*
 * Turns a character and the current lettering mode into a glyph number. Letters and digits go
 * through letter() and digit(), which pick a table or add the index to a base by mode; special
 * mode is tested before Greek, so a mode with both set uses the special tables. Other characters
 * are looked up first in signs, whose glyph depends only on lower case, then in others, which
 * ignore the mode. A character in neither, such as the blank or an escape, gives no_glyph.
 */
#include "character_table.hpp"

#include <array>
#include <string_view>

#include "glyph_library.hpp"

namespace higz {
namespace {

using Letters = std::array<int, 26>;
using Digits = std::array<int, 10>;

constexpr int roman_capitals = 501;  // A..Z in order
constexpr int roman_small = 601;     // a..z in order
constexpr int roman_digits = 700;    // 0..9 in order
constexpr int greek_small_to_capital = -100;

constexpr Letters greek_small{627, 628, 633, 630, 631, 647, 629, 648, 635, 635, 636, 637, 638,
                              639, 641, 642, 634, 643, 644, 645, 646, 648, 650, 640, 649, 632};
constexpr Letters special_capitals{2233, 723, 866, 2274, 714, 733, 2242, 715, 1412, 712, 713, 2241, 2223,
                                   2224, 1244, 2225, 2226, 2267, 741, 742, 743, 744, 734, 727, 1271, 766};
constexpr Letters special_small{1233, own_glyph(167), 868, 1274, 214, own_glyph(171), 1242, 215, 1268,
                                212,  213, 1241, 1223, 1224, 1243, own_glyph(181), own_glyph(182), 1267,
                                869,  870, 871,  872,  234,  227,  823,  1270};
constexpr Digits special_digits{850, 851, 852, 854, 856, 2261, 2262, 2263, 2264, 731};
constexpr Digits special_small_digits{840, 841, 842, 843, 844, 1261, 1262, 1263, 1264, 231};
constexpr Digits small_digits{200, 201, 202, 203, 204, 205, 206, 207, 208, 209};

// The signs every mode keeps, with their glyph in upper- and lower-case mode.
struct Sign {
  char c;
  int upper;
  int lower;
};
constexpr Sign signs[] = {{'.', 710, 210},
                          {',', 711, 211},
                          {'/', 720, own_glyph(204)},
                          {'(', 721, own_glyph(205)},
                          {')', 722, own_glyph(206)},
                          {'-', 724, 224},
                          {'+', 725, 225},
                          {'=', 726, 226},
                          {'*', 728, 228}};

// Printable characters outside the lettering's own repertory, drawn with
// their simplex Roman glyphs in every mode.
struct Other {
  char c;
  int glyph;
};
constexpr Other others[] = {{'%', 2271}, {'\'', 731}, {':', 712}, {';', 713}, {'@', 2273}, {'\\', 804},
                            {'_', 999},  {'`', 730},  {'{', 2225}, {'|', 723}, {'}', 2226}, {'~', 2246}};

int letter(int index, bool capital, LetteringMode mode) {
  // The index is 0..25 here, as glyph_number only calls this for 'a'..'z' and 'A'..'Z'.
  const std::size_t k = static_cast<std::size_t>(index);
  // Lower-case mode gives small forms even for capitals: 'A' with mode.lower gives roman_small + 0
  // = 601.
  const bool small = !capital || mode.lower;
  if (mode.special) return small ? special_small[k] : special_capitals[k];
  // A Greek capital is its small glyph less 100: 'b' gives 628 and 'B' gives 528.
  if (mode.greek) return greek_small[k] + (small ? 0 : greek_small_to_capital);
  // Roman letters are a base plus the index: 'C' gives 501 + 2 = 503.
  return (small ? roman_small : roman_capitals) + index;
}

int digit(int index, LetteringMode mode) {
  const std::size_t k = static_cast<std::size_t>(index);
  if (mode.special) return mode.lower ? special_small_digits[k] : special_digits[k];
  // Outside special mode, lower case takes small_digits; otherwise the digit is added to 700, so
  // '7' gives 707.
  return mode.lower ? small_digits[k] : roman_digits + index;
}

}  // namespace

int glyph_number(char c, LetteringMode mode) {
  if (c >= 'a' && c <= 'z') return letter(c - 'a', false, mode);
  if (c >= 'A' && c <= 'Z') return letter(c - 'A', true, mode);
  if (c >= '0' && c <= '9') return digit(c - '0', mode);
  // The letter and digit ranges return before this, so these loops only see other characters; the
  // first match wins.
  for (const Sign& s : signs) {
    if (s.c == c) return mode.lower ? s.lower : s.upper;
  }
  for (const Other& o : others) {
    // The same glyph in every mode: ':' gives 712 whatever the mode.
    if (o.c == c) return o.glyph;
  }
  return no_glyph;
}

}  // namespace higz
