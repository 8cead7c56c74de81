#pragma once
// The glyphs of the lettering by Hershey number, read from the Hershey font
// files on first use and kept for the process. A file that cannot be read
// is named once on standard error; its glyphs are then missing.

#include <filesystem>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "hershey_glyph.hpp"

namespace higz {

// The lettering's own glyphs, not in the font files, have numbers of their
// own: the negated slot of their table.
constexpr int own_glyph(int slot) { return -slot; }

class GlyphLibrary {
 public:
  explicit GlyphLibrary(std::filesystem::path directory);

  // The library of the font files installed with the system.
  static GlyphLibrary& installed();

  // The glyph of Hershey number `number`, or nullptr when no file has it.
  const Glyph* glyph(int number);

 private:
  void load();
  // The records of a font file; none, with the warning, when it cannot be read.
  std::vector<HersheyRecord> records_of(std::string_view name) const;

  std::filesystem::path directory_;
  std::once_flag loaded_;
  std::unordered_map<int, Glyph> glyphs_;
};

}  // namespace higz
