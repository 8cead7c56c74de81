/*
 * Drives selection_loop with scripted answers and records every hand-over to the plot builders.
 * Recorder implements PlotBuilders and stores each call together with statis and ihist as they
 * stood at that moment. sample() builds a HistogramData with 11 offered numbers: 8 selected
 * entries followed by the 3 plot-table plots. LoopRun runs the whole loop inside its constructor.
 * Because 99 lies past the last number, it ends most scripts.
 */
#include "viewer/selection_loop.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace viewer {
namespace {

using testing::ScriptedInput;

// Every hand-over to a plot builder, with the switches as they stood.
struct Call {
  // A single record type serves both 1-D and 2-D calls. Fields that a builder does not pass keep
  // their zero or empty defaults.
  std::string builder;
  std::vector<float> contents;
  std::int32_t nx = 0, ny = 0, icodx = 0, icody = 0, idef = 0;
  float xlo = 0, dx = 0, ylo = 0, dy = 0, position = 0, xm = 0, xrms = 0, sum = 0;
  std::string scltyp, typ, label;
  std::int32_t statis = 0, ihist = 0;
};

class Recorder : public PlotBuilders {
 public:
  // Keeps a reference to the page instead of a copy, so each record sees the switches as the loop
  // left them. The page must outlive the Recorder.
  explicit Recorder(const PageState& page) : page_(page) {}
  std::vector<Call> calls;

  // For hist, nbin is stored in nx and icode in icodx, so 1-D and 2-D records can be compared
  // field by field.
  void hist(std::span<const float> contents, std::int32_t nbin, float xlo, float dx, std::string_view scltyp,
            std::int32_t icode, std::int32_t idef, float position, std::string_view label, float xm, float xrms,
            float sum) override {
    Call c = start("hist", contents);
    c.nx = nbin, c.xlo = xlo, c.dx = dx, c.scltyp = scltyp, c.icodx = icode, c.idef = idef;
    c.position = position, c.label = label, c.xm = xm, c.xrms = xrms, c.sum = sum;
    calls.push_back(c);
  }
  void contpl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx, float ylo,
              std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp, std::int32_t idef,
              std::string_view typ, float position, std::string_view label) override {
    two_dim("contpl", contents, xlo, nx, dx, icodx, ylo, ny, dy, icody, scltyp, idef, typ, position, label);
  }
  void legopl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx, float ylo,
              std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp, std::int32_t idef,
              std::string_view typ, float position, std::string_view label) override {
    two_dim("legopl", contents, xlo, nx, dx, icodx, ylo, ny, dy, icody, scltyp, idef, typ, position, label);
  }

 private:
  // Copies the contents, so the record does not depend on the span's storage after the call
  // returns.
  Call start(const char* builder, std::span<const float> contents) const {
    Call c;
    c.builder = builder;
    c.contents.assign(contents.begin(), contents.end());
    c.statis = page_.statis.statis;
    c.ihist = page_.ionumb.ihist;
    return c;
  }
  // Shared by contpl and legopl, so their records differ only in the builder name.
  void two_dim(const char* builder, std::span<const float> contents, float xlo, std::int32_t nx, float dx,
               std::int32_t icodx, float ylo, std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp,
               std::int32_t idef, std::string_view typ, float position, std::string_view label) {
    Call c = start(builder, contents);
    c.xlo = xlo, c.nx = nx, c.dx = dx, c.icodx = icodx, c.ylo = ylo, c.ny = ny, c.dy = dy, c.icody = icody;
    c.scltyp = scltyp, c.idef = idef, c.typ = typ, c.position = position, c.label = label;
    calls.push_back(c);
  }
  const PageState& page_;
};

