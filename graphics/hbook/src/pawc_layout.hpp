#pragma once
// Where the library keeps its banks in the store of hlimit's size NW (word
// addresses counted from the start of the store). Histogram banks are booked
// downwards from just below the library's own directory bank and booking
// table, which sit below a fixed reserve at the top of the store.

#include <cstdint>

namespace hbook::pawc {

inline constexpr std::int32_t minimum_words = 10000;      // hlimit raises smaller sizes to this
inline constexpr std::int32_t top_reserve_words = 412;    // above the histogram division
inline constexpr std::int32_t directory_bank_words = 70;  // the //PAWC directory bank
inline constexpr std::int32_t directory_link_offset = 51; // its link address from its first word
inline constexpr std::int32_t booking_table_words = 1010;
// Words the RZ control banks push the histogram division down by while a file is written.
inline constexpr std::int32_t rz_control_words = 3390;

// First word above the histogram banks (the start of the booking table).
inline constexpr std::int32_t histogram_area_top(std::int32_t nw, std::int32_t shift = 0) {
    return nw - top_reserve_words - shift - directory_bank_words - booking_table_words;
}

// Words available for histogram banks.
inline constexpr std::int32_t histogram_capacity(std::int32_t nw) { return histogram_area_top(nw); }

// Link address of the //PAWC directory bank.
inline constexpr std::int32_t directory_link(std::int32_t nw, std::int32_t shift = 0) {
    return nw - top_reserve_words - shift - directory_bank_words + directory_link_offset;
}

}  // namespace hbook::pawc
