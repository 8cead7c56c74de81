/*
 * Rebuilds where the library's store would hold each histogram's banks and what its output buffer
 * would contain. place_histograms works down from the top of the histogram area, putting each top
 * bank above its contents bank and chaining each top bank to the next. leftover_buffer then writes
 * those link addresses, with fixed header words, into a zeroed record at the word positions of a
 * booking-table copy and a directory-bank copy. It reads placements by index, so place_histograms
 * must run first on the same histograms in the same order.
 */
#include "rz_memory.hpp"

#include <algorithm>

#include "bank_shape.hpp"
#include "pawc_layout.hpp"
#include "rz_encoding.hpp"

namespace hbook::rz {
namespace {

// The directory bank's link -2 points to the first histogram, link -3 to the booking table.
constexpr std::int32_t first_histogram_link = 2;
constexpr std::int32_t booking_table_link = 3;

// Buffer words (counted from 1) of the old booking table bank (HTAB).
namespace table_copy {
constexpr std::int32_t first_link = 443;   // link -1: the first histogram; link -k lies k - 1 words below
constexpr std::int32_t up = 445, origin = 446, idn = 447, name = 448, nl = 449, nd = 451;
constexpr std::int32_t first_id = 453;     // data: the histogram identifiers
constexpr std::uint32_t idn_value = 3, slots = 500;
}  // namespace table_copy

// Buffer words of the old //PAWC directory bank (HDIR).
namespace directory_copy {
constexpr std::int32_t io_word = 953;
constexpr std::uint32_t io_value = 0x0252003E;
constexpr std::int32_t last_histogram = 995;    // link -9
constexpr std::int32_t table = 1001;            // link -3
constexpr std::int32_t first_histogram = 1002;  // link -2
constexpr std::int32_t origin = 1006, idn = 1007, name = 1008, nl = 1009, ns = 1010, nd = 1011;
constexpr std::int32_t directory_name = 1013, count = 1018;
constexpr std::uint32_t nl_value = 50, ns_value = 8, nd_value = 10, idn_value = 1;
// Address, relative to the store, of the library's link to its top directory:
// just past the store, where the program placed it.
constexpr std::int32_t origin_past_store = 145;
}  // namespace directory_copy

}  // namespace

// Addresses fall as histograms are added: each one takes the words just below the previous
// contents bank, with its top bank highest. For example, with end 5000, a 30-word top bank and a
// 120-word contents bank, top_first is 4970, contents_first is 4850, and the next histogram ends
// at 4850.
std::vector<Placement> place_histograms(const std::vector<Histogram>& histograms, std::int32_t nw) {
    const std::int32_t directory = pawc::directory_link(nw, pawc::rz_control_words);
    std::int32_t end = pawc::histogram_area_top(nw, pawc::rz_control_words);
    // The first histogram hangs from the directory bank's link -2, which lies two words below the
    // directory link.
    std::int32_t origin = directory - first_histogram_link;

    std::vector<Placement> placements;
    for (const auto& h : histograms) {
        const BankShape top = top_bank(h.kind(), title_words(h.title()));
        const BankShape contents = contents_bank(h.kind(), h.x().bins, h.y().bins);
        const std::int32_t top_first = end - std::int32_t(top.words());
        const std::int32_t contents_first = top_first - std::int32_t(contents.words());
        const Placement p{contents_first, contents_first + contents.link_offset(), top_first + top.link_offset(),
                          end, directory, origin, 0};
        // A histogram's next is known only once the following histogram is placed, so it is filled
        // in one step late. The last histogram keeps 0.
        if (!placements.empty()) placements.back().next = p.top_link;
        placements.push_back(p);
        // Each later histogram's origin is the previous top bank's link address, the word that
        // holds that bank's next link.
        origin = p.top_link;
        end = contents_first;
    }
    return placements;
}

Record leftover_buffer(const std::vector<Histogram>& histograms, const std::vector<Placement>& placements,
                       std::int32_t nw) {
    // Any word not set below is written as 0.
    Record buffer{};
    // at takes the 1-based word numbers used by the constants above.
    auto at = [&buffer](std::int32_t word) -> std::uint32_t& { return buffer[std::size_t(word - 1)]; };

    const std::uint32_t directory = std::uint32_t(pawc::directory_link(nw, pawc::rz_control_words));
    const std::uint32_t table_address =
        std::uint32_t(pawc::histogram_area_top(nw, pawc::rz_control_words) + std::int32_t(table_copy::slots) + 1);

    // Link -k sits at word 444 - k, so at most 443 histograms fit above word 1. Any further
    // histograms are left out of the table copy.
    const std::size_t listed = std::min(histograms.size(), std::size_t(table_copy::first_link));
    for (std::size_t k = 0; k < listed; ++k) {
        at(table_copy::first_link - std::int32_t(k)) = std::uint32_t(placements[k].top_link);
        if (table_copy::first_id + std::int32_t(k) < directory_copy::io_word)
            at(table_copy::first_id + std::int32_t(k)) = std::uint32_t(histograms[k].id());
    }
    at(table_copy::up) = directory;
    at(table_copy::origin) = directory - booking_table_link;
    at(table_copy::idn) = table_copy::idn_value;
    at(table_copy::name) = memory_text_word("HTAB");
    at(table_copy::nl) = table_copy::slots;
    at(table_copy::nd) = table_copy::slots;

    at(directory_copy::io_word) = directory_copy::io_value;
    // With no histograms, both histogram links stay 0.
    if (!placements.empty()) {
        at(directory_copy::first_histogram) = std::uint32_t(placements.front().top_link);
        at(directory_copy::last_histogram) = std::uint32_t(placements.back().top_link);
    }
    at(directory_copy::table) = table_address;
    // For example, a store of 50000 words gives 50145.
    at(directory_copy::origin) = std::uint32_t(nw + directory_copy::origin_past_store);
    at(directory_copy::idn) = directory_copy::idn_value;
    at(directory_copy::name) = memory_text_word("HDIR");
    at(directory_copy::nl) = directory_copy::nl_value;
    at(directory_copy::ns) = directory_copy::ns_value;
    at(directory_copy::nd) = directory_copy::nd_value;
    at(directory_copy::directory_name) = memory_text_word("PAWC");
    // Words 1014 to 1016 each hold four blanks after the name word.
    for (std::int32_t w = directory_copy::directory_name + 1; w < directory_copy::directory_name + 4; ++w)
        at(w) = memory_text_word("    ");
    // The count covers every histogram, including any left out of the table copy.
    at(directory_copy::count) = std::uint32_t(histograms.size());
    return buffer;
}

}  // namespace hbook::rz
