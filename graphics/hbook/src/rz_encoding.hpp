#pragma once
// The word encodings of an RZ file in exchange mode. Every word is written
// big-endian; these functions give the word's value.

#include <cstdint>
#include <ctime>
#include <string_view>

namespace hbook::rz {

// Four characters (blank padded) as a directory name word: 6-bit codes from
// bit 1 upwards, a blank coded 45 only in the first position.
std::uint32_t six_bit_word(std::string_view four);

// Four characters (blank padded) in reading order: the first in the most
// significant byte.
std::uint32_t text_word(std::string_view four);

// The same characters as a little-endian machine holds them in memory and a
// record copied raw from that memory shows them: in reverse order.
std::uint32_t memory_text_word(std::string_view four);

std::uint32_t float_word(float value);

// A local date and time packed to the minute into bits 9-32.
std::uint32_t packed_date(const std::tm& local);

}  // namespace hbook::rz
