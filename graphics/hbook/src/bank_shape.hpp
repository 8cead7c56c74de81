#pragma once
// The memory banks a histogram occupies in the library's store: a top bank
// (identity and limits) and a contents bank. Their sizes are what a booking
// costs in words, and their layout is what the RZ file carries.

#include <cstdint>
#include <string_view>

#include "hbook/histogram.hpp"

namespace hbook {

struct BankShape {
    std::int32_t nio;   // extra I/O descriptor words
    std::int32_t nl;    // links
    std::int32_t ns;    // structural links
    std::int64_t nd;    // data words
    // Words from the first I/O word to the bank's link address.
    std::int32_t link_offset() const { return 1 + nio + nl; }
    std::int64_t words() const { return nio + nl + 10 + nd; }
};

// Title words: the title up to its last non-blank character, four characters
// a word; a blank title has none.
std::int32_t title_words(std::string_view title);

// Top bank (HID1 or HID2) and contents bank (HCO1 or HCO2) of a histogram of
// the given shape.
BankShape top_bank(Kind kind, std::int32_t ntitle_words);
BankShape contents_bank(Kind kind, std::int64_t nx, std::int64_t ny);

// Words a histogram occupies in the store.
inline std::int64_t footprint_words(Kind kind, std::string_view title, std::int64_t nx, std::int64_t ny) {
    return top_bank(kind, title_words(title)).words() + contents_bank(kind, nx, ny).words();
}

}  // namespace hbook
