/*
 * Turns text, floats and local times into the 32-bit values of RZ words. Directory names become
 * four 6-bit codes, text becomes four bytes in reading order or in reverse, floats keep their raw
 * bit pattern, and times become a mixed-radix count shifted up by 8 bits.
 */
#include "rz_encoding.hpp"

#include <bit>

namespace hbook::rz {
namespace {

constexpr std::string_view six_bit_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/()$= ,.#'!:\"_]&@?[><\\^;";
constexpr std::uint32_t blank_code = 45;
constexpr std::uint32_t unknown_code = 57;

// Returns the character's position in the alphabet plus one. Lower case folds to upper case, four
// characters get fixed codes, and any other character gets unknown_code.
std::uint32_t six_bit_code(char c, bool first) {
    if (c == ' ') return first ? blank_code : 0;
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    switch (c) {
        case '%': return 51;
        case '{': return 41;
        case '|': return 40;
        case '}': return 42;
        default: break;
    }
    const auto at = six_bit_alphabet.find(c);
    return at == std::string_view::npos ? unknown_code : std::uint32_t(at) + 1;
}

char padded(std::string_view text, std::size_t k) { return k < text.size() ? text[k] : ' '; }

}  // namespace

std::uint32_t six_bit_word(std::string_view four) {
    std::uint32_t word = 0;
    // For "AB", 'A' gives 1 and 'B' gives 2 shifted by 6, and the padding blanks give 0, so the
    // word is 129.
    for (std::size_t k = 0; k < 4; ++k) word |= six_bit_code(padded(four, k), k == 0) << (6 * k);
    return word;
}

std::uint32_t text_word(std::string_view four) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) word = (word << 8) | std::uint8_t(padded(four, k));
    return word;
}

std::uint32_t memory_text_word(std::string_view four) {
    std::uint32_t word = 0;
    for (std::size_t k = 4; k-- > 0;) word = (word << 8) | std::uint8_t(padded(four, k));
    return word;
}

std::uint32_t float_word(float value) { return std::bit_cast<std::uint32_t>(value); }

std::uint32_t packed_date(const std::tm& local) {
    const int yy = (local.tm_year + 1900) % 100;
    const std::uint32_t years = std::uint32_t(yy >= 86 ? yy - 86 : yy + 14);
    const std::uint32_t minutes =
        std::uint32_t(local.tm_min) +
        60u * (std::uint32_t(local.tm_hour) +
               24u * (std::uint32_t(local.tm_mday) + 31u * (std::uint32_t(local.tm_mon + 1) + 12u * years)));
    return (minutes % (1u << 24)) << 8;
}

}  // namespace hbook::rz
