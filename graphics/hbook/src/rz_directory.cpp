/*
 * Builds an RZ file's directory record as directory_words_total 32-bit words, filling the fixed
 * positions named by Word, counted from 1. These hold the name, dates, usage counts, area
 * pointers, a bitmap of used records, and one key entry plus one cycle block per histogram. Key
 * entries grow upward from keys while cycle blocks grow downward from the end, and free_words is
 * the gap between them.
 */
#include "rz_directory.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "rz_encoding.hpp"
#include "rz_memory.hpp"

namespace hbook::rz {
namespace {

constexpr std::string_view directory_name = "HRPUT";
constexpr std::uint32_t exchange_mode_bit = 1u << 11;
constexpr std::int32_t key_words = 2;
constexpr std::uint32_t integer_key_formats = 0x12;   // 3 bits per key word: 2 = integer
constexpr std::string_view key_tags = "HBOOK-IDVARIABLE";
constexpr std::int32_t bitmap_words = 1000;
constexpr std::int32_t cycle_words = 4;
constexpr std::int32_t key_entry_words = key_words + 1;   // cycle pointer, then the key
constexpr std::uint32_t first_cycle_number = 1u << 20;
constexpr std::int64_t words_per_mega = 1000000;

// Directory word positions (counted from 1).
enum Word : std::int32_t {
    name = 1, password = 7, name_length = 9, date_created = 10, date_modified = 11, quota = 12,
    records_used = 13, words_used = 14, megawords_used = 15, record_out = 18, last_record = 19,
    first_free = 20, free_words = 22, ld = 24, lb = 25, ls = 26, lk = 27, lf = 28, lc = 29, le = 30,
    nkeys = 31, nwkey = 32, key_formats = 33, tags = 34,
    records_list = 38,   // LD: count, then the directory records
    record_length = 42, date_file = 43, bitmap = 44,
    keys = bitmap + bitmap_words,   // LS = LK
};
constexpr std::int32_t bitmap_length = 41;   // LB: the bitmap length, then the record length

}  // namespace

std::int32_t directory_key_capacity() {
    // Each key costs its three-word entry plus a four-word cycle block, so the words after the key
    // area are divided by 7.
    return (directory_words_total - keys) / (key_entry_words + cycle_words);
}

std::vector<std::uint32_t> directory_words(const DirectoryContents& c) {
    std::vector<std::uint32_t> d(std::size_t(directory_words_total), 0);
    // Word positions count from 1, so at(1) is d[0].
    auto at = [&d](std::int32_t word) -> std::uint32_t& { return d[std::size_t(word - 1)]; };

    // The name is padded with blanks to 16 characters and stored as four words of four characters.
    const std::string name16 = std::string(directory_name) + std::string(16 - directory_name.size(), ' ');
    for (std::int32_t k = 0; k < 4; ++k) at(name + k) = six_bit_word(std::string_view(name16).substr(4 * k, 4));
    at(password) = at(password + 1) = text_word("    ");
    // The name length, 5, shares its word with the exchange-mode bit.
    at(name_length) = std::uint32_t(directory_name.size()) | exchange_mode_bit;
    at(date_created) = at(date_file) = c.created;
    at(date_modified) = c.closed;
    at(quota) = record_quota;

    const std::int32_t nkey = std::int32_t(c.cycles.size());
    // With no data records last stays 0; otherwise it is the number of the last data record.
    const std::int32_t last = c.data_records == 0 ? 0 : first_data_record - 1 + c.data_records;
    const std::int64_t used = directory_words_total + c.data_words;
    at(records_used) = std::uint32_t(2 + c.data_records);
    // Used words are split into a remainder below one million and a count of millions: 1234567
    // gives 234567 and 1.
    at(words_used) = std::uint32_t(used % words_per_mega);
    at(megawords_used) = std::uint32_t(used / words_per_mega);
    at(record_out) = at(last_record) = std::uint32_t(last);
    if (c.data_records > 0)
        at(first_free) = std::uint32_t(c.data_words - std::int64_t(record_words) * (c.data_records - 1) + 1);

    const std::int32_t key_free = keys + key_entry_words * nkey;
    // With nkey = 2 the key area ends before keys + 6 and the cycle area starts at
    // directory_words_total - 7.
    const std::int32_t cycle_low = directory_words_total + 1 - cycle_words * nkey;
    at(free_words) = std::uint32_t(cycle_low - key_free - 1);
    at(ld) = records_list;
    at(lb) = bitmap_length;
    at(ls) = at(lk) = keys;
    at(lf) = std::uint32_t(key_free);
    at(lc) = std::uint32_t(cycle_low);
    at(le) = directory_words_total;
    at(nkeys) = std::uint32_t(nkey);
    at(nwkey) = key_words;
    at(key_formats) = integer_key_formats;
    for (std::int32_t k = 0; k < 4; ++k) at(tags + k) = six_bit_word(key_tags.substr(4 * std::size_t(k), 4));
    at(records_list) = 2;
    at(records_list + 1) = 2;
    at(records_list + 2) = 3;
    at(bitmap_length) = bitmap_words;
    at(record_length) = record_words;

    // Records 2 (the directory) up to the last data record are in use.
    for (std::int32_t r = 2; r <= std::max(last, 3); ++r) at(bitmap + (r - 1) / 32) |= 1u << ((r - 1) % 32);

    for (std::int32_t k = 0; k < nkey; ++k) {
        const Cycle& cycle = c.cycles[std::size_t(k)];
        const std::int32_t entry = keys + key_entry_words * k;
        // Cycle k takes the (k + 1)-th four-word block counted down from the end: k = 0 holds the
        // last four words.
        const std::int32_t lcyc = directory_words_total + 1 - cycle_words * (k + 1);
        at(entry) = std::uint32_t(lcyc);
        at(entry + 1) = std::uint32_t(cycle.id);
        const bool continues = cycle.first_word - 1 + cycle.ndata > record_words;
        // When the data run past the end of their first record, the next record number goes in the
        // high 16 bits; otherwise the word is 0.
        at(lcyc) = continues ? std::uint32_t(cycle.first_record + 1) << 16 : 0;
        at(lcyc + 1) = c.written;
        at(lcyc + 2) = (std::uint32_t(cycle.first_record) << 16) | std::uint32_t(cycle.first_word);
        // ndata shares this word with the cycle number at bit 20, so counts below 2^20 keep the
        // two apart.
        at(lcyc + 3) = first_cycle_number | std::uint32_t(cycle.ndata);
    }
    return d;
}

}  // namespace hbook::rz
