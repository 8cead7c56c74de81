/*
 * parse_hershey_file splits .jhf text into lines, reads each line's 5-column number, and passes
 * the rest of the line to parse_glyph. parse_glyph checks the 3-column pair count against the pair
 * characters and builds a Glyph from them. A line failing either step is dropped silently.
 */
#include "hershey_glyph.hpp"

#include <algorithm>
#include <charconv>

namespace higz {
namespace {

constexpr std::size_t number_columns = 5;
constexpr std::size_t count_columns = 3;
constexpr char origin = 'R';

// The integer must fill the field to its end; leading blanks are skipped. So "  3" gives 3, while
// " 3x" or an all-blank field gives nothing.
std::optional<int> field(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Glyph> parse_glyph(std::string_view record) {
  if (record.size() < count_columns) return std::nullopt;
  const std::optional<int> count = field(record.substr(0, count_columns));
  const std::string_view pairs = record.substr(count_columns);
  // The count includes the bearing pair, so "  3PTRLRW" needs 6 pair characters: the bearings plus
  // two points.
  if (!count || *count < 1 || pairs.size() != 2 * static_cast<std::size_t>(*count)) return std::nullopt;
  Glyph glyph;
  glyph.left = pairs[0] - origin;
  glyph.right = pairs[1] - origin;
  for (std::size_t k = 2; k < pairs.size(); k += 2) {
    // A pen-up pair closes the stroke at the current point count instead of adding a point.
    if (pairs[k] == ' ' && pairs[k + 1] == origin) {
      glyph.stroke_ends.push_back(static_cast<std::uint16_t>(glyph.points.size()));
      continue;
    }
    const GlyphPoint p{static_cast<std::int8_t>(pairs[k] - origin), static_cast<std::int8_t>(pairs[k + 1] - origin)};
    if (glyph.points.empty()) glyph.top = glyph.bottom = p.y;
    glyph.top = std::min<int>(glyph.top, p.y);
    glyph.bottom = std::max<int>(glyph.bottom, p.y);
    glyph.points.push_back(p);
  }
  // The last stroke is closed here, so stroke_ends always ends at points.size().
  glyph.stroke_ends.push_back(static_cast<std::uint16_t>(glyph.points.size()));
  return glyph;
}

std::vector<HersheyRecord> parse_hershey_file(std::string_view text) {
  std::vector<HersheyRecord> records;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() < number_columns) continue;
    const std::optional<int> number = field(line.substr(0, number_columns));
    std::optional<Glyph> glyph = parse_glyph(line.substr(number_columns));
    if (number && glyph) records.push_back({*number, std::move(*glyph)});
  }
  return records;
}

}  // namespace higz
