/*
 * Drives graclose through a PlotRig whose scripted answers feed the terminal. It checks the
 * recorded graphics calls, the prompts written and the histogram number left in the page state. A
 * blank answer, or one with a leading blank, only deletes the histogram. An answer starting with m
 * or M asks for a file name and writes a metafile with hrput. A print answer closes the PostScript
 * page and runs ./printg on it. End of input at either prompt must throw OrderlyStop.
 */
#include "viewer/end_of_plot.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "fieldio/orderly_stop.hpp"
#include "plot_rig.hpp"

namespace viewer {
namespace {

using testing::PlotRig;

constexpr const char* kPrompt = " Enter p1, p2, p3, p4 for hardcopy m for metafile or CR ";
constexpr const char* kNamePrompt = " Enter file name (D = metafile.rz) : ";

// Reads a whole file into a string; a file that cannot be opened gives an empty string.
std::string file_text(const char* name) {
  std::ifstream in(name);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the script into the working directory and sets its mode, so graclose finds it as
// ./printg. The inner scope closes the stream before chmod runs.
void make_program(const char* name, const std::string& script, mode_t mode = 0755) {
  { std::ofstream(name) << script; }
  ::chmod(name, mode);
}

// Writes its argument count and arguments, one a line, to printg.args.
constexpr const char* kRecordingPrintg = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > printg.args\nexit 3\n";

// hrput receives file names as a quoted 30-character field, blank-padded.
std::string padded(std::string name) {
  name.resize(30, ' ');
  return "'" + name + "'";
}

// Only a leading m or M asks for a name. An empty name, or one starting with a blank, gives
// metafile.rz, and a longer name is cut to 30 characters. ihist goes from 20 to 30 in every case.
TEST(Graclose, ActsOnTheFirstCharacterOfTheAnswer) {
  struct Case {
    std::string answers;
    std::vector<std::string> calls;  // after igterm, before nextid
    std::string transcript;
  } cases[] = {
      {"\n", {"hdelet 20"}, kPrompt},
      {" p1\n", {"hdelet 20"}, kPrompt},
      {"m\n\n", {"hrput 0 " + padded("metafile.rz") + " 'N'", "hdelet 20"}, std::string(kPrompt) + kNamePrompt},
      {"Mxyz\n  my.rz\n", {"hrput 0 " + padded("metafile.rz") + " 'N'", "hdelet 20"},
       std::string(kPrompt) + kNamePrompt},
      {"m\nMy File.rz\n", {"hrput 0 " + padded("My File.rz") + " 'N'", "hdelet 20"},
       std::string(kPrompt) + kNamePrompt},
      {"m\n" + std::string(29, 'a') + "bcdef\n", {"hrput 0 '" + std::string(29, 'a') + "b' 'N'", "hdelet 20"},
       std::string(kPrompt) + kNamePrompt},
  };
  for (const Case& c : cases) {
    PlotRig rig(c.answers);
    rig.page.ionumb.ihist = 20;
    rig.end_of_plot.graclose();
    std::vector<std::string> expected{"igterm"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(rig.graphics.calls, expected) << c.answers;
    EXPECT_EQ(rig.out.str(), c.transcript) << c.answers;
    EXPECT_EQ(rig.page.ionumb.ihist, 30) << c.answers;
  }
}

// openps is called first with ihist 40, which opens nothing, then with 10, which opens hist.ps.
// The print answer then closes the page and calls printg with exactly two arguments. The first
// argument is the answer lower-cased, cut to six characters and stripped of trailing blanks, and
// shell characters reach printg unexpanded.
TEST(Graclose, APrintHandsTheClosedPageToPrintgAndStartsANewPage) {
  struct Case {
    std::string answer, first_argument;
  } cases[] = {{"P1", "p1"}, {"p3 with more", "p3 wit"}, {"9", "9"}, {"p1;rm x", "p1;rm"}, {"$(id)", "$(id)"}};
  for (const Case& c : cases) {
    PlotRig rig(c.answer + "\n");
    make_program("printg", kRecordingPrintg);
    rig.page.ionumb.ihist = 40;
    rig.pages.openps();  // not the first zone: nothing opened
    rig.page.ionumb.ihist = 10;
    rig.pages.openps();
    rig.page.ionumb.ihist = 40;
    rig.end_of_plot.graclose();
    EXPECT_EQ(file_text("printg.args"), "2\n" + c.first_argument + "\nhist.ps\n") << c.answer;
    EXPECT_EQ(rig.graphics.calls, (std::vector<std::string>{"igmeta 9 -111", "igterm", "igterm", "igmeta 999 0",
                                                            "hdelet 0"}))
        << c.answer;
    EXPECT_EQ(rig.page.ionumb.ihist, 10);
    EXPECT_EQ(rig.page.ionumb.psopen, 0);
    EXPECT_EQ(file_text("hist.ps"), "%!PS page\n");
    EXPECT_EQ(rig.errors.str(), "");
  }
}

// A program that cannot be started is reported on the error stream with its path. One that runs
// but fails or is killed is not reported. In all four cases the histogram is deleted and ihist
// goes back to 10.
TEST(Graclose, APrintProgramThatCannotRunLeavesTheDialogueGoingOn) {
  struct Case {
    const char* name;
    const char* script;  // nullptr: no program at all
    mode_t mode;
    bool reported;
  } cases[] = {
      {"missing", nullptr, 0, true},
      {"not executable", "#!/bin/sh\nexit 0\n", 0644, true},
      {"failing", "#!/bin/sh\nexit 7\n", 0755, false},
      {"killed", "#!/bin/sh\nkill -9 $$\n", 0755, false},
  };
  for (const Case& c : cases) {
    PlotRig rig("p1\n");
    if (c.script != nullptr) make_program("printg", c.script, c.mode);
    rig.page.ionumb.ihist = 40;
    rig.end_of_plot.graclose();
    EXPECT_EQ(rig.page.ionumb.ihist, 10) << c.name;
    EXPECT_EQ(rig.graphics.calls.back(), "hdelet 0") << c.name;
    EXPECT_EQ(rig.errors.str().empty(), !c.reported) << c.name << ": " << rig.errors.str();
    if (c.reported) {
      EXPECT_NE(rig.errors.str().find("./printg"), std::string::npos);
    }
  }
}

// Input can run out at the first prompt or, after m, at the file-name prompt.
TEST(Graclose, EndOfInputAtEitherPromptStopsTheRun) {
  for (const char* answers : {"", "m\n"}) {
    PlotRig rig(answers);
    EXPECT_THROW(rig.end_of_plot.graclose(), fieldio::OrderlyStop) << answers;
  }
}

}  // namespace
}  // namespace viewer
