/*
 * Parses the text of the histogram data file into HistogramData in one fixed order: a count
 * record, blocks of values ten to a line (channels, moments, positions, labels, triples), a
 * four-line unit table, then one-line entries for the axis and plot tables. LineCursor hands out
 * lines, LineFields reads fixed-width fields from one line, and BlockReader lays out the blocks.
 * Any failure throws ParseFailure naming the line and column, which read_data_file turns into a
 * DataFileError. Only after a full parse does build_list number the selectable histograms.
 */
#include "viewer/data_file.hpp"

#include <algorithm>
#include <fstream>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"

namespace viewer {
namespace {

constexpr int kValuesPerLine = 10;
// The 29994 values fill 3000 lines: 2999 full ones and a last one with four.
constexpr int kTripleValues = 9998 * 3;
constexpr int kRealWidth = 13;
constexpr int kFixedDecimals = 3;  // fixed 13.3
constexpr int kExpDecimals = 5;    // exp 13.5
constexpr int kNameWidth = 4;

struct ParseFailure {
  std::string message;
};

// The file's lines, handed out one at a time with their numbers.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  // The next line of `block`; running out of lines is a failure.
  std::string_view next(std::string_view block) {
    if (pos_ >= text_.size())
      throw ParseFailure{std::string(kDataFileName) + ": end of file in the " + std::string(block) + " (line " +
                         std::to_string(number_ + 1) + " is missing)"};
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    // pos_ steps past the newline, so a last line without one leaves pos_ beyond the text and
    // at_end true.
    pos_ = end + 1;
    ++number_;
    // The file is loaded in binary mode, so CRLF line ends arrive here with the carriage return
    // still attached.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  bool at_end() const { return pos_ >= text_.size(); }
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// Fields of one line, each failure naming the line and the field's column.
class LineFields {
 public:
  LineFields(std::string_view line, int number, std::string_view block)
      : reader_(line), number_(number), block_(block) {}

  float real(int decimals) {
    // The column is taken before the read so a failure points at the start of the bad field. fail
    // never returns, so *value is only reached after a successful read.
    const std::size_t column = reader_.column();
    const auto value = reader_.real(kRealWidth, decimals);
    if (!value) fail(column);
    return *value;
  }

  std::int32_t integer(int width) {
    const std::size_t column = reader_.column();
    const auto value = reader_.integer(width);
    if (!value) fail(column);
    return *value;
  }

  std::string name() { return reader_.text(kNameWidth, kNameWidth); }
  void skip(int columns) { reader_.skip(columns); }

 private:
  [[noreturn]] void fail(std::size_t column) const {
    throw ParseFailure{std::string(kDataFileName) + ": line " + std::to_string(number_) + ", column " +
                       std::to_string(column) + ": unreadable field in the " + std::string(block_)};
  }

  fieldio::FieldReader reader_;
  int number_;
  std::string_view block_;
};

class BlockReader {
 public:
  explicit BlockReader(std::string_view text) : lines_(text) {}

  LineFields line(std::string_view block) {
    const std::string_view text = lines_.next(block);
    return LineFields(text, lines_.number(), block);
  }

  // A block of `count` values ten to a line; `read_value(fields, k)` reads value k
  // (counted from 0). A block without values still takes one line.
  template <typename ReadValue>
  void ten_to_a_line(std::string_view block, int count, ReadValue read_value) {
    // A count of 25 takes three lines holding 10, 10 and 5 values, and a count of 0 still consumes
    // one line.
    if (count <= 0) {
      lines_.next(block);
      return;
    }
    for (int first = 0; first < count; first += kValuesPerLine) {
      LineFields fields = line(block);
      const int last = std::min(count, first + kValuesPerLine);
      for (int k = first; k < last; ++k) read_value(fields, k);
    }
  }

  // A table of `count` entries, one to a line; an empty table takes one line,
  // which may be missing at the end of the file when `may_be_missing`.
  template <typename ReadEntry>
  void one_to_a_line(std::string_view block, int count, bool may_be_missing, ReadEntry read_entry) {
    if (count <= 0) {
      // Only the plot table passes may_be_missing, so a file may end just before the line of an
      // empty plot table.
      if (!(may_be_missing && lines_.at_end())) lines_.next(block);
      return;
    }
    for (int k = 0; k < count; ++k) {
      LineFields fields = line(block);
      read_entry(fields, k);
    }
  }

 private:
  LineCursor lines_;
};

void check_count(std::string_view name, std::int32_t count, std::int32_t limit) {
  // All counts come from the first line, hence the fixed line number, and they are checked before
  // any block uses them as a count.
  if (count < 0 || count > limit)
    throw ParseFailure{std::string(kDataFileName) + ": line 1: " + std::string(name) + " is " +
                       std::to_string(count) + ", it must lie between 0 and " + std::to_string(limit)};
}

void read_counts(BlockReader& in, HistogramData& data) {
  LineFields fields = in.line("count record");
  data.bloc6.nent = fields.integer(10);
  data.bloc6.nchan = fields.integer(10);
  data.bloc18.nplot = fields.integer(10);
  // nrays is read but not range-checked.
  data.nrays = fields.integer(10);
  check_count("nent", data.bloc6.nent, kMaxEntries);
  check_count("nchan", data.bloc6.nchan, kMaxChannels);
  check_count("nplot", data.bloc18.nplot, kMaxPlots);
}

void read_unit_table(BlockReader& in, Bloc2& units) {
  LineFields factors = in.line("unit table");
  for (float& f : units.fac) f = factors.real(kExpDecimals);
  for (auto* names : {&units.unit, &units.cname}) {
    LineFields fields = in.line("unit table");
    for (std::string& name : *names) {
      name = fields.name();
      fields.skip(1);
    }
  }
  LineFields special = in.line("unit table");
  for (std::string& name : units.sname) {
    name = special.name();
    special.skip(1);
  }
}

void read_axis_entry(LineFields& fields, Bloc7& axes, int k) {
  axes.kind[k] = fields.integer(2);
  axes.ichan[k] = fields.integer(6);
  axes.icode[k] = fields.integer(4);
  axes.nbin[k] = fields.integer(4);
  axes.xlow[k] = fields.real(kExpDecimals);
  // Discarded reals are still parsed, so a malformed field there fails the whole file.
  fields.real(kExpDecimals);
  axes.binw[k] = fields.real(kExpDecimals);
  fields.real(kExpDecimals);
}

void read_plot_entry(LineFields& fields, Bloc18& plots, int k) {
  plots.ichan[k] = fields.integer(6);
  fields.integer(2);
  plots.xlowx[k] = fields.real(kExpDecimals);
  fields.real(kExpDecimals);
  plots.nbinx[k] = fields.integer(4);
  plots.binwx[k] = fields.real(kExpDecimals);
  plots.icodx[k] = fields.integer(3);
  plots.xlowy[k] = fields.real(kExpDecimals);
  fields.real(kExpDecimals);
  plots.nbiny[k] = fields.integer(4);
  plots.binwy[k] = fields.real(kExpDecimals);
  plots.icody[k] = fields.integer(3);
}

// Histogram numbers 1 to nsel: every entry that is not a y axis, less a last
// x axis that has no y axis after it.
void build_list(HistogramData& data) {
  const Bloc7& axes = data.bloc7;
  std::int32_t& nsel = data.bloc6.nsel;
  nsel = 0;
  for (int j = 1; j <= data.bloc6.nent; ++j) {
    if (axes.kind[j - 1] == 3) continue;
    data.ilist[nsel] = j;
    ++nsel;
  }
  // Kinds 1, 2, 3, 2 list 1, 2, 4; the last entry is kind 2, so nsel falls to 2 and only 1 and 2
  // stay selectable.
  if (data.bloc6.nent >= 1 && axes.kind[data.bloc6.nent - 1] == 2) --nsel;
}

void read_blocks(BlockReader& in, HistogramData& data) {
  read_counts(in, data);
  const int nent = data.bloc6.nent;

  // channels is sized to nchan before the block writes into it by index.
  data.bloc8.channels.assign(static_cast<std::size_t>(data.bloc6.nchan), 0.0f);
  in.ten_to_a_line("channel block", data.bloc6.nchan,
                   [&](LineFields& f, int k) { data.bloc8.channels[k] = f.real(kFixedDecimals); });
  in.ten_to_a_line("first-moment block", nent,
                   [&](LineFields& f, int k) { data.bloc12.moment1[k] = f.real(kExpDecimals); });
  in.ten_to_a_line("second-moment block", nent,
                   [&](LineFields& f, int k) { data.bloc12.moment2[k] = f.real(kExpDecimals); });
  in.ten_to_a_line("position block", nent, [&](LineFields& f, int k) { data.zpos[k] = f.real(kFixedDecimals); });
  in.ten_to_a_line("label block", nent, [&](LineFields& f, int k) {
    f.skip(1);
    data.hlab[k] = f.name();
  });
  // The triples are only checked: nothing in the viewer uses them.
  in.ten_to_a_line("triple block", kTripleValues, [](LineFields& f, int) { f.real(kFixedDecimals); });
  read_unit_table(in, data.bloc2);
  in.one_to_a_line("axis table", nent, false, [&](LineFields& f, int k) { read_axis_entry(f, data.bloc7, k); });
  in.one_to_a_line("plot table", data.bloc18.nplot, true,
                   [&](LineFields& f, int k) { read_plot_entry(f, data.bloc18, k); });
}

}  // namespace

DataFileResult read_data_file(std::string_view text) {
  HistogramData data;
  // Labels start as four blanks, so entries past nent keep a blank label.
  for (std::string& label : data.hlab) label.assign(kNameWidth, ' ');
  try {
    BlockReader in(text);
    read_blocks(in, data);
  } catch (const ParseFailure& failure) {
    // On failure build_list is skipped and the partly filled data is dropped.
    return DataFileError{failure.message};
  }
  build_list(data);
  return data;
}

std::optional<std::string> load_data_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text;
  std::error_code size_unknown;
  const auto size = std::filesystem::file_size(path, size_unknown);
  // The size only reserves memory; if it is unknown, the text just grows as chunks arrive.
  if (!size_unknown) text.reserve(size);
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) text.append(chunk, static_cast<std::size_t>(file.gcount()));
  if (file.bad()) return std::nullopt;  // a directory, or a file the system cannot read
  return text;
}

void print_totals(const HistogramData& data, std::ostream& out) {
  out << "\n"
      << "There are" << fieldio::integer(data.ntot(), 3) << " histograms stored on FOR050.DAT\n"
      << "Following histograms refer to" << fieldio::integer(data.nrays, 7) << " rays\n";
}

}  // namespace viewer