// Appends one entry at index nent and then increments nent. m1 and m2 go to the moment tables.
void add_entry(HistogramData& d, int kind, int ichan, int icode, int nbin, float xlow, float binw, float zpos = 0,
               const char* label = "    ", float m1 = 0, float m2 = 0) {
  const int k = d.bloc6.nent++;
  d.bloc7.kind[k] = kind, d.bloc7.ichan[k] = ichan, d.bloc7.icode[k] = icode, d.bloc7.nbin[k] = nbin;
  d.bloc7.xlow[k] = xlow, d.bloc7.binw[k] = binw;
  d.zpos[k] = zpos, d.hlab[k] = label, d.bloc12.moment1[k] = m1, d.bloc12.moment2[k] = m2;
}

// Appends one plot-table row at index nplot. A 1-D plot leaves all y fields at 0.
void add_plot(HistogramData& d, int ichan, int icodx, int nbinx, float xlowx, float binwx, int icody = 0, int nbiny = 0,
              float xlowy = 0, float binwy = 0) {
  const int k = d.bloc18.nplot++;
  d.bloc18.ichan[k] = ichan, d.bloc18.icodx[k] = icodx, d.bloc18.nbinx[k] = nbinx, d.bloc18.xlowx[k] = xlowx;
  d.bloc18.binwx[k] = binwx, d.bloc18.icody[k] = icody, d.bloc18.nbiny[k] = nbiny, d.bloc18.xlowy[k] = xlowy;
  d.bloc18.binwy[k] = binwy;
}

// Histogram numbers: 1 one-dimensional; 2 two-dimensional (entries 2 and 3);
// 3 a code without meaning; 4 a unit factor of 0; 5 channels past the last
// one read; 6 an in-range sum of 0; 7 one filled bin with centre 0.5; 8 an x
// axis whose chain of x axes reaches the end of the table; 9 to 11 the plot
// table: one-dimensional, two-dimensional, and one whose bins sum to 0.
HistogramData sample() {
  HistogramData d;
  // The factors are indexed by coordinate code minus one. Code 11 hits the 0 that number 4 is
  // refused for, and code 6 hits 0.5, which is the y factor of number 2.
  d.bloc2.fac = {0.01f, 0.001f, 0.01f, 0.001f, 1, 0.5f, 2, 1, 1, 1, 0, 1};
  d.bloc8.channels = {
      1, 2, 3, 4, 0.5f, 0.5f, 11,                // 1-7: number 1
      1, 0, 9, 0, 2, 9, 9, 9, 9, 1, 1, 1, 1, 8,  // 8-21: 2 x 2 cells, row ends and extra row, 5 trailing
      0, 0, 0, 0, 1, 2, 3,                       // 22-28: number 6, in-range sum 0
      1, 3, 0, 0, 4,                             // 29-33: number 9
      0, 0, 0, 0, 0,                             // 34-38: number 11
      5, 0, 0, 0, 5,                             // 39-43: number 7
  };
  // nchan is set from the list itself, so the range checks see exactly the channels listed above.
  d.bloc6.nchan = static_cast<std::int32_t>(d.bloc8.channels.size());
  add_entry(d, 1, 1, 1, 4, 0.0f, 0.01f, 1.5f, "BEG ", 0.25f, 0.00725f);
  add_entry(d, 2, 0, 1, 2, 0.0f, 0.01f, 9.0f, "XAX ");
  add_entry(d, 3, 8, 6, 2, 1.0f, 0.5f, 3.5f, "QY  ");
  add_entry(d, 1, 1, 5, 4, 0.0f, 1.0f);
  add_entry(d, 1, 1, 11, 4, 0.0f, 1.0f);
  add_entry(d, 1, 40, 13, 4, 0.0f, 1.0f);
  add_entry(d, 1, 22, 13, 4, 0.0f, 1.0f, 0, "ZERO", 7.0f, 9.0f);
  add_entry(d, 5, 39, 13, 2, 0.0f, 1.0f, 0, "ONE ", 3.0f, 2.0f);
  add_entry(d, 2, 0, 13, 2, 0.0f, 1.0f);
  add_entry(d, 2, 0, 13, 2, 0.0f, 1.0f);
  // ilist maps histogram numbers 1 to nsel onto entry numbers. With nsel at 8, the ninth value is
  // not offered, and numbers 9 to 11 continue into the plot table.
  d.ilist = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  d.bloc6.nsel = 8;
  add_plot(d, 29, 13, 2, 0.0f, 1.0f);
  add_plot(d, 8, 21, 2, 0.0f, 0.01f, 23, 2, 4.0f, 2.0f);
  add_plot(d, 34, 13, 2, 0.0f, 1.0f);
  return d;
}

