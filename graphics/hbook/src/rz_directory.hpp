#pragma once
// The top directory of an RZ file written with record length 1024, a quota of
// 32000 records and two integer key words (histogram identifier, 0): two
// records holding the name, counters, bitmap, keys and version-0 cycles.

#include <cstdint>
#include <vector>

namespace hbook::rz {

inline constexpr std::int32_t directory_words_total = 2048;   // two records
inline constexpr std::int32_t record_quota = 32000;
inline constexpr std::int32_t first_data_record = 4;

// Where one histogram object lies in the file.
struct Cycle {
    std::int32_t id;
    std::int32_t first_record;
    std::int32_t first_word;      // 1..1024 within the first record
    std::int32_t ndata;           // words of the object
};

struct DirectoryContents {
    std::vector<Cycle> cycles;    // one key each, in the order written
    std::int32_t data_records;    // records after the directory
    std::int64_t data_words;      // words of all objects
    std::uint32_t created;        // packed dates (rz_encoding.hpp)
    std::uint32_t written;
    std::uint32_t closed;
};

// The most keys the two directory records hold.
std::int32_t directory_key_capacity();
// The longest object a cycle can describe.
inline constexpr std::int64_t max_object_words = (1 << 20) - 1;

std::vector<std::uint32_t> directory_words(const DirectoryContents& contents);

}  // namespace hbook::rz
