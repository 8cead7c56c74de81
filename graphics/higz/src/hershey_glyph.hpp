#pragma once
// Hershey glyphs as the .jhf files hold them: one record per line, the glyph
// number in 5 columns, the count of coordinate pairs in 3, then the pairs as
// characters (value = character - 'R', y downward). The first pair holds the
// left and right bearing; " R" lifts the pen.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace higz {

struct GlyphPoint {
  std::int8_t x = 0;
  std::int8_t y = 0;
  friend bool operator==(const GlyphPoint&, const GlyphPoint&) = default;
};

struct Glyph {
  int left = 0;
  int right = 0;
  int top = 0;     // the highest and lowest y of its points (y downward)
  int bottom = 0;
  std::vector<GlyphPoint> points;
  std::vector<std::uint16_t> stroke_ends;  // one past the last point of each stroke

  int advance() const { return right - left; }
};

struct HersheyRecord {
  int number = 0;
  Glyph glyph;
};

// A glyph from its count and pairs ("  3PTRLRW"); nothing when they disagree.
std::optional<Glyph> parse_glyph(std::string_view count_and_pairs);
// The records of a .jhf file's text, in file order; malformed lines are skipped.
std::vector<HersheyRecord> parse_hershey_file(std::string_view text);

}  // namespace higz
