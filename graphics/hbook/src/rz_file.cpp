#include "rz_file.hpp"

#include <algorithm>

#include "rz_directory.hpp"
#include "rz_memory.hpp"

namespace hbook::rz {

std::optional<std::vector<std::uint32_t>> file_words(const std::vector<Histogram>& all, std::int32_t id,
                                                     std::int32_t nw, std::uint32_t date) {
    const std::vector<Placement> placements = place_histograms(all, nw);

    std::vector<std::uint32_t> stream;   // the objects, back to back
    DirectoryContents dir{{}, 0, 0, date, date, date};
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (id != 0 && all[k].id() != id) continue;
        const auto object = histogram_object(all[k], placements[k]);
        if (std::int64_t(object.size()) > max_object_words) return std::nullopt;
        const auto start = std::int64_t(stream.size());
        dir.cycles.push_back({all[k].id(), std::int32_t(first_data_record + start / record_words),
                              std::int32_t(start % record_words) + 1, std::int32_t(object.size())});
        stream.insert(stream.end(), object.begin(), object.end());
    }
    dir.data_words = std::int64_t(stream.size());
    const std::int64_t records = (dir.data_words + record_words - 1) / record_words;
    // The bitmap marks records up to the quota; the last data record must be among them.
    if (std::int32_t(dir.cycles.size()) > directory_key_capacity() || first_data_record - 1 + records > record_quota)
        return std::nullopt;
    dir.data_records = std::int32_t(records);

    std::vector<std::uint32_t> file(std::size_t(record_words), 0);   // the lock record
    const auto directory = directory_words(dir);
    file.insert(file.end(), directory.begin(), directory.end());

    // One output buffer serves every data record and is never cleared: words
    // past the end of the last object keep what the buffer held before.
    Record buffer = leftover_buffer(all, placements, nw);
    for (std::size_t from = 0; from < stream.size(); from += record_words) {
        const std::size_t n = std::min<std::size_t>(record_words, stream.size() - from);
        std::copy_n(stream.begin() + std::ptrdiff_t(from), n, buffer.begin());
        file.insert(file.end(), buffer.begin(), buffer.end());
    }
    return file;
}

}  // namespace hbook::rz
