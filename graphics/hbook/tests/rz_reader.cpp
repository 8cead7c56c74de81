/*
 * Reads an RZ file back for the tests. It loads the file as big-endian words, follows the top
 * directory in record 2 to each key's cycle, gathers the object's words across records, and
 * decodes the object's two banks into a Histogram. Every check goes through require, which throws
 * runtime_error, so a file that strays from the expected layout stops the read rather than giving
 * partial results.
 */
#include "rz_reader.hpp"

#include <bit>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace rzread {
namespace {

constexpr std::int32_t record_words = 1024;

void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("rz reader: " + what);
}

std::vector<std::uint32_t> file_words(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    require(bool(in), "cannot open " + path);
    // The file must be a whole number of 4096-byte records. Bytes are combined most significant
    // first, so 00 00 04 00 gives 1024.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    require(bytes.size() % (4 * record_words) == 0, "file length is not whole records");
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = std::uint32_t(bytes[4 * k]) << 24 | std::uint32_t(bytes[4 * k + 1]) << 16 |
                   std::uint32_t(bytes[4 * k + 2]) << 8 | bytes[4 * k + 3];
    return words;
}

std::uint32_t word_of(const std::vector<std::uint32_t>& file, std::int32_t record, std::int32_t word) {
    // Records and words count from 1, so record 2, word 1 is file[1024].
    const auto at = std::size_t(record - 1) * record_words + std::size_t(word - 1);
    require(record >= 1 && word >= 1 && word <= record_words && at < file.size(), "word outside the file");
    return file[at];
}

float real(std::uint32_t w) { return std::bit_cast<float>(w); }

// Each word gives four characters, most significant byte first, as text_word packs them. Trailing
// blanks are kept.
std::string text(const std::vector<std::uint32_t>& words) {
    std::string s;
    for (std::uint32_t w : words)
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char(w >> shift));
    return s;
}

// One bank as decoded. link_address is its store address, derived from the table's low address.
struct Bank {
    std::int32_t link_address = 0;
    std::vector<std::uint32_t> links;   // links[k] = link -(k + 1)
    std::int32_t idn = 0;
    std::string name;
    std::vector<std::uint32_t> data;
};

// The banks of one object, keyed by their link addresses (relocated to the table).
std::map<std::int32_t, Bank> read_banks(const std::vector<std::uint32_t>& object) {
    require(object.size() >= 5 && object[0] == 2, "relocation table length is not 2");
    const auto nwbk = std::int64_t(object[1]);
    const auto a0 = std::int64_t(object[3]), a1 = std::int64_t(object[4]);
    // The table's address range must be exactly as long as the bank words that follow the five
    // table words.
    require(a1 - a0 == nwbk && std::int64_t(object.size()) == 5 + nwbk, "table does not cover the banks");

    std::map<std::int32_t, Bank> banks;
    std::size_t at = 5;
    while (at < object.size()) {
        // For NIO 1 and NL 2, NOFF is 15 and k is 4: the first word, one extra word and two links
        // come before the next link.
        const std::uint32_t noff = object[at] & 0xFFFF;
        require(noff >= 12, "bad NOFF");
        const std::size_t k = 1 + (noff - 12);   // offset of the next link from the first word
        require(at + k + 9 <= object.size(), "bank header overruns the object");
        // From the link address: next, up, origin, IDN, name, NL, NS, ND and status at offsets 0
        // to 8, with the data from offset 9.
        const std::uint32_t nl = object[at + k + 5], nd = object[at + k + 7], status = object[at + k + 8];
        const std::uint32_t nio = (status >> 18) & 0xF;
        require(nio + nl + 12 == noff, "NOFF disagrees with NIO and NL");
        require(at + k + 9 + nd <= object.size(), "bank data overruns the object");
        Bank bank;
        // Object word 5 corresponds to store address a0.
        bank.link_address = std::int32_t(a0 + std::int64_t(at - 5) + std::int64_t(k));
        // Links are read downwards from the word before the link address, so links[0] is link -1.
        for (std::uint32_t l = 1; l <= nl; ++l) bank.links.push_back(object[at + k - l]);
        bank.idn = std::int32_t(object[at + k + 3]);
        bank.name = text({object[at + k + 4]});
        bank.data.assign(object.begin() + std::ptrdiff_t(at + k + 9), object.begin() + std::ptrdiff_t(at + k + 9 + nd));
        banks[bank.link_address] = bank;
        // The banks must fill the rest of the object exactly, since whatever follows one bank is
        // read as the next bank's first word.
        at += k + 9 + nd;
    }
    return banks;
}

