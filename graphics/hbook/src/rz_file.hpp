#pragma once
// The words of a whole RZ file holding histograms as the library writes them
// with HRPUT: a lock record, the two directory records, then the objects one
// after another from record 4.

#include <cstdint>
#include <optional>
#include <vector>

#include "hbook/histogram.hpp"

namespace hbook::rz {

// The file for histogram id of `all` (every one for id 0), from a store of
// nw words, dated `date` (packed); nullopt when they do not fit one file.
std::optional<std::vector<std::uint32_t>> file_words(const std::vector<Histogram>& all, std::int32_t id,
                                                     std::int32_t nw, std::uint32_t date);

}  // namespace hbook::rz
