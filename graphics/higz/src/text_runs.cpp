/*
 * Splits a markup string into runs for drawing: [ and ] switch to and from Greek, a quote switches
 * to special symbols, ^ ? and ! set the level, and & marks a backspace. Every other character is
 * translated through the alphabet in force and appended to the current run. A new run starts when
 * the level changes or a backspace is pending. Scanning stops at the first $, and level_scale and
 * level_raise give the size factor and baseline shift for a run's level.
 */
#include "higz/text_runs.hpp"

#include <array>

namespace higz {
namespace {

enum class Alphabet { roman, greek, special };

// Greek letters for a to z; capitals where a Greek capital differs from Latin.
constexpr std::array<const char*, 26> greek_lower{
    "α", "β", "η", "δ", "ε", "φ", "γ", "χ", "ι", "ι", "κ", "λ", "μ",
    "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "χ", "ω", "ξ", "ψ", "ζ"};
constexpr std::array<const char*, 26> greek_upper{
    "A", "B", "H", "Δ", "E", "Φ", "Γ", "X", "I", "I", "K", "Λ", "M",
    "N", "O", "Π", "Θ", "P", "Σ", "T", "ϒ", "X", "Ω", "Ξ", "Ψ", "Z"};

struct Special {
  char key;
  const char* symbol;
};
constexpr Special specials[] = {
    {'5', "→"}, {'6', "↑"}, {'7', "←"}, {'8', "↓"}, {'d', "∂"}, {'o', "°"}, {'p', "∏"},
    {'s', "∑"}, {'i', "∫"}, {'I', "∞"}, {'=', "≡"}, {'<', "≤"}, {'>', "≥"}, {'#', "≠"},
    {'+', "±"}, {'x', "×"}, {'/', "÷"}, {'|', "∣"}, {'r', "√"}, {'.', "·"}};

// Characters with no mapping come back unchanged, such as digits in Greek mode.
std::string translate(char c, Alphabet alphabet) {
  if (alphabet == Alphabet::greek) {
    if (c >= 'a' && c <= 'z') return greek_lower[static_cast<std::size_t>(c - 'a')];
    if (c >= 'A' && c <= 'Z') return greek_upper[static_cast<std::size_t>(c - 'A')];
  } else if (alphabet == Alphabet::special) {
    for (const Special& s : specials) {
      if (s.key == c) return s.symbol;
    }
  }
  return std::string(1, c);
}

}  // namespace

double level_scale(Level level) { return level == Level::normal ? 1.0 : 0.5; }

double level_raise(Level level) {
  switch (level) {
    case Level::superscript: return 0.75;
    case Level::subscript: return -0.25;
    default: return 0;
  }
}

std::vector<TextRun> text_runs(std::string_view text) {
  std::vector<TextRun> runs;
  Alphabet alphabet = Alphabet::roman;
  Level level = Level::normal;
  bool backspace = false;
  for (const char c : text.substr(0, text.find('$'))) {
    if (c == '[') alphabet = Alphabet::greek;
    else if (c == ']') alphabet = Alphabet::roman;
    else if (c == '"') alphabet = Alphabet::special;
    else if (c == '#' && alphabet == Alphabet::special) alphabet = Alphabet::roman;
    else if (c == '^') level = Level::superscript;
    else if (c == '?') level = Level::subscript;
    else if (c == '!') level = Level::normal;
    else if (c == '&') backspace = true;
    else {
      // The flag is cleared once its run exists, so "&&x" yields a single run with backspace set.
      if (runs.empty() || runs.back().level != level || backspace) {
        runs.push_back({"", level, backspace});
        backspace = false;
      }
      runs.back().text += translate(c, alphabet);
    }
  }
  return runs;
}

}  // namespace higz
