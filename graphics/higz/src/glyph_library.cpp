/*
 * Loads the Hershey glyphs once per library, on the first lookup, into a map keyed by glyph
 * number. The sources are three numbered font files, one record of an unnumbered file and a
 * built-in table of record strings. Since emplace keeps the first entry for a number, a glyph from
 * an earlier numbered file wins over a later one with the same number. A file that cannot be read,
 * or that yields no records, gives a warning and contributes nothing.
 */
#include "glyph_library.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace higz {
namespace {

constexpr const char* installed_directory = "/usr/share/hershey-fonts";

// Files whose records carry their true Hershey numbers: the simplex Roman
// and Greek sets and the Cyrillic set with the remaining symbols.
constexpr std::string_view numbered_files[] = {"rowmans.jhf", "greeks.jhf", "cyrilc_1.jhf"};

// The six-armed star 728 is in futural.jhf, whose records are not numbered.
constexpr std::string_view star_file = "futural.jhf";
// This is the 1-based position of the star's record among the file's parsed records; load checks
// the count before taking index star_record - 1.
constexpr std::size_t star_record = 11;
constexpr int star = 728;

struct OwnGlyph {
  int slot;
  std::string_view record;
};
constexpr OwnGlyph own_glyphs[] = {
    {167, "  3PTRLRW"},
    {171, " 12MXRLPW RULSW ROPVP ROSVS"},
    {181, " 38LWSHQIPJPLRNSP RQIPL RSNRQ RPJQLSNSPRQPRRSSTSVQXPZ RRSSV RPXQ[ RSTRVPXPZQ[S\\"},
    {182, " 38MXQHSITJTLRNQP RSITL RQNRQ RTJSLQNQPRQTRRSQTQVSXTZ RRSQV RTXS[ RQTRVTXTZS[Q\\"},
    {204, "  3MWVLNW"},
    {205, "  7OVTLRNQPQSRUTW"},
    {206, "  7NUPLRNSPSSRUPW"},
};

std::optional<std::vector<HersheyRecord>> read_records(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return parse_hershey_file(text);
}

}  // namespace

GlyphLibrary::GlyphLibrary(std::filesystem::path directory) : directory_(std::move(directory)) {}

GlyphLibrary& GlyphLibrary::installed() {
  static GlyphLibrary library(installed_directory);
  return library;
}

const Glyph* GlyphLibrary::glyph(int number) {
  // call_once makes concurrent first lookups wait for a single load, after which glyphs_ is only
  // read.
  std::call_once(loaded_, [this] { load(); });
  const auto found = glyphs_.find(number);
  return found == glyphs_.end() ? nullptr : &found->second;
}

void GlyphLibrary::load() {
  for (std::string_view name : numbered_files) {
    for (HersheyRecord& r : records_of(name)) glyphs_.emplace(r.number, std::move(r.glyph));
  }
  std::vector<HersheyRecord> unnumbered = records_of(star_file);
  if (unnumbered.size() >= star_record) glyphs_.emplace(star, std::move(unnumbered[star_record - 1].glyph));
  for (const OwnGlyph& own : own_glyphs) glyphs_.emplace(own_glyph(own.slot), *parse_glyph(own.record));
}

std::vector<HersheyRecord> GlyphLibrary::records_of(std::string_view name) const {
  const std::filesystem::path path = directory_ / name;
  std::optional<std::vector<HersheyRecord>> records = read_records(path);
  // An empty parse counts as unreadable, so a file with no well-formed record also gets the
  // warning.
  if (records && !records->empty()) return std::move(*records);
  std::cerr << "lettering: cannot read " << path.string() << ", its glyphs are left out\n";
  return {};
}

}  // namespace higz