constexpr const char* kNumberLines =
    "Next entry: Add 1000 to toggle hist statistics on/off\n"
    "Enter Histogram_number [neg -> clear screen] (D =";
constexpr const char* kIgnored = ") Histogram ignored.\n";

// The constructor sets ihist to 30 and gives first_zone the distinct values 1 to 6 before the loop
// runs. This lets a new-page request show up as ihist 10, xtit 1 and ystat 6.
struct LoopRun {
  explicit LoopRun(const std::string& answers, HistogramData data = sample())
      : data(std::move(data)), input(answers), terminal(input.fd(), out), recorder(page) {
    page.ionumb.ihist = 30;
    page.first_zone = {1, 2, 3, 4, 5, 6};
    selection_loop(terminal, this->data, page, recorder);
  }
  HistogramData data;
  ScriptedInput input;
  std::ostringstream out;
  fieldio::Terminal terminal;
  PageState page;
  Recorder recorder;

  // idef of each recorded call is the histogram number that was drawn.
  std::vector<std::int32_t> numbers() const {
    std::vector<std::int32_t> n;
    for (const Call& c : recorder.calls) n.push_back(c.idef);
    return n;
  }
  // The search resumes one character after each hit, so overlapping occurrences are counted too.
  int count(const std::string& text) const {
    int n = 0;
    for (std::size_t at = out.str().find(text); at != std::string::npos; at = out.str().find(text, at + 1)) ++n;
    return n;
  }
};

TEST(SelectionLoop, TranscriptOfAOneAndATwoDimensionalRequest) {
  // The answers are: default number 1, default scale, default number 2, log, L, and then 99 to
  // end. The style title is padded to 40 characters, so "Lego Plot" (9 characters) is followed by
  // 31 blanks. The transcript stops after the "  3) " prompt because 99 ends the loop.
  LoopRun run("\n\n\nlog\nL\n99\n");
  EXPECT_EQ(run.out.str(),
            std::string(kNumberLines) + "  1) " + "Enter LIN or LOG for type of vertical scaling (D = lin) " +
                kNumberLines + "  2) " + "Enter LIN or LOG for type of vertical scaling (D = lin) " +
                "Enter C1, C2, CC, CS, L, L1, L2, S, S1, S2, S3, S4 (D = C1) " + "Selected: Lego Plot" +
                std::string(31, ' ') + "\n" + kNumberLines + "  3) ");
  ASSERT_EQ(run.recorder.calls.size(), 2u);
  EXPECT_EQ(run.recorder.calls[1].builder, "legopl");
  EXPECT_EQ(run.recorder.calls[1].typ, "L ");
  EXPECT_EQ(run.recorder.calls[1].scltyp, "log");
}

struct NumberCase {
  const char* name;
  std::string answers;
  std::vector<std::int32_t> drawn;
  std::int32_t statis;
  int number_prompts;
};