Histogram decode(const std::vector<std::uint32_t>& object) {
    const auto banks = read_banks(object);
    // The entry address must be the link address of a bank in the object, taken as the top bank.
    const auto top_it = banks.find(std::int32_t(object[2]));
    require(top_it != banks.end(), "entry address is not a bank");
    const Bank& top = top_it->second;
    require(!top.links.empty(), "top bank without contents link");
    const auto contents_it = banks.find(std::int32_t(top.links[0]));
    require(contents_it != banks.end(), "contents link does not point into the object");
    const Bank& contents = contents_it->second;

    Histogram h;
    h.id = top.idn;
    const std::uint32_t kbits = top.data.at(0);
    // KBITS bit 2 or 3 means 2-D. 1-D requires bit 1, and either case requires the matching bank
    // names.
    h.two_d = (kbits & 6) != 0;
    require(h.two_d ? top.name == "HID2" && contents.name == "HCO2" : (kbits & 1) && top.name == "HID1" &&
                                                                          contents.name == "HCO1",
            "unexpected bank names");
    h.nx = std::int32_t(top.data.at(2));
    h.xmin = real(top.data.at(3));
    h.xmax = real(top.data.at(4));
    // The title follows KBITS, NTOT and the x axis, then three words for 1-D, or the y axis and
    // one word for 2-D.
    std::size_t title_at = 9;
    if (h.two_d) {
        h.ny = std::int32_t(top.data.at(6));
        h.ymin = real(top.data.at(7));
        h.ymax = real(top.data.at(8));
        title_at = 11;
    }
    h.title = text({top.data.begin() + std::ptrdiff_t(title_at), top.data.end()});
    h.entries = std::int32_t(contents.data.at(1));
    require(contents.data.at(0) == 32, "packed channels");

    // Each row counts underflow and overflow. For nx 2 and ny 1 in 2-D this gives row 4 and rows
    // 3, so 12 values.
    const std::size_t row = std::size_t(h.nx) + 2, rows = std::size_t(h.ny) + (h.two_d ? 2 : 1);
    h.contents.resize(row * rows);
    if (!h.two_d) {
        require(contents.data.size() == row + 8, "1-D contents size");
        for (std::size_t i = 0; i < row; ++i) h.contents[i] = real(contents.data[8 + i]);
    } else {
        require(contents.data.size() == row * rows + 2, "2-D contents size");
        for (std::size_t r = 0; r < rows; ++r)   // stored from the top row down
            for (std::size_t i = 0; i < row; ++i)
                h.contents[i + row * (rows - 1 - r)] = real(contents.data[2 + r * row + i]);
    }
    return h;
}

}  // namespace

std::vector<Histogram> read_file(const std::string& path) {
    const auto file = file_words(path);
    const std::int32_t dir = 2;   // the top directory follows the lock record
    // d reads directory word w, counted from 1 across both records; for example, w 1025 is record
    // 3, word 1.
    auto d = [&](std::int32_t w) { return word_of(file, dir + (w - 1) / record_words, (w - 1) % record_words + 1); };

    // Bit 12 of directory word 9 flags exchange mode.
    require((d(9) >> 11) & 1, "not in exchange mode");
    const auto ld = std::int32_t(d(24)), lb = std::int32_t(d(25));
    require(d(lb + 1) == std::uint32_t(record_words), "record length is not 1024");
    // The record count at word ld, times 1024, must equal the directory length in word 30.
    require(d(ld) * record_words == d(30), "directory length");
    require(d(ld + 1) == 2, "directory does not start in record 2");

    std::vector<Histogram> out;
    const auto nkeys = std::int32_t(d(31)), nwkey = std::int32_t(d(32)), lk = std::int32_t(d(27));
    require(nwkey == 2, "not two key words");
    for (std::int32_t k = 0; k < nkeys; ++k) {
        // Each key takes nwkey + 1 words: one whose low half locates the cycle, then the two key
        // words.
        const std::int32_t entry = lk + (nwkey + 1) * k;
        const auto lcyc = std::int32_t(d(entry) & 0xFFFF);
        require((d(lcyc + 1) & 0xF) == 0, "cycle is not a plain data structure");
        // The first record is in the high half and the first word in the low half. The next word
        // holds ndata in its low 20 bits and the cycle number above them.
        const auto first_record = std::int32_t(d(lcyc + 2) >> 16), first_word = std::int32_t(d(lcyc + 2) & 0xFFFF);
        const auto ndata = std::int32_t(d(lcyc + 3) & 0xFFFFF);
        const auto second = std::int32_t(d(lcyc) >> 16);
        require(d(lcyc + 3) >> 20 == 1, "cycle number is not 1");
        // Only an object that crosses its record's end names a second record. For example, first
        // word 1000 with 30 words needs one, since 999 + 30 > 1024.
        require((second != 0) == (first_word - 1 + ndata > record_words), "continuation record");
        require(second == 0 || second == first_record + 1, "continuation is not the next record");

        std::vector<std::uint32_t> object;
        // Positions run on from the first word, so words past 1024 continue in the next record.
        for (std::int32_t n = 0; n < ndata; ++n) {
            const std::int32_t pos = first_word - 1 + n;
            object.push_back(word_of(file, first_record + pos / record_words, pos % record_words + 1));
        }
        Histogram h = decode(object);
        // The key is checked after decoding because it is compared with the id read from the top
        // bank.
        require(std::int32_t(d(entry + 1)) == h.id && d(entry + 2) == 0, "key is not (ID, 0)");
        out.push_back(std::move(h));
    }
    return out;
}

}  // namespace rzread
