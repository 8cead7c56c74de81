/*
 * Tests hbook::hrput, which writes the histograms of a Store into an RZ file: byte-for-byte
 * comparison with the reference files in HBOOK_REFERENCE_DIR apart from the packed date words,
 * round trips through rzread::read_file for many shapes, and how names, empty stores, failed
 * writes, device targets, a full directory and update mode are handled. Each RzTest gets a fresh
 * temporary directory named after the test, removed again in TearDown, and a Store whose messages
 * go to the `terminal` stream. Tests then check that nothing, or exactly one message line, was
 * printed.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "hbook/rz.hpp"
#include "hbook/store.hpp"
#include "rz_encoding.hpp"
#include "rz_reader.hpp"

namespace {

namespace fs = std::filesystem;

// Reads the whole file into memory; a file that cannot be opened gives an empty vector, which the
// size assertion in the comparison then catches.
std::vector<unsigned char> bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Big-endian 32-bit word, so bytes 00 01 02 03 give 0x00010203; the caller must keep offset + 3
// inside the vector.
std::uint32_t word_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return std::uint32_t(bytes[offset]) << 24 | std::uint32_t(bytes[offset + 1]) << 16 |
           std::uint32_t(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

// The only words that change from run to run: the packed dates.
constexpr std::size_t date_offsets[] = {0x1024, 0x1028, 0x10A8, 0x2FF4};

struct RzTest : ::testing::Test {
    fs::path dir;
    std::ostringstream terminal;
    // Declared after `terminal` on purpose: members are built in declaration order, so the stream
    // exists when the Store takes its reference.
    hbook::Store store{terminal};

    void SetUp() override {
        // A directory per test name keeps tests from seeing each other's files; any leftover from
        // an aborted run is removed before it is created again.
        dir = fs::temp_directory_path() /
              ("hbook_rz_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Without an hlimit the store has no memory and every booking fails (see store_test), so
        // each fixture test gets 50000 words.
        store.hlimit(50000);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The calls that made each reference file with the original library.
struct Reference {
    const char* file;
    std::function<void(hbook::Store&)> book_and_fill;
};

const Reference references[] = {
    {"ref1d.rz",
     [](hbook::Store& s) {
         // Four bins from 0 to 4, one fill at each bin centre, the last with a negative weight.
         s.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
         s.hfill(10, 0.5f, 0.f, 1.f);
         s.hfill(10, 1.5f, 0.f, 2.f);
         s.hfill(10, 2.5f, 0.f, 3.5f);
         s.hfill(10, 3.5f, 0.f, -1.f);
     }},
    {"ref2d.rz",
     [](hbook::Store& s) {
         // Three by two cells, each inner cell filled once at its centre with weight i + 10 * j,
         // so cell (2, 1) holds 12.
         s.hbook2(20, " ", 3, 0.f, 3.f, 2, -1.f, 1.f, 0.f);
         for (int j = 1; j <= 2; ++j)
             for (int i = 1; i <= 3; ++i)
                 s.hfill(20, float(i) - 0.5f, -1.0f + (float(j) - 0.5f), float(i + 10 * j));
     }},
    {"ref1000.rz",
     [](hbook::Store& s) {
         // Bin i gets weight i at its centre, so the contents run 1, 2, ..., 1000.
         s.hbook1(30, " ", 1000, 0.f, 100.f, 0.f);
         for (int i = 1; i <= 1000; ++i) s.hfill(30, (float(i) - 0.5f) * 0.1f, 0.f, float(i));
     }},
};

TEST_F(RzTest, FilesEqualTheOriginalLibrarysApartFromTheDates) {
    // A fixed time makes the date words predictable; the expected word is packed from the local
    // time, so it is right in any time zone.
    const std::time_t now = 1797000000;
    std::tm local{};
    localtime_r(&now, &local);
    const std::uint32_t date = hbook::rz::packed_date(local);

    for (const auto& ref : references) {
        hbook::Store s(terminal);
        s.hlimit(50000);
        ref.book_and_fill(s);
        const fs::path ours = dir / ref.file;
        // The overload taking `now` stamps that time instead of the clock's, which the date check
        // below relies on.
        hbook::hrput(s, 0, ours.string(), "N", now, terminal);

        auto mine = bytes_of(ours);
        auto theirs = bytes_of(fs::path(HBOOK_REFERENCE_DIR) / ref.file);
        // Sizes must match first, because the word loop reads both vectors at the same offsets.
        ASSERT_EQ(mine.size(), theirs.size()) << ref.file;
        // Each date word must hold our date; it is then zeroed in both copies so the reference
        // file's own dates do not fail the full comparison.
        for (std::size_t offset : date_offsets) {
            EXPECT_EQ(word_at(mine, offset), date) << ref.file << " date at " << offset;
            std::memset(&mine[offset], 0, 4);
            std::memset(&theirs[offset], 0, 4);
        }
        // ASSERT stops at the first differing word and reports its byte offset in hex.
        for (std::size_t k = 0; k < mine.size(); k += 4)
            ASSERT_EQ(word_at(mine, k), word_at(theirs, k)) << ref.file << " differs at byte offset 0x" << std::hex
                                                            << k;
    }
    EXPECT_TRUE(terminal.str().empty());
}

TEST(RzDateTest, PacksLocalTimeToTheMinute) {
    struct Case { int year, month, day, hour, minute; std::uint32_t word; };
    // The two first-of-January words are written as 1440 minutes a day times a day count, shifted
    // left by 8 bits: for 1986 that is 1440 * 32 = 0xB400, giving 0xB40000; the 2085 count is
    // reduced modulo 2^24 before the shift.
    const Case cases[] = {
        {2026, 12, 14, 14, 30, 0x4F72A600},   // past 2^24 minutes: only the low 24 bits stay
        {1986, 1, 1, 0, 0, (60u * 24u * (1u + 31u * 1u)) << 8},
        {2085, 1, 1, 0, 0, (60u * 24u * (1u + 31u * (1u + 12u * 99u)) % (1u << 24)) << 8},
    };
    for (const auto& c : cases) {
        // Zero-initialised, so seconds and the other fields play no part; only the fields below
        // are set.
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        EXPECT_EQ(hbook::rz::packed_date(t), c.word) << c.year << "-" << c.month << "-" << c.day;
    }
}

// A fill value for cell k that is negative for some cells and not a whole number.
float pattern(int k) { return float((k * 37) % 23 - 11) * 0.75f; }

// Fills every cell of the histogram once, under- and overflow included, each with its own weight
// from pattern(i + 100 * j), so a shifted or swapped cell shows up in the round trip. A 4-bin 1-D
// histogram gets 6 fills, with y fixed at 0.
void fill_everything(hbook::Store& s, std::int32_t id) {
    const hbook::Histogram& h = *s.find(id);
    const auto& x = h.x();
    const auto& y = h.y();
    const bool two_d = h.kind() == hbook::Kind::two_d;
    const float below_x = x.low - 1.f, above_x = x.high + 1.f;
    for (int j = 0; j <= (two_d ? y.bins + 1 : 0); ++j) {
        // y overflow is reached at y.high itself, since the upper edge already counts as overflow;
        // underflow lies one unit below y.low.
        const float yv = !two_d ? 0.f : j == 0 ? y.low - 1.f : j > y.bins ? y.high : y.low + (float(j) - 0.5f) * y.width();
        for (int i = 0; i <= x.bins + 1; ++i) {
            // Inner x values sit at bin centres, away from any edge, so rounding cannot move them
            // into a neighbour.
            const float xv = i == 0 ? below_x : i > x.bins ? above_x : x.low + (float(i) - 0.5f) * x.width();
            s.hfill(id, xv, yv, pattern(i + 100 * j));
        }
    }
}

TEST_F(RzTest, OurReaderGetsBackEveryBin) {
    struct Case {
        const char* what;
        std::function<void(hbook::Store&)> book;
        std::int32_t id;   // given to hrput
    };
    const Case cases[] = {
        {"1 bin", [](hbook::Store& s) { s.hbook1(10, " ", 1, -2.f, 3.f, 0.f); }, 0},
        {"1000 bins", [](hbook::Store& s) { s.hbook1(60, " ", 1000, 0.f, 100.f, 0.f); }, 0},
        {"1 x 1", [](hbook::Store& s) { s.hbook2(20, " ", 1, 0.f, 1.f, 1, 0.f, 1.f, 0.f); }, 0},
        {"100 x 100", [](hbook::Store& s) { s.hbook2(30, " ", 100, -5.f, 5.f, 100, 0.f, 1e3f, 0.f); }, 0},
        {"titled", [](hbook::Store& s) { s.hbook1(40, "pT;x;y", 7, 0.f, 7.f, 0.f); }, 0},
        {"two histograms",
         [](hbook::Store& s) {
             s.hbook1(10, " ", 970, 0.f, 1.f, 0.f);   // the second object starts inside a record and crosses it
             s.hbook2(20, " ", 30, 0.f, 3.f, 20, -1.f, 1.f, 0.f);
         },
         0},
        {"one of two",
         [](hbook::Store& s) {
             s.hbook1(10, " ", 5, 0.f, 1.f, 0.f);
             s.hbook2(20, " ", 3, 0.f, 3.f, 2, -1.f, 1.f, 0.f);
         },
         20},
    };
    for (const auto& c : cases) {
        hbook::Store s(terminal);
        s.hlimit(50000);
        c.book(s);
        // Every booked histogram is filled before writing, so entries and all cells are
        // non-trivial.
        for (const auto& h : s.histograms()) fill_everything(s, h.id());
        const std::string path = (dir / "shape.rz").string();
        // The same path is reused for every case; each hrput replaces the previous file.
        hbook::hrput(s, c.id, path, "N", terminal);

        std::vector<rzread::Histogram> back;
        ASSERT_NO_THROW(back = rzread::read_file(path)) << c.what;
        // With id 0 every histogram is expected, otherwise only the one asked for, and in store
        // order, which is the order the reader must return them in.
        std::vector<const hbook::Histogram*> expected;
        for (const auto& h : s.histograms())
            if (c.id == 0 || h.id() == c.id) expected.push_back(&h);
        ASSERT_EQ(back.size(), expected.size()) << c.what;
        for (std::size_t k = 0; k < back.size(); ++k) {
            const hbook::Histogram& h = *expected[k];
            const rzread::Histogram& r = back[k];
            EXPECT_EQ(r.id, h.id()) << c.what;
            EXPECT_EQ(r.two_d, h.kind() == hbook::Kind::two_d) << c.what;
            EXPECT_EQ(r.nx, h.x().bins) << c.what;
            EXPECT_EQ(r.xmin, h.x().low) << c.what;
            EXPECT_EQ(r.xmax, h.x().high) << c.what;
            EXPECT_EQ(r.ny, h.y().bins) << c.what;
            EXPECT_EQ(r.ymin, h.y().low) << c.what;
            EXPECT_EQ(r.ymax, h.y().high) << c.what;
            // Trailing blanks are not compared, so a title padded in the file still matches; an
            // all-blank title becomes empty, because npos + 1 wraps to 0.
            EXPECT_EQ(r.title.substr(0, r.title.find_last_not_of(' ') + 1),
                      h.title().substr(0, h.title().find_last_not_of(' ') + 1))
                << c.what;
            EXPECT_EQ(r.entries, h.entries()) << c.what;
            // Exact float equality over all cells, including under- and overflow, in the layout i
            // + (nx + 2) * j.
            EXPECT_EQ(r.contents, std::vector<float>(h.contents().begin(), h.contents().end())) << c.what;
        }
    }
    EXPECT_TRUE(terminal.str().empty()) << terminal.str();
}

TEST_F(RzTest, NameIsTakenAsGivenUpToItsLastNonBlank) {
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    const fs::path target = dir / "Meta File.RZ";
    {
        std::ofstream old(target, std::ios::binary);   // an existing, longer file is replaced
        old << std::string(100000, 'x');
    }
    // The trailing blanks are dropped and the case is kept, so the existing "Meta File.RZ" is the
    // file written.
    hbook::hrput(store, 0, (dir / "Meta File.RZ   ").string(), "N", terminal);
    // 16384 bytes is four records of 4096 bytes, one more than the three of an empty file, and
    // shorter than the 100000 bytes it replaced.
    EXPECT_EQ(fs::file_size(target), 16384u);
    EXPECT_FALSE(fs::exists(dir / "meta file.rz"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(RzTest, NothingToWriteGivesAFileWithoutKeys) {
    const std::string path = (dir / "empty.rz").string();
    hbook::hrput(store, 0, path, "N", terminal);   // empty store
    EXPECT_EQ(fs::file_size(path), 3u * 4096u);
    EXPECT_TRUE(rzread::read_file(path).empty());
    EXPECT_TRUE(terminal.str().empty());

    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    // After the error the file read back holds no histograms.
    hbook::hrput(store, 99, path, "N", terminal);   // an identifier the store does not hold
    EXPECT_EQ(terminal.str(), " ***** ERROR in HROUT : Unknown histogram : ID=      99 \n");
    EXPECT_TRUE(rzread::read_file(path).empty());
}

// Each failing target must print the HROPEN message, leave the directory empty and leave the
// store's histogram and its contents as they were.
TEST_F(RzTest, FailuresReportAndLeaveNoFile) {
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    store.hfill(10, 1.f, 0.f, 2.f);
    const char* cannot_open = " ***** ERROR in HROPEN : Cannot open file :  \n";
    struct Case { std::string name; std::string message; };
    const Case cases[] = {
        {(dir / "no-such-dir" / "x.rz").string(), cannot_open},
        {"   ", cannot_open},
        {dir.string(), cannot_open},   // a directory
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        hbook::hrput(store, 0, c.name, "N", out);
        EXPECT_EQ(out.str(), c.message) << c.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
    ASSERT_EQ(store.histograms().size(), 1u);
    EXPECT_EQ(store.find(10)->content(2), 2.f);
    EXPECT_EQ(store.find(10)->entries(), 1);
}

TEST_F(RzTest, APartlyWrittenFileIsRemoved) {
    store.hbook1(30, " ", 1000, 0.f, 100.f, 0.f);   // five records, more than the limit below
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 8192 bytes is two 4096-byte records, fewer than the file needs.
    small.rlim_cur = 8192;
    // Ignoring SIGXFSZ turns writing past the limit into a failing write instead of a killed
    // process; it is set before the limit is lowered.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    hbook::hrput(store, 0, (dir / "big.rz").string(), "N", terminal);
    // The limit and handler are restored right after the write, before any assertion writes
    // output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(terminal.str(), " ***** ERROR in HROPEN : Cannot open file :  \n");
    EXPECT_FALSE(fs::exists(dir / "big.rz"));
}

TEST_F(RzTest, AFailedWriteToADeviceLeavesTheDevice) {
    // A node of its own for the always-full device, so that nothing outside the test is at stake.
    const fs::path full = dir / "full";
    // Major 1, minor 7 is the Linux full device, on which every write fails. Making the node needs
    // privileges, so the test is skipped without them.
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "cannot make a device node";
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    hbook::hrput(store, 0, full.string(), "N", terminal);
    EXPECT_EQ(terminal.str(), " ***** ERROR in HROPEN : Cannot open file :  \n");
    // The failed write must not remove the node or replace it with a regular file, unlike the
    // partly written file above.
    EXPECT_TRUE(fs::is_character_file(full));
}

TEST_F(RzTest, MoreHistogramsThanTheDirectoryHoldsWriteNothing) {
    // 150 one-bin histograms are more than the directory of a single file takes, so nothing may be
    // written.
    for (int id = 1; id <= 150; ++id) store.hbook1(id, " ", 1, 0.f, 1.f, 0.f);
    hbook::hrput(store, 0, (dir / "full.rz").string(), "N", terminal);
    EXPECT_EQ(terminal.str(), " ***** ERROR in HROUT : Histograms do not fit into one file :  \n");
    EXPECT_FALSE(fs::exists(dir / "full.rz"));
}

TEST_F(RzTest, UpdateIsRefusedAndTheFileKept) {
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    const fs::path target = dir / "kept.rz";
    std::ofstream(target) << "old";
    // Option "U" asks for an update, which is refused: the three-byte file must stay as it was.
    hbook::hrput(store, 0, target.string(), "U", terminal);
    EXPECT_EQ(terminal.str(), " ***** ERROR in HRPUT : Updating an existing file is not available :  \n");
    EXPECT_EQ(fs::file_size(target), 3u);
}

}  // namespace
