// Whole runs of molvexhist on the example FOR050.DAT: transcripts to the
// character, the files left behind, and hist.ps as ghostscript renders it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "plot_rig.hpp"
#include "program_run.hpp"
#include "rz_reader.hpp"

namespace viewer {
namespace {

using testing::GreyPage;
using testing::read_file;
using testing::render_pages;
using testing::run_program;
using testing::ScratchDirectory;

const std::filesystem::path kProgram = MOLVEXHIST;
const std::filesystem::path kExpected = PROGRAM_CASES_DIR;

// Records its arguments and keeps a copy of the page it was handed.
constexpr const char* kPrintg = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > printg.args\ncp hist.ps printed.ps\n";

// A scratch directory holding the example data file and ./printg.
struct Workplace {
  Workplace() {
    std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / "FOR050.DAT", dir.path() / "FOR050.DAT");
    std::ofstream(dir.path() / "printg") << kPrintg;
    ::chmod((dir.path() / "printg").c_str(), 0755);
  }
  std::filesystem::path operator/(const char* name) const { return dir.path() / name; }
  ScratchDirectory dir;
};

// Zone k (from 1) of the default 2 by 3 page of 18 by 24 cm, inside its frame.
bool ink_in_zone(const GreyPage& page, int k) {
  const double xmarg = 1.8, ymarg = 1.6, xs = 8.1, ys = 24.0 / 3.0 - 1.6 / 3.0, inset = 0.3;
  const int column = (k - 1) % 2, row = (k - 1) / 2;
  const double x0 = xmarg + column * xs, top = 24.0 - ymarg - row * ys;
  return page.ink_in(x0 + inset, top - (ys - ymarg) + inset, x0 + xs - xmarg - inset, top - inset);
}

void expect_zones(const std::filesystem::path& postscript, const std::vector<int>& drawn) {
  const std::vector<GreyPage> pages = render_pages(postscript);
  ASSERT_EQ(pages.size(), 1u) << postscript;
  for (int k = 1; k <= 6; ++k) {
    const bool expected = std::find(drawn.begin(), drawn.end(), k) != drawn.end();
    EXPECT_EQ(ink_in_zone(pages[0], k), expected) << postscript << " zone " << k;
  }
}

// Every style, both colour modes and scales, a print in zone 4, two RZ
// stores, a new page with the statistics switched off, and the end.
const char* const kSessionAnswers =
    "\n\n\n\n"
    "1\n\n\n\n"           // 1-D, linear, monochrome
    "2\nlog\nc\n\n"       // coloured, logarithmic
    "3\nlin\n\n\n"        // coloured, linear
    "4\nlog\nm\np1\n"     // monochrome, logarithmic; printed in zone 4: a new page
    "5\nlin\nc1\n15\n\n"  // two-dimensional from here on
    "6\n\nC2\n\n\n"
    "11\n\nCC\n\n"
    "12\n\ncs\nm\n\n"     // stored in metafile.rz
    "17\n\nl\n60\nM\nmine.rz\n"
    "18\n\nl1\n400  100\n\n"
    "21\n\nl2\n\n\n"
    "5\n\ns\n\n\n"
    "-1006\n\ns1\n\n\n"   // a new page, statistics off
    "1011\n\ns2\n\n\n"    // statistics on again
    "12\n\ns3\n\n\n"
    "17\n\ns4\n\n\n"
    "19\n\n\n\n"          // 1-D from the plot table
    "100\n";

TEST(Molvexhist, SessionThroughEveryStyle) {
  Workplace work;
  const testing::ProgramRun run = run_program(kProgram, work.dir.path(), kSessionAnswers, true);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, read_file(kExpected / "session.out"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(read_file(work / "printg.args"), "2\np1\nhist.ps\n");
  // Each RZ file holds the one histogram of its plot, under its zone's identifier.
  for (const auto& [file, id] : {std::pair{"metafile.rz", 40}, std::pair{"mine.rz", 50}}) {
    const std::vector<rzread::Histogram> stored = rzread::read_file((work / file).string());
    ASSERT_EQ(stored.size(), 1u) << file;
    EXPECT_EQ(stored[0].id, id) << file;
    EXPECT_TRUE(stored[0].two_d) << file;
    EXPECT_EQ(stored[0].nx, 20) << file;
    EXPECT_EQ(stored[0].entries, 400) << file;
  }
  expect_zones(work / "printed.ps", {1, 2, 3, 4});
  expect_zones(work / "hist.ps", {1, 2, 3, 4, 5});
  EXPECT_NE(read_file(work / "hist.ps").find("\n%%Title: hist.ps (Portrait A 4)\n"), std::string::npos);
}

TEST(Molvexhist, WithoutADisplayTheMetafileStillHoldsThePage) {
  Workplace work;
  const testing::ProgramRun run = run_program(kProgram, work.dir.path(), "\n\n\n\n1\n\n\n\n2\n\n\n\n100\n", false);
  EXPECT_EQ(run.status, 0);
  // The library's one warning line, in its own words, when the window opens.
  std::string out = run.out;
  const std::size_t warning = out.find(" *** WARNING");
  ASSERT_NE(warning, std::string::npos) << out;
  const std::size_t end = out.find('\n', warning);
  EXPECT_NE(out.substr(warning, end - warning).find("display"), std::string::npos);
  out.erase(warning, end + 1 - warning);
  EXPECT_EQ(out, read_file(kExpected / "no_display.out"));
  EXPECT_EQ(run.err, "");
  expect_zones(work / "hist.ps", {1, 2});
}

TEST(Molvexhist, OneZonePagesRestartHistPsAtEveryPlot) {
  Workplace work;
  const testing::ProgramRun run =
      run_program(kProgram, work.dir.path(), "\n 1 1\n\n\n1\n\n\n\n5\n\nl\n\n\n100\n", true);
  EXPECT_EQ(run.status, 0);
  const std::vector<GreyPage> pages = render_pages(work / "hist.ps");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].ink_in(3.0, 3.0, 15.0, 20.0));
}

TEST(Molvexhist, EndOfInputStopsTheRunWithHistPsComplete) {
  Workplace work;
  const testing::ProgramRun run = run_program(kProgram, work.dir.path(), "\n\n\n\n1\n\n\n\n2\n\n", true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("molvexhist: "), std::string::npos);
  EXPECT_NE(run.err.find("end of file"), std::string::npos);
  expect_zones(work / "hist.ps", {1});
}

TEST(Molvexhist, AMissingDataFileWaitsForALineAndEnds) {
  ScratchDirectory dir;
  const testing::ProgramRun run = run_program(kProgram, dir.path(), "\n\n\n\nanything\n", true);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("\n-->    FOR050.DAT not found, CR for exit ")) << run.out;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "hist.ps"));
}

}  // namespace
}  // namespace viewer
