/*
 * Checks the start-up dialogue: the banner, the page size and zone prompts, the colour prompts,
 * opening FOR050.DAT, and the page geometry that follows from the answers. A Dialogue feeds
 * scripted answers through a fieldio::Terminal and collects everything printed, so each test
 * compares the whole transcript character for character. TempDir provides a scratch directory
 * where a test writes or omits the data file before calling start_up or open_data_file. The
 * PageGeometry tests call set_page_geometry on a PageState and then read the margins, text size
 * and per-zone anchors it leaves behind.
 */
#include "viewer/startup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fieldio/orderly_stop.hpp"
#include "fixture.hpp"
#include "viewer/page_geometry.hpp"

namespace viewer {
namespace {

using testing::ScriptedInput;

// Expected prompts are matched verbatim; the defaults in parentheses are the initial PageState
// values, 18.0 by 24.0 cm and 2 by 3 zones.
constexpr const char* kPagePrompt = "Enter Width, Height of Screen in cm (D=18.0,24.0) ";
constexpr const char* kZonePrompt = "Enter number of x and y zones (D=2,3) ";
constexpr const char* kColourLines =
    "Fill color indices are:\n"
    "2: red, 3: green, 4: blue, 5: yellow, 6: magenta, 7: cyan\n";
constexpr const char* kColourPrompt1 =
    "For 1-dim Histograms:\nEnter color indices for Histogram, Zone and Picture (D=2,3,5) ";
constexpr const char* kColourPrompt2 =
    "For 3-dim Histograms:\nEnter 3-dim indices for Histogram, Zone and Picture (D=4,5,7) ";

// Members are initialised in declaration order, so input and out already exist when terminal is
// built from input.fd() and out.
struct Dialogue {
  explicit Dialogue(const std::string& answers) : input(answers), terminal(input.fd(), out) {}
  ScriptedInput input;
  std::ostringstream out;
  fieldio::Terminal terminal;
};

// Scratch directory that lives for one test; the destructor removes it with everything written
// into it.
class TempDir {
 public:
  TempDir() {
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array, not a string
    // literal.
    char name[] = "/tmp/viewer-test.XXXXXX";
    path_ = ::mkdtemp(name);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  // The temporary ofstream is destroyed at the end of the statement, so the file is flushed and
  // closed before the code under test opens it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

 private:
  std::filesystem::path path_;
};

// The banner is fixed text of ten lines, including the blank first and last lines.
TEST(Startup, BannerIsTenLines) {
  std::ostringstream out;
  header(out);
  EXPECT_EQ(out.str(),
            "\n"
            "Welcome to the MOLVEX Graphic Histogram Option Programme.\n"
            "Version 1.23 for Mac OS X, using HBOOK/HPLOT from CernLib. \n"
            "==========================================================\n"
            "\n"
            "-->   Graphic Data are stored on FOR050.DAT via       <--\n"
            "-->   16. 190. i. 50. ; Card in MOLVEX Input-Deck.    <--\n"
            "-->   i = 0 : create with each run a new FOR050.DAT   <--\n"
            "-->   i = 2 : update FOR050.DAT with each run.        <--\n"
            "\n");
}

// Four empty lines answer the page, zone and both colour prompts, so every setting keeps its
// default; the data file comes from the shared fixture.
TEST(Startup, EmptyAnswersEverywhereTranscript) {
  TempDir dir;
  dir.write("FOR050.DAT", testing::DataFile().text());
  Dialogue d("\n\n\n\n");
  PageState state;
  const std::optional<HistogramData> data = start_up(d.terminal, state, dir.path());
  ASSERT_TRUE(data.has_value());
  std::ostringstream banner;
  header(banner);
  // The last two lines summarise the fixture data file, printed only after every prompt has been
  // answered.
  EXPECT_EQ(d.out.str(), banner.str() + kPagePrompt + kZonePrompt + kColourLines + kColourPrompt1 + kColourPrompt2 +
                             "\nThere are  3 histograms stored on FOR050.DAT\n"
                             "Following histograms refer to   1234 rays\n");
  EXPECT_EQ(state.scrsize.scrw, 18.0f);
  EXPECT_EQ(state.scrsize.scrh, 24.0f);
  EXPECT_EQ(state.ionumb.nzonx, 2);
  EXPECT_EQ(state.ionumb.nzony, 3);
  // Besides the answered settings, start_up also leaves ihist at 10, statistics on, monochrome
  // mode 'M' and the text size computed for a 2 by 3 page.
  EXPECT_EQ(state.ionumb.ihist, 10);
  EXPECT_EQ(state.statis.statis, 1);
  const Filcol& c = state.filcol;
  EXPECT_EQ((std::array{c.hcol1, c.bcol1, c.pcol1, c.hcol2, c.bcol2, c.pcol2}),
            (std::array{1102, 1103, 1105, 1104, 1105, 1107}));
  EXPECT_EQ(c.colmod, 'M');
  EXPECT_FLOAT_EQ(state.ionumb.chsize, 0.15f);
  // first_zone takes the anchors of zone 0 from ionumb.
  EXPECT_EQ(state.first_zone.xtit, state.ionumb.xtit);
  EXPECT_EQ(state.first_zone.ystat, state.ionumb.ystat);
}

// One page dialogue: the answer lines, the exact expected transcript, and the size and zone counts
// left in the state.
struct PageCase {
  const char* name;
  std::string answers;
  std::string transcript;
  float scrw, scrh;
  int nzonx, nzony;
};

// A rejected page prints a reason and asks both prompts again, with the rejected values now shown
// as the defaults; unreadable answers repeat only the same prompt, with no reason printed.
TEST(Startup, PageSizeAndZoneAnswers) {
  const PageCase cases[] = {
      {"20,28 reads 0.20 and 0.28 and is too narrow; the defaults then show them",
       "20,28\n\n20.,28.\n\n",
       std::string(kPagePrompt) + kZonePrompt + " Width is to small !!\n" +
           "Enter Width, Height of Screen in cm (D= 0.2, 0.3) " + kZonePrompt,
       20.0f, 28.0f, 2, 3},
      {"one zone at 6.0 passes with exactly 2.0 cm", "6.0,6.0\n1 1\n",
       std::string(kPagePrompt) + kZonePrompt, 6.0f, 6.0f, 1, 1},
      {"one zone at 5.99 fails the width first, then the height",
       "5.99,6.\n1 1\n6.,5.99\n\n6.,6.\n\n",
       std::string(kPagePrompt) + kZonePrompt + " Width is to small !!\n" +
           "Enter Width, Height of Screen in cm (D= 6.0, 6.0) Enter number of x and y zones (D=1,1) " +
           " Height is to small !!\n" +
           "Enter Width, Height of Screen in cm (D= 6.0, 6.0) Enter number of x and y zones (D=1,1) ",
       6.0f, 6.0f, 1, 1},
      {"2.5 cm with two zones across is too narrow", "2.5\n\n18.\n\n",
       std::string(kPagePrompt) + kZonePrompt + " Width is to small !!\n" +
           "Enter Width, Height of Screen in cm (D= 2.5,24.0) " + kZonePrompt,
       18.0f, 24.0f, 2, 3},
      {"34 at the zone prompt is 34 across, the zones down kept", "\n34\n",
       std::string(kPagePrompt) + kZonePrompt, 18.0f, 24.0f, 34, 3},
      {"unreadable answers and zone counts below 1 ask the same prompt again", "1x\n\n-1 2\nab\n 1-3\n 1 2\n",
       std::string(kPagePrompt) + kPagePrompt + kZonePrompt + kZonePrompt + kZonePrompt + kZonePrompt, 18.0f, 24.0f,
       1, 2},
  };
  // SCOPED_TRACE labels any failure with the case name, since all cases share one test.
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dialogue d(c.answers);
    PageState state;
    ask_page(d.terminal, state);
    EXPECT_EQ(d.out.str(), c.transcript);
    EXPECT_EQ(state.scrsize.scrw, c.scrw);
    EXPECT_EQ(state.scrsize.scrh, c.scrh);
    EXPECT_EQ(state.ionumb.nzonx, c.nzonx);
    EXPECT_EQ(state.ionumb.nzony, c.nzony);
  }
}

TEST(Startup, DefaultThatDoesNotFitShowsAsterisks) {
  // The width answer 100 and one zone across pass, and the remaining empty lines are left unread.
  Dialogue d("100.\n1\n\n\n");
  PageState state;
  ask_page(d.terminal, state);
  // 100 x 24 with 1 by 3 zones passes at once; ask again to see the default.
  Dialogue again("\n\n");
  ask_page(again.terminal, state);
  // rfind with position 0 only matches at the start, so this checks that the transcript begins
  // with the prompt whose default width does not fit its field.
  EXPECT_EQ(again.out.str().rfind("Enter Width, Height of Screen in cm (D=****,24.0) ", 0), 0u) << again.out.str();
}

// prompts1 and prompts2 count how often each colour prompt is printed; stored holds hcol1, bcol1,
// pcol1, hcol2, bcol2, pcol2 in that order.
struct ColourCase {
  const char* name;
  std::string answers;
  int prompts1, prompts2;
  std::array<std::int32_t, 6> stored;
};

// Per these cases, an index k is stored as 1100 + k (the default 2 becomes 1102), 0 keeps the
// current value, and an out-of-range or unreadable answer repeats that prompt without changing any
// of its three values.
TEST(Startup, ColourAnswers) {
  const ColourCase cases[] = {
      {"empty answers keep the defaults", "\n\n", 1, 1, {1102, 1103, 1105, 1104, 1105, 1107}},
      {"two-column fields, blanks ignored, 0 keeps", "1 3 7\n 6 0 1\n", 1, 1, {1101, 1103, 1107, 1106, 1105, 1101}},
      {"10 20 30 holds the index 10, outside 0 to 7: asked again", "10 20 30\n\n\n", 2, 1,
       {1102, 1103, 1105, 1104, 1105, 1107}},
      {"a negative index or a letter: asked again, nothing applied", "\n-1\nx\n 6\n", 1, 3,
       {1102, 1103, 1105, 1106, 1105, 1107}},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dialogue d(c.answers);
    Filcol colours;
    ask_colours(d.terminal, colours);
    std::string expected = kColourLines;
    for (int k = 0; k < c.prompts1; ++k) expected += kColourPrompt1;
    for (int k = 0; k < c.prompts2; ++k) expected += kColourPrompt2;
    EXPECT_EQ(d.out.str(), expected);
    EXPECT_EQ((std::array{colours.hcol1, colours.bcol1, colours.pcol1, colours.hcol2, colours.bcol2, colours.pcol2}),
              c.stored);
  }
}

// A missing file and a directory in its place behave alike: the not-found message is printed,
// exactly one line is consumed, and no data is returned.
TEST(Startup, MissingOrUnreadableDataFileWaitsForOneLine) {
  for (const bool directory_in_its_place : {false, true}) {
    SCOPED_TRACE(directory_in_its_place ? "a directory named FOR050.DAT" : "no FOR050.DAT");
    TempDir dir;
    if (directory_in_its_place) std::filesystem::create_directory(dir.path() / "FOR050.DAT");
    Dialogue d("anything at all\nnot read\n");
    EXPECT_FALSE(open_data_file(d.terminal, dir.path()).has_value());
    EXPECT_EQ(d.out.str(), "\n-->    FOR050.DAT not found, CR for exit ");
    // The second line is still unread, which shows the wait took only one line.
    EXPECT_EQ(d.terminal.read_line(), "not read");
  }
}

// With no input left, the wait for a line ends in OrderlyStop instead of returning.
TEST(Startup, EndOfInputDuringTheNotFoundWaitIsAnOrderlyStop) {
  TempDir dir;
  Dialogue d("");
  EXPECT_THROW(open_data_file(d.terminal, dir.path()), fieldio::OrderlyStop);
}

// Putting 'z' into the first channel line makes the file unreadable, and the stop message must
// give the file name, line and column, with nothing printed to the terminal.
TEST(Startup, MalformedDataFileIsAnOrderlyStopNamingTheFile) {
  TempDir dir;
  testing::DataFile file;
  file.channels[0].replace(3, 1, "z");
  dir.write("FOR050.DAT", file.text());
  Dialogue d("");
  try {
    open_data_file(d.terminal, dir.path());
    FAIL() << "no orderly stop";
  } catch (const fieldio::OrderlyStop& stop) {
    EXPECT_STREQ(stop.what(), "FOR050.DAT: line 2, column 1: unreadable field in the channel block");
  }
  EXPECT_EQ(d.out.str(), "");
}

struct AnchorRow {
  float xtit, ytit, xcapx, xcapy, xstat, ystat;
};

void expect_anchors(const ZoneAnchors& a, const AnchorRow& row) {
  // Half of the fourth decimal is 5e-5; the extra 1e-5 leaves room for float rounding.
  constexpr float tolerance = 6e-5f;  // the rows are written to 4 decimals
  EXPECT_NEAR(a.xtit, row.xtit, tolerance);
  EXPECT_NEAR(a.ytit, row.ytit, tolerance);
  EXPECT_NEAR(a.xcapx, row.xcapx, tolerance);
  EXPECT_NEAR(a.xcapy, row.xcapy, tolerance);
  EXPECT_NEAR(a.xstat, row.xstat, tolerance);
  EXPECT_NEAR(a.ystat, row.ystat, tolerance);
}

TEST(PageGeometry, DefaultPageAnchorsOfEveryZone) {
  PageState state;
  ASSERT_EQ(set_page_geometry(state.scrsize, state.ionumb), "");
  EXPECT_FLOAT_EQ(state.scrsize.xmarg, 1.8f);
  EXPECT_FLOAT_EQ(state.scrsize.ymarg, 1.6f);
  EXPECT_FLOAT_EQ(state.ionumb.chsize, 0.15f);
  const AnchorRow rows[] = {
      {1.8f, 22.56f, 5.85f, 15.84f, 6.0f, 22.185f},       {9.9f, 22.56f, 13.95f, 15.84f, 14.1f, 22.185f},
      {1.8f, 15.0933f, 5.85f, 8.3733f, 6.0f, 14.7183f},   {9.9f, 15.0933f, 13.95f, 8.3733f, 14.1f, 14.7183f},
      {1.8f, 7.6267f, 5.85f, 0.9067f, 6.0f, 7.2517f},     {9.9f, 7.6267f, 13.95f, 0.9067f, 14.1f, 7.2517f},
  };
  for (int ic = 0; ic < 6; ++ic) {
    SCOPED_TRACE(ic);
    expect_anchors(anchor_rule(state.scrsize, state.ionumb, ic), rows[ic]);
  }
  // anchors_of(ionumb) gives the same anchors as zone 0 of anchor_rule.
  const ZoneAnchors first = anchor_rule(state.scrsize, state.ionumb, 0);
  EXPECT_EQ(anchors_of(state.ionumb).xstat, first.xstat);
  EXPECT_EQ(anchors_of(state.ionumb).xcapy, first.xcapy);
}

// A single zone gets 2.0 cm margins and a 0.28 text size, exactly rather than approximately.
TEST(PageGeometry, OneZonePage) {
  PageState state;
  state.ionumb.nzonx = state.ionumb.nzony = 1;
  ASSERT_EQ(set_page_geometry(state.scrsize, state.ionumb), "");
  EXPECT_EQ(state.scrsize.xmarg, 2.0f);
  EXPECT_EQ(state.scrsize.ymarg, 2.0f);
  EXPECT_EQ(state.ionumb.chsize, 0.28f);
  expect_anchors(anchors_of(state.ionumb), {2.0f, 22.2f, 10.0f, 0.86f, 12.36f, 21.5f});
}

TEST(PageGeometry, OneAcrossTwoDownUsesTheMarginsOfSeveralZones) {
  PageState state;
  state.ionumb.nzonx = 1;
  state.ionumb.nzony = 2;
  ASSERT_EQ(set_page_geometry(state.scrsize, state.ionumb), "");
  EXPECT_FLOAT_EQ(state.scrsize.xmarg, 3.6f);
  EXPECT_FLOAT_EQ(state.scrsize.ymarg, 2.4f);
  // Two rows need three margins: 2.4 + (24 - 7.2) / 2 = 10.8, so the caption sits 9.72 cm below
  // the title.
  const float ys = 2.4f + (24.0f - 3.0f * 2.4f) / 2.0f;
  EXPECT_EQ(state.ionumb.xcapy, state.ionumb.ytit - 0.9f * ys);
  // one row more than columns: the statistics block moves left by one text size
  const float xs = 3.6f + (18.0f - 2.0f * 3.6f) / 1.0f;
  EXPECT_EQ(state.ionumb.xstat, 3.6f + xs - 3.6f - 13.0f * state.ionumb.chsize - 1.0f * state.ionumb.chsize);
}

}  // namespace
}  // namespace viewer