TEST(SelectionLoop, NumberRules) {
  // Traces: in the first case, the empty answer draws 1 and 0 takes the next default, 2. 1001
  // twice toggles statis off and then on again, so it ends at 1. 2000 toggles once and ends, so
  // statis is 0. In the unreadable case, "abc" and "1.5" each cost a prompt before the empty
  // answer draws 1, giving four prompts.
  const NumberCase cases[] = {
      {"empty and 0 take the default, which advances", "\n\n0\n\nC1\n12\n", {1, 2}, 1, 3},
      {"1000 ends the run (it is not above 1000)", "1000\n", {}, 1, 1},
      {"1001 draws number 1 with the statistics toggled", "1001\n\n1001\n\n99\n", {1, 1}, 1, 3},
      {"2000 toggles and ends", "2000\n", {}, 0, 1},
      {"ntot + 1 ends without the scale prompt", "12\n", {}, 1, 1},
      {"a negative number above the total ends", "-12\n", {}, 1, 1},
      {"an unreadable answer asks again with the same default", "abc\n1.5\n\n\n99\n", {1}, 1, 4},
      {"after the last number the default is 1 again", "11\n\n\n\n99\n", {11, 1}, 1, 3},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoopRun run(c.answers);
    EXPECT_EQ(run.numbers(), c.drawn);
    EXPECT_EQ(run.page.statis.statis, c.statis);
    EXPECT_EQ(run.count("Enter Histogram_number"), c.number_prompts);
    EXPECT_EQ(run.count("Next entry: Add 1000"), c.number_prompts);
    EXPECT_EQ(run.count("Enter LIN or LOG"), static_cast<int>(c.drawn.size()));
  }
}

TEST(SelectionLoop, AbcAsksAgainWithTheSameDefault) {
  // Number 1 is drawn first. The unreadable answer then repeats the prompt with default 2, so "
  // 2) " appears twice.
  LoopRun run("\n\nabc\n99\n");
  EXPECT_EQ(run.count(std::string(kNumberLines) + "  2) "), 2);
}

TEST(SelectionLoop, NegativeNumberStartsANewPageAndToggles) {
  // -1001 both requests a new page and toggles the statistics. The recorded call therefore sees
  // ihist 10 and statis 0, and the anchors come from first_zone.
  LoopRun run("-1001\n\n99\n");
  ASSERT_EQ(run.recorder.calls.size(), 1u);
  EXPECT_EQ(run.recorder.calls[0].idef, 1);
  EXPECT_EQ(run.recorder.calls[0].ihist, 10);
  EXPECT_EQ(run.recorder.calls[0].statis, 0);
  EXPECT_EQ(run.page.ionumb.xtit, 1.0f);
  EXPECT_EQ(run.page.ionumb.ystat, 6.0f);
}

TEST(SelectionLoop, NewPageRequestOutlivesARequestThatDrawsNothing) {
  // Each refused 1-D number still takes a scale answer. -3 is refused and the next empty answer
  // takes number 4, which is also refused. The default then moves to 5, yet ihist stays at the new
  // page's 10.
  LoopRun run("-3\n\n\n\n99\n");  // number 3 has a code without meaning; number 4 a zero factor
  EXPECT_TRUE(run.recorder.calls.empty());
  EXPECT_EQ(run.page.ionumb.ihist, 10);
  EXPECT_EQ(run.count(kNumberLines + std::string("  5) ")), 1);
}

struct ScaleCase {
  const char* answer;
  const char* scltyp;
};

TEST(SelectionLoop, ScaleAnswers) {
  // The answer matches log only when its first three characters spell log in any case. A leading
  // blank or a shorter answer falls back to lin.
  const ScaleCase cases[] = {{"log", "log"}, {"LOG", "log"}, {"logarithmic", "log"}, {"lo", "lin"},
                             {"xyz", "lin"}, {"", "lin"},     {" log", "lin"}};
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.answer);
    LoopRun run(std::string("1\n") + c.answer + "\n99\n");
    ASSERT_EQ(run.recorder.calls.size(), 1u);
    EXPECT_EQ(run.recorder.calls[0].scltyp, c.scltyp);
  }
  // An empty scale answer keeps the previous scale, which is why the prompt shows "(D = log)"
  // twice before LIN.
  LoopRun kept("1\nlog\n1\n\n1\nLIN\n1\n\n99\n");
  std::vector<std::string> scales;
  for (const Call& c : kept.recorder.calls) scales.push_back(c.scltyp);
  EXPECT_EQ(scales, (std::vector<std::string>{"log", "log", "lin", "lin"}));
  EXPECT_EQ(kept.count("(D = log) "), 2);
}

