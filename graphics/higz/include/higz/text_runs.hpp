#pragma once
// The escape characters of the lettering, turned into runs of plain UTF-8
// text at a level:
//   [  Greek letters until ]        "  special symbols until #
//   ^  superscript: half size, raised 0.75 of the size
//   ?  subscript: half size, lowered 0.25 of the size
//   !  back to normal size on the baseline
//   &  back by the width of the last character (overstrike)
//   $  end of the text
// Levels do not nest: ^ then ? is a plain subscript.

#include <string>
#include <string_view>
#include <vector>

namespace higz {

enum class Level { normal, superscript, subscript };

struct TextRun {
  std::string text;  // UTF-8
  Level level = Level::normal;
  bool backspace = false;  // starts one character back, over the last one drawn
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> text_runs(std::string_view text);

// Size and raise of a level, as parts of the text size.
double level_scale(Level level);
double level_raise(Level level);

}  // namespace higz
