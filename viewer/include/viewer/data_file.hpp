#pragma once
// The reader of the histogram data file "FOR050.DAT": ten blocks of
// fixed-column fields read in one pass.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "viewer/data_blocks.hpp"

namespace viewer {

inline constexpr std::string_view kDataFileName = "FOR050.DAT";

// Why a file could not be taken: names "FOR050.DAT" and either the line and
// column of the field that could not be read, "end of file", or a count with
// its limit.
struct DataFileError {
  std::string message;
};

using DataFileResult = std::variant<HistogramData, DataFileError>;

// Reads the whole text of a data file. On success the list of selectable
// histograms (ilist, nsel) is built as well.
DataFileResult read_data_file(std::string_view text);

// The text of the file at `path`, or nothing when it cannot be opened or read.
std::optional<std::string> load_data_file(const std::filesystem::path& path);

// The two lines of totals that follow a successful read.
void print_totals(const HistogramData& data, std::ostream& out);

}  // namespace viewer
