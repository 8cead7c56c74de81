#pragma once
// The start-up dialogue: banner, page size and zones with the page geometry,
// colour indices, then the data file and its totals.

#include <filesystem>
#include <optional>
#include <ostream>

#include "fieldio/terminal.hpp"
#include "viewer/data_blocks.hpp"
#include "viewer/page_state.hpp"

namespace viewer {

inline constexpr std::int32_t kColourOffset = 1100;
inline constexpr std::int32_t kMaxColourIndex = 7;

void header(std::ostream& out);

// Page-size and zone prompts until the geometry passes its two tests; keeps
// the first zone's anchors.
void ask_page(fieldio::Terminal& terminal, PageState& state);

// The two colour prompts; stores the chosen indices plus 1100.
void ask_colours(fieldio::Terminal& terminal, Filcol& colours);

// Reads "FOR050.DAT" from `directory` and prints the totals. When the file
// cannot be opened, the not-found wait runs and nothing is returned. A file
// that cannot be read raises the orderly stop.
std::optional<HistogramData> open_data_file(fieldio::Terminal& terminal, const std::filesystem::path& directory);

// The whole start-up in its order; nothing is returned after the not-found wait.
std::optional<HistogramData> start_up(fieldio::Terminal& terminal, PageState& state,
                                      const std::filesystem::path& directory);

}  // namespace viewer
