#pragma once
// The store as the library holds it while an RZ file is written: where each
// histogram's banks sit, and what the output buffer held before its first
// record was written. Neither matters to a reader; both make our files equal
// to the library's word for word.

#include <array>
#include <cstdint>
#include <vector>

#include "hbook/histogram.hpp"
#include "rz_object.hpp"

namespace hbook::rz {

inline constexpr std::int32_t record_words = 1024;
using Record = std::array<std::uint32_t, record_words>;

// Placements of the histograms, in booking order, in a store of nw words.
std::vector<Placement> place_histograms(const std::vector<Histogram>& histograms, std::int32_t nw);

// The output buffer before the first data record: an old copy of the
// library's booking table and directory bank.
Record leftover_buffer(const std::vector<Histogram>& histograms, const std::vector<Placement>& placements,
                       std::int32_t nw);

}  // namespace hbook::rz
