/*
 * Tests hbook::Axis channel numbering and hbook::Store booking, filling, deleting and memory
 * accounting, including the exact message each error prints. Channels run from 0 for underflow to
 * bins + 1 for overflow, and 2-D cells are addressed as (x channel, y channel). Messages go to the
 * ostringstream given to the Store, so a test sees exactly what was printed. The fixture calls
 * hlimit(50000) first, because booking without a limit fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "hbook/store.hpp"

namespace {

using hbook::Kind;
using hbook::Store;

// Used to show that a NaN value lands in overflow and that a NaN edge is refused at booking.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct StoreTest : ::testing::Test {
    std::ostringstream terminal;
    Store store{terminal};
    void SetUp() override { store.hlimit(50000); }
};

// Channel k covers [edge(k - 1), edge(k)); e.g. 1000 bins over 0..100 put 99.95 at 999.5 widths,
// so channel 1000. With 3 bins over -1.5..1.5, -0.5 is exactly one width up, the lower edge of
// channel 2.
TEST(AxisTest, ChannelOfValue) {
    struct Case { int nx; float low, high, x; int channel; };
    const Case cases[] = {
        {4, 0.f, 4.f, -0.001f, 0},   // underflow
        {4, 0.f, 4.f, 0.f, 1},       // the lower edge belongs to bin 1
        {4, 0.f, 4.f, 0.999f, 1},
        {4, 0.f, 4.f, 1.f, 2},       // inner edges open upwards
        {4, 0.f, 4.f, 3.999f, 4},
        {4, 0.f, 4.f, 4.f, 5},       // the upper edge is overflow
        {4, 0.f, 4.f, 1e30f, 5},
        {4, 0.f, 4.f, nan, 5},
        {1000, 0.f, 100.f, 99.95f, 1000},
        {1000, 0.f, 100.f, std::nextafter(100.f, 0.f), 1000},  // rounding never passes the last bin
        {3, -1.5f, 1.5f, -0.5f, 2},
        {2, -1.f, 1.f, -0.5f, 1},
    };
    for (const auto& c : cases) {
        const hbook::Axis axis{c.nx, c.low, c.high};
        EXPECT_EQ(axis.channel(c.x), c.channel) << c.nx << " bins " << c.low << ".." << c.high << " x=" << c.x;
    }
}

// Width is (0.5 - -1) / 3 = 0.5, compared with EXPECT_FLOAT_EQ because it comes from a division;
// edge(k) is low + k * width, exact here.
TEST(AxisTest, EdgesRunFromLowToHigh) {
    const hbook::Axis axis{3, -1.f, 0.5f};
    EXPECT_FLOAT_EQ(axis.width(), 0.5f);
    EXPECT_EQ(axis.edge(0), -1.f);
    EXPECT_EQ(axis.edge(1), -0.5f);
    EXPECT_EQ(axis.edge(3), 0.5f);
}

// y is ignored for 1-D. Expected channels: -3 gives underflow 7; 1.5 and 1.7 share channel 2 with
// 2 + 0.25 = 2.25; 4 and 9 both overflow, 2 + 3 = 5. Entries count all 8 calls, flow and negative
// weights alike.
TEST_F(StoreTest, OneDimensionalFillsAddWeightsAndCountEveryCall) {
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    const float xs[] = {0.5f, 1.5f, 2.5f, 3.5f, 1.7f, -3.f, 4.f, 9.f};
    const float ws[] = {1.f, 2.f, 3.5f, -1.f, 0.25f, 7.f, 2.f, 3.f};
    for (int i = 0; i < 8; ++i) store.hfill(10, xs[i], 123.f, ws[i]);

    const hbook::Histogram* h = store.find(10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind(), Kind::one_d);
    EXPECT_EQ(h->x().bins, 4);
    EXPECT_EQ(h->y().bins, 0);
    EXPECT_EQ(h->entries(), 8);
    const float expected[] = {7.f, 1.f, 2.25f, 3.5f, -1.f, 5.f};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(h->content(i), expected[i]) << "channel " << i;
    EXPECT_TRUE(terminal.str().empty());
}

// Row j = 1 is the bottom row from ymin, so content(3, 1) is 13. (2, 3) is y overflow with 4, (0,
// 0) both underflow with 8, and the corner (4, 3) stays empty.
TEST_F(StoreTest, TwoDimensionalCellsCountRowsFromTheBottom) {
    store.hbook2(20, " ", 3, 0.f, 3.f, 2, -1.f, 1.f, 0.f);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 3; ++i) store.hfill(20, float(i) - 0.5f, -1.0f + (float(j) - 0.5f), float(i + 10 * j));
    store.hfill(20, 1.5f, 5.f, 4.f);    // x in range, y overflow
    store.hfill(20, -1.f, -2.f, 8.f);   // both underflow

    const hbook::Histogram* h = store.find(20);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind(), Kind::two_d);
    EXPECT_EQ(h->entries(), 8);
    EXPECT_EQ(h->content(1, 1), 11.f);
    EXPECT_EQ(h->content(3, 1), 13.f);
    EXPECT_EQ(h->content(2, 2), 22.f);
    EXPECT_EQ(h->content(2, 3), 4.f);
    EXPECT_EQ(h->content(0, 0), 8.f);
    EXPECT_EQ(h->content(4, 3), 0.f);
    // (3 + 2) * (2 + 2) = 20 cells, flow rows and columns included.
    EXPECT_EQ(h->contents().size(), 5u * 4u);
}

TEST_F(StoreTest, FillOfAnUnknownIdIsIgnoredSilently) {
    store.hbook1(10, " ", 2, 0.f, 1.f, 0.f);
    // An unknown identifier prints nothing and touches no other histogram.
    store.hfill(30, 0.1f, 0.f, 1.f);
    EXPECT_EQ(store.find(10)->entries(), 0);
    EXPECT_TRUE(terminal.str().empty());
}

TEST_F(StoreTest, DeleteOneOrAll) {
    store.hbook1(10, " ", 2, 0.f, 1.f, 0.f);
    store.hbook2(20, " ", 2, 0.f, 1.f, 2, 0.f, 1.f, 0.f);
    store.hbook1(30, " ", 2, 0.f, 1.f, 0.f);

    // Deleting one keeps the others in their booking order.
    store.hdelet(20);
    ASSERT_EQ(store.histograms().size(), 2u);
    EXPECT_EQ(store.histograms()[0].id(), 10);
    EXPECT_EQ(store.histograms()[1].id(), 30);
    EXPECT_EQ(store.find(20), nullptr);

    // Identifier 0 deletes all and frees all memory, so used_words drops to 0.
    store.hdelet(0);
    EXPECT_TRUE(store.histograms().empty());
    EXPECT_EQ(store.used_words(), 0);
    EXPECT_TRUE(terminal.str().empty());

    store.hdelet(0);   // nothing left: still quiet
    // Only a non-zero unknown identifier is reported; the number is right-aligned in eight
    // characters.
    store.hdelet(40);
    EXPECT_EQ(terminal.str(), " ***** ERROR in HDELET : Unknown histogram : ID=      40 \n");
}

TEST_F(StoreTest, BadBookingsPrintTheMessageAndBookNothing) {
    struct Case { const char* what; void (*book)(Store&); const char* message; };
    // Each case carries one fault, so the message shows which check catches it; a NaN edge fails
    // the XMIN >= XMAX check, and a huge bin count fails on memory.
    const Case cases[] = {
        {"id 0", [](Store& s) { s.hbook1(0, " ", 4, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK1 : Invalid histogram identifier : ID=       0 \n"},
        {"negative bins", [](Store& s) { s.hbook1(10, " ", -4, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK1 : Invalid number of channels : ID=      10 \n"},
        {"equal edges", [](Store& s) { s.hbook1(10, " ", 4, 1.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK1 : XMIN >= XMAX : ID=      10 \n"},
        {"NaN edge", [](Store& s) { s.hbook1(10, " ", 4, nan, 1.f, 0.f); },
         " ***** ERROR in HBOOK1 : XMIN >= XMAX : ID=      10 \n"},
        {"too big", [](Store& s) { s.hbook1(10, " ", 2000000000, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK1 : Not enough space in memory : ID=      10 \n"},
        {"2-D id 0", [](Store& s) { s.hbook2(0, " ", 2, 0.f, 1.f, 2, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK2 : Invalid histogram identifier : ID=       0 \n"},
        {"2-D no x bins", [](Store& s) { s.hbook2(20, " ", 0, 0.f, 1.f, 2, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK2 : Invalid number of channels : ID=      20 \n"},
        {"2-D negative y bins", [](Store& s) { s.hbook2(20, " ", 2, 0.f, 1.f, -1, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK2 : Invalid number of channels : ID=      20 \n"},
        {"2-D reversed x", [](Store& s) { s.hbook2(20, " ", 2, 1.f, 0.f, 2, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK2 : XMIN >= XMAX : ID=      20 \n"},
        {"2-D equal y", [](Store& s) { s.hbook2(20, " ", 2, 0.f, 1.f, 2, 3.f, 3.f, 0.f); },
         " ***** ERROR in HBOOK2 : YMIN >= YMAX : ID=      20 \n"},
        {"2-D too big", [](Store& s) { s.hbook2(20, " ", 1000000, 0.f, 1.f, 1000000, 0.f, 1.f, 0.f); },
         " ***** ERROR in HBOOK2 : Not enough space in memory : ID=      20 \n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        // A Store per case keeps messages and bookings of different cases apart.
        Store s(out);
        s.hlimit(50000);
        c.book(s);
        EXPECT_EQ(out.str(), c.message) << c.what;
        EXPECT_TRUE(s.histograms().empty()) << c.what;
    }
}

TEST_F(StoreTest, ZeroBinsBookAHundred) {
    // Zero bins means 100 for hbook1, while hbook2 refuses zero x bins.
    store.hbook1(10, " ", 0, 0.f, 1.f, 0.f);
    ASSERT_NE(store.find(10), nullptr);
    EXPECT_EQ(store.find(10)->x().bins, 100);
}

TEST_F(StoreTest, RebookingReplacesWithAWarning) {
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    store.hfill(10, 1.f, 0.f, 1.f);
    // Rebooking an identifier replaces it, even with another kind, and prints a warning; entries,
    // contents and title start afresh.
    store.hbook2(10, "new", 2, 0.f, 1.f, 3, 0.f, 1.f, 0.f);
    EXPECT_EQ(terminal.str(), " *** WARNING in HBOOK2 : Already existing histogram replaced : ID=      10 \n");
    ASSERT_EQ(store.histograms().size(), 1u);
    EXPECT_EQ(store.find(10)->kind(), Kind::two_d);
    EXPECT_EQ(store.find(10)->entries(), 0);
    EXPECT_EQ(store.find(10)->title(), "new");
}

TEST(StoreCapacityTest, HistogramsMustFitTheLimit) {
    std::ostringstream terminal;
    Store store(terminal);
    store.hbook1(10, " ", 4, 0.f, 1.f, 0.f);   // no hlimit yet: no memory
    EXPECT_EQ(terminal.str(), " ***** ERROR in HBOOK1 : Not enough space in memory : ID=      10 \n");

    // 100 is below the minimum, so 10000 words are granted.
    store.hlimit(100);   // raised to the minimum of 10000 words
    EXPECT_EQ(store.limit_words(), 10000);
    terminal.str("");
    // 10448 words is 44 more than the 102 x 102 cells and exceeds 10000.
    store.hbook2(10, " ", 100, 0.f, 1.f, 100, 0.f, 1.f, 0.f);   // 10448 words
    EXPECT_EQ(terminal.str(), " ***** ERROR in HBOOK2 : Not enough space in memory : ID=      10 \n");

    store.hlimit(-50000);   // a negative size counts as its magnitude
    EXPECT_EQ(store.limit_words(), 50000);
    terminal.str("");
    store.hbook2(10, " ", 100, 0.f, 1.f, 100, 0.f, 1.f, 0.f);
    store.hbook1(20, " ", 1000, 0.f, 1.f, 0.f);
    EXPECT_TRUE(terminal.str().empty());
    // The 1000-bin histogram takes 1044 words, 42 more than its 1002 channels; together 11492 fit
    // in 50000.
    EXPECT_EQ(store.used_words(), 10448 + 1044);
}

TEST(StoreCapacityTest, ARefusedReplacementKeepsTheOldHistogram) {
    std::ostringstream terminal;
    Store store(terminal);
    store.hlimit(10000);
    store.hbook1(10, " ", 4, 0.f, 4.f, 0.f);
    store.hfill(10, 1.f, 0.f, 2.f);
    // The replacement does not fit, so the old histogram stays with the weight filled into channel
    // 2.
    store.hbook2(10, " ", 100, 0.f, 1.f, 100, 0.f, 1.f, 0.f);
    EXPECT_EQ(terminal.str(), " ***** ERROR in HBOOK2 : Not enough space in memory : ID=      10 \n");
    ASSERT_NE(store.find(10), nullptr);
    EXPECT_EQ(store.find(10)->content(2), 2.f);
}

TEST_F(StoreTest, TitleKeepsItsFirstEightyCharacters) {
    const std::string long_title(100, 'x');
    // Titles longer than 80 characters are cut to their first 80.
    store.hbook1(10, long_title, 2, 0.f, 1.f, 0.f);
    EXPECT_EQ(store.find(10)->title(), std::string(80, 'x'));
}

}  // namespace
