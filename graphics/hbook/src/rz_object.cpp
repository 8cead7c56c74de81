/*
 * Builds the word image of one histogram as an RZ object. Five table words come first: the table
 * length, the total bank words, the entry address and the address range. The contents bank and
 * then the top bank follow, each laid out by append. Bank sizes come from top_bank and
 * contents_bank and addresses come from the Placement, so the Placement must have been computed
 * from this same histogram's title and bin counts.
 */
#include "rz_object.hpp"

#include <string_view>

#include "bank_shape.hpp"
#include "rz_encoding.hpp"

namespace hbook::rz {
namespace {

constexpr std::uint32_t relocation_table_words = 2;
constexpr std::uint32_t full_word_channels = 32;   // bits per channel: one float each
constexpr std::uint32_t kbits_one_d = 1;
constexpr std::uint32_t kbits_two_d = 2;           // shown as a scatter plot by default
// NTOT: data words of both banks plus these.
constexpr std::int64_t ntot_extra_one_d = 23;
constexpr std::int64_t ntot_extra_two_d = 29;
constexpr int status_nio_shift = 18;               // status bits 19-22 hold NIO
constexpr int noff_extra = 12;                     // NOFF = NIO + NL + 12

// How each bank's data words are typed (I/O characteristic and its extra words).
struct Descriptor {
    std::uint32_t code;
    std::vector<std::uint32_t> extra;
};
const Descriptor hid1{0x2D15, {0x00600801}};                // 1B 2I 6F, rest H
const Descriptor hco1{0x31A3, {0x00400802}};                // 2I 2F 4D, rest F
const Descriptor hid2{0x2D1D, {0x400C0401, 0x0008005A}};    // 1B 2I 3F 1I 4F, rest H
const Descriptor hco2{0x0123, {}};                          // 2I, rest F

// Everything append needs to lay out one bank. The descriptor is held by reference and must refer
// to one of the descriptors above.
struct Bank {
    const Descriptor& descriptor;
    BankShape shape;
    std::int32_t idn;
    std::string_view name;
    std::vector<std::uint32_t> links;   // link -NL first, link -1 last
    std::int32_t next, up, origin;
    std::vector<std::uint32_t> data;
};

void append(std::vector<std::uint32_t>& out, const Bank& bank) {
    const auto& s = bank.shape;
    // The descriptor code fills the high half and NOFF the low half. A reader adds NOFF to step
    // from this word to the bank's next link.
    out.push_back((bank.descriptor.code << 16) | std::uint32_t(s.nio + s.nl + noff_extra));
    out.insert(out.end(), bank.descriptor.extra.begin(), bank.descriptor.extra.end());
    out.insert(out.end(), bank.links.begin(), bank.links.end());
    // These four words start at the bank's link address. Together with the name, NL, NS, ND and
    // status words, nine words come before the data.
    for (std::int64_t word : {std::int64_t(bank.next), std::int64_t(bank.up), std::int64_t(bank.origin),
                              std::int64_t(bank.idn)})
        out.push_back(std::uint32_t(word));
    out.push_back(text_word(bank.name));
    for (std::int64_t word : {std::int64_t(s.nl), std::int64_t(s.ns), s.nd}) out.push_back(std::uint32_t(word));
    // Only NIO is set in the status word; every other status bit is 0.
    out.push_back(std::uint32_t(s.nio) << status_nio_shift);
    out.insert(out.end(), bank.data.begin(), bank.data.end());
}

std::vector<std::uint32_t> title_data(const std::string& title) {
    std::vector<std::uint32_t> words;
    const std::string_view text(title);
    // title_words decides how many words are kept. A last piece shorter than four characters is
    // blank padded by text_word.
    const std::size_t length = std::size_t(title_words(text)) * 4;
    for (std::size_t at = 0; at < length; at += 4) words.push_back(text_word(text.substr(at, 4)));
    return words;
}

std::vector<std::uint32_t> one_d_contents(const Histogram& h) {
    // Full-word channels, the entry count and six zero words come before the bins, so the values
    // of h.contents() start at data word 8.
    std::vector<std::uint32_t> data{full_word_channels, std::uint32_t(h.entries()), 0, 0, 0, 0, 0, 0};
    for (float v : h.contents()) data.push_back(float_word(v));
    return data;
}

// Rows from the y overflow down to the y underflow, x increasing in a row.
std::vector<std::uint32_t> two_d_contents(const Histogram& h) {
    // For example, with nx 2 and ny 1 the loop writes 3 rows of 4 words, so the bank holds 14 data
    // words in all.
    std::vector<std::uint32_t> data{full_word_channels, std::uint32_t(h.entries())};
    for (std::int32_t j = h.y().bins + 1; j >= 0; --j)
        for (std::int32_t i = 0; i <= h.x().bins + 1; ++i) data.push_back(float_word(h.content(i, j)));
    return data;
}

std::vector<std::uint32_t> axis_data(const Axis& a) {
    // Each axis takes four words: the bin count, then the low edge, high edge and factor() as
    // floats.
    return {std::uint32_t(a.bins), float_word(a.low), float_word(a.high), float_word(a.factor())};
}

std::vector<std::uint32_t> top_data(const Histogram& h, const BankShape& top, const BankShape& contents) {
    const bool one_d = h.kind() == Kind::one_d;
    // For example, a 1-D histogram whose banks hold 110 and 12 data words gets NTOT 145.
    const std::int64_t ntot = contents.nd + top.nd + (one_d ? ntot_extra_one_d : ntot_extra_two_d);
    std::vector<std::uint32_t> data{one_d ? kbits_one_d : kbits_two_d, std::uint32_t(ntot)};
    const auto x = axis_data(h.x());
    data.insert(data.end(), x.begin(), x.end());
    // Both branches put the title at the same place the reader expects: data word 9 for 1-D, 11
    // for 2-D, counted from 0.
    if (one_d) {
        data.insert(data.end(), {0, 0, 0});   // minimum, maximum, normalisation: none set
    } else {
        const auto y = axis_data(h.y());
        data.insert(data.end(), y.begin(), y.end());
        data.push_back(0);   // scale factor: none set
    }
    const auto title = title_data(h.title());
    data.insert(data.end(), title.begin(), title.end());
    return data;
}

}  // namespace

std::vector<std::uint32_t> histogram_object(const Histogram& h, const Placement& p) {
    const bool one_d = h.kind() == Kind::one_d;
    const BankShape top = top_bank(h.kind(), title_words(h.title()));
    const BankShape contents = contents_bank(h.kind(), h.x().bins, h.y().bins);

    // Every top-bank link is 0 except link -1, the last element, which points at the contents
    // bank. top_bank must therefore give at least one link.
    std::vector<std::uint32_t> links_to_contents(std::size_t(top.nl), 0);
    links_to_contents.back() = std::uint32_t(p.contents_link);

    std::vector<std::uint32_t> out{relocation_table_words, std::uint32_t(p.end - p.contents_first),
                                   std::uint32_t(p.top_link), std::uint32_t(p.contents_first),
                                   std::uint32_t(p.end)};
    // The contents bank comes first, at the object's lowest address. It has IDN 1, zero links and
    // no next. Up points at the top bank, and origin is top_link - 1, the top bank's link -1 that
    // points back at it.
    append(out, Bank{one_d ? hco1 : hco2, contents, 1, one_d ? "HCO1" : "HCO2",
                     std::vector<std::uint32_t>(std::size_t(contents.nl), 0), 0, p.top_link, p.top_link - 1,
                     one_d ? one_d_contents(h) : two_d_contents(h)});
    // The top bank carries the histogram id as its IDN, plus the chain and directory addresses
    // from the Placement.
    append(out, Bank{one_d ? hid1 : hid2, top, h.id(), one_d ? "HID1" : "HID2", links_to_contents, p.next, p.up,
                     p.origin, top_data(h, top, contents)});
    return out;
}

}  // namespace hbook::rz