struct StyleCase {
  const char* name;
  std::vector<std::string> styles;  // one answer per request of number 2
  std::vector<std::string> drawn;   // builder and code of each drawing
  std::vector<std::string> echoes;  // style title after "Selected: ", trailing blanks cut
};

TEST(SelectionLoop, StyleAnswers) {
  // When no title is known, 40 NUL characters are echoed. The trailing-blank trim below is skipped
  // for that case.
  const std::string nul_title(40, '\0');
  const StyleCase cases[] = {
      {"lower and upper case give the same code", {"l1", "L1"}, {"legopl L1", "legopl L1"},
       {"Color Lego Plot (mode 1)", "Color Lego Plot (mode 1)"}},
      {"s is the surface plot", {"s"}, {"legopl S "}, {"Surface Plot"}},
      {"empty keeps the code", {"cs", ""}, {"contpl CS", "contpl CS"}, {"Scatter Plot", "Scatter Plot"}},
      {"an unknown code draws nothing, repeats the title and stays the default",
       {"c2", "xx", ""},
       {"contpl C2"},
       {"Contour Plot (color)", "Contour Plot (color)", "Contour Plot (color)"}},
      {"two blanks and a third character give a code of two blanks", {"  x"}, {}, {nul_title}},
      {"an unknown code before any known one echoes 40 NUL characters", {"q"}, {}, {nul_title}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answers;
    for (const std::string& style : c.styles) answers += "2\n\n" + style + "\n";
    LoopRun run(answers + "99\n");
    std::vector<std::string> drawn;
    for (const Call& call : run.recorder.calls) drawn.push_back(call.builder + " " + call.typ);
    EXPECT_EQ(drawn, c.drawn);
    std::vector<std::string> echoes;
    const std::string text = run.out.str();
    for (std::size_t at = text.find("Selected: "); at != std::string::npos; at = text.find("Selected: ", at + 1)) {
      // "Selected: " is 10 characters, so the title occupies the next 40 characters and a newline
      // must follow at offset 50.
      std::string title = text.substr(at + 10, 40);
      EXPECT_EQ(text[at + 50], '\n');
      if (title != nul_title) title.erase(title.find_last_not_of(' ') + 1);
      echoes.push_back(title);
    }
    EXPECT_EQ(echoes, c.echoes);
  }
  // An unknown code becomes the default, shown in upper case as XX. An empty answer then repeats
  // it and still draws nothing.
  LoopRun unknown("2\n\nxx\n2\n\n\n99\n");
  EXPECT_EQ(unknown.count("S3, S4 (D = XX) "), 1);
  EXPECT_TRUE(unknown.recorder.calls.empty());
}

// The expected values are the weighted bin-centre statistics. Centres 0.5 to 3.5 with weights 1 to
// 4 give sum 10 and mean 25/10 = 2.5. The variance is (1·4 + 2·1 + 3·0 + 4·1)/10 = 1, so the rms
// is 1. dx is the bin width divided by the factor of code 1.
TEST(SelectionLoop, OneDimensionalAxisEntryHandOver) {
  LoopRun run("1\n\n99\n");
  ASSERT_EQ(run.recorder.calls.size(), 1u);
  const Call& c = run.recorder.calls[0];
  EXPECT_EQ(c.builder, "hist");
  EXPECT_EQ(c.contents, (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(c.nx, 4);
  EXPECT_EQ(c.xlo, 0.0f);
  EXPECT_EQ(c.dx, 0.01f / 0.01f);
  EXPECT_EQ(c.icodx, 1);
  EXPECT_EQ(c.idef, 1);
  EXPECT_EQ(c.position, 1.5f);
  EXPECT_EQ(c.label, "BEG ");
  EXPECT_EQ(c.sum, 10.0f);
  EXPECT_FLOAT_EQ(c.xm, 2.5f);
  EXPECT_FLOAT_EQ(c.xrms, 1.0f);
}

TEST(SelectionLoop, OneDimensionalStatisticsEdgeCases) {
  struct Case {
    const char* name;
    int number;
    float sum, xm, xrms;
  };
  // Number 9 holds 1 and 3 at centres 0.5 and 1.5. That gives sum 4 and mean 5/4 = 1.25. The
  // variance is (0.5625 + 3·0.0625)/4 = 0.1875, and its square root is 0.4330127.
  const Case cases[] = {
      {"in-range sum 0: all three 0", 6, 0, 0, 0},
      {"one filled bin with centre 0.5: the bins' sum, rms 0, the moment mean", 7, 5, 0.6f, 0},
      {"plot table: the bins' statistics", 9, 4, 1.25f, 0.4330127f},
      {"plot table, bins summing to 0: all three 0", 11, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopRun run(std::to_string(c.number) + "\n\n99\n");
    ASSERT_EQ(run.recorder.calls.size(), 1u);
    EXPECT_EQ(run.recorder.calls[0].sum, c.sum);
    EXPECT_FLOAT_EQ(run.recorder.calls[0].xm, c.xm);
    EXPECT_FLOAT_EQ(run.recorder.calls[0].xrms, c.xrms);
  }
}

TEST(SelectionLoop, SingleFilledBinOfThePlotTableGivesNoStatistics) {
  HistogramData data = sample();
  // Pointing plot 3 at channel 39 gives a single filled bin in the plot table. Unlike number 7,
  // this yields no statistics at all.
  data.bloc18.ichan[2] = 39;  // number 11 now holds 5, 0
  LoopRun run("11\n\n99\n", data);
  ASSERT_EQ(run.recorder.calls.size(), 1u);
  EXPECT_EQ(run.recorder.calls[0].sum, 0.0f);
  EXPECT_EQ(run.recorder.calls[0].xm, 0.0f);
  EXPECT_EQ(run.recorder.calls[0].xrms, 0.0f);
}

TEST(SelectionLoop, TwoDimensionalAxisEntryUnderItsXAxisNumber) {
  LoopRun run("2\n\ncc\n99\n");
  ASSERT_EQ(run.recorder.calls.size(), 1u);
  const Call& c = run.recorder.calls[0];
  EXPECT_EQ(c.builder, "contpl");
  EXPECT_EQ(c.idef, 2);
  // Channels 8 to 21 give 14 values. ylo is the y axis low edge of 1 divided by its factor of 0.5,
  // which is 2, and dy is 0.5 / 0.5 = 1.
  ASSERT_EQ(c.contents.size(), 14u);
  EXPECT_EQ(c.contents.front(), 1.0f);
  EXPECT_EQ(c.contents.back(), 8.0f);
  EXPECT_EQ(c.xlo, 0.0f);
  EXPECT_EQ(c.nx, 2);
  EXPECT_EQ(c.dx, 1.0f);
  EXPECT_EQ(c.icodx, 1);
  EXPECT_EQ(c.ylo, 2.0f);
  EXPECT_EQ(c.ny, 2);
  EXPECT_EQ(c.dy, 1.0f);
  EXPECT_EQ(c.icody, 6);
  EXPECT_EQ(c.typ, "CC");
  EXPECT_EQ(c.position, 3.5f);  // the y-axis entry's position and label
  EXPECT_EQ(c.label, "QY  ");
}

TEST(SelectionLoop, PlotTableEntriesCarryNoPositionAndTheLabelOfAmpersands) {
  LoopRun run("9\n\n10\n\ns4\n99\n");
  ASSERT_EQ(run.recorder.calls.size(), 2u);
  const Call& one = run.recorder.calls[0];
  EXPECT_EQ(one.builder, "hist");
  EXPECT_EQ(one.contents, (std::vector<float>{1, 3}));
  EXPECT_EQ(one.position, 0.0f);
  EXPECT_EQ(one.label, "&&&&");
  const Call& two = run.recorder.calls[1];
  EXPECT_EQ(two.builder, "legopl");
  EXPECT_EQ(two.idef, 10);
  EXPECT_EQ(two.contents.size(), 14u);
  EXPECT_EQ(two.dx, 0.01f / 0.01f);
  EXPECT_EQ(two.icodx, 21);
  EXPECT_EQ(two.ylo, 2.0f);  // raw 4 over the seventh factor, 2
  EXPECT_EQ(two.dy, 1.0f);
  EXPECT_EQ(two.icody, 23);
  EXPECT_EQ(two.position, 0.0f);
  EXPECT_EQ(two.label, "&&&&");
}

// Each refusal prints a single line of its own, with no separate "Histogram ignored." line and no
// style prompt. The next number prompt follows at once.
TEST(SelectionLoop, RequestsRefusedWithOneLine) {
  struct Case {
    const char* name;
    std::string answers;
    std::string line;
  };
  const Case cases[] = {
      {"a code without meaning", "3\n\n",
       "The coordinate specification on the histogram card above has no meaning to Molvex. Histogram ignored.\n"},
      {"a unit factor of 0", "4\n\n", "The unit factor of this coordinate is 0 on FOR050.DAT. Histogram ignored.\n"},
      {"channels past those read", "5\n\n",
       "The channels of this histogram lie outside those stored on FOR050.DAT. Histogram ignored.\n"},
      {"x axes to the end of the table", "8\n\n",
       "The x axis of this histogram has no y axis on FOR050.DAT. Histogram ignored.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopRun run(c.answers + "99\n");
    EXPECT_TRUE(run.recorder.calls.empty());
    EXPECT_EQ(run.count(c.line), 1);
    EXPECT_EQ(run.count(kIgnored), 0);
    EXPECT_EQ(run.count("Enter C1"), 0);
    EXPECT_NE(run.out.str().find(c.line + kNumberLines), std::string::npos) << "next prompt follows the line";
  }
}

TEST(SelectionLoop, TwoDimensionalCodesAreCheckedXFirst) {
  HistogramData data = sample();
  // With both axis codes invalid, only one message appears, because checking stops at the x axis.
  data.bloc7.icode[1] = 7;  // x axis of number 2 without meaning
  data.bloc7.icode[2] = 9;  // and its y axis too
  LoopRun run("2\n\n99\n", data);
  EXPECT_EQ(run.count("has no meaning to Molvex"), 1);
  EXPECT_EQ(run.count(kNumberLines + std::string("  3) ")), 1);

  data = sample();
  data.bloc18.icody[1] = 16;
  LoopRun plot_y("10\n\n99\n", data);
  EXPECT_EQ(plot_y.count("has no meaning to Molvex"), 1);
  EXPECT_TRUE(plot_y.recorder.calls.empty());
}

TEST(SelectionLoop, ChannelsBeforeTheFirstOrOfANegativeBinCountAreRefused) {
  // Each change makes exactly one of numbers 1 and 2 fall outside the stored channels. A first
  // channel of 0 or a negative bin count refuses number 1, and 20 y bins refuse number 2. The
  // other number is still drawn.
  for (auto change : {+[](HistogramData& d) { d.bloc7.ichan[0] = 0; }, +[](HistogramData& d) { d.bloc7.nbin[0] = -2; },
                      +[](HistogramData& d) { d.bloc7.nbin[2] = 20; }}) {
    HistogramData data = sample();
    change(data);
    LoopRun run("1\n\n2\n\nC1\n99\n", data);
    EXPECT_EQ(run.count("lie outside those stored"), 1);
    EXPECT_EQ(run.recorder.calls.size(), 1u);
  }
}

TEST(SelectionLoop, NoHistogramOfferedEndsAtEveryAnswer) {
  // An empty HistogramData offers no numbers, so every answer ends the loop. The default is still
  // printed as " 1".
  for (const char* answers : {"\n", "0\n", "1\n", "-5\n", "abc\n0\n"}) {
    SCOPED_TRACE(answers);
    LoopRun run(answers, HistogramData());
    EXPECT_TRUE(run.recorder.calls.empty());
    EXPECT_EQ(run.count("Enter LIN"), 0);
    EXPECT_NE(run.out.str().find("(D =  1) "), std::string::npos);
  }
}

}  // namespace
}  // namespace viewer
