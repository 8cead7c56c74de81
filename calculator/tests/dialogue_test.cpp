// The dialogue around the passes: remembered defaults, the continue prompt,
// the control lines, the ends of a run and what they leave in the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_zantor.hpp"

namespace zantor_test {
namespace {

using Lines = std::vector<std::string>;

// An earlier run's log, written before a run to show whether that run leaves the file alone or
// replaces it.
const std::string kOldLog = std::string(5000, 'x') + "\nan older run's log\n";
const std::string kEndOfFile = "zantor: end of file on the terminal (standard input)\n";

// The log's control lines: its only one-character lines.
std::string control_lines(const Lines& log) {
  // Concatenates the one-character lines in log order, so seven passes give a seven-character
  // string.
  std::string controls;
  for (const std::string& line : log) {
    if (line.size() == 1) controls += line;
  }
  return controls;
}

// The log lines that begin with `prefix`.
Lines lines_starting(const Lines& log, const std::string& prefix) {
  Lines found;
  for (const std::string& line : log) {
    // rfind from position 0 can only match at the start, which makes this a prefix test.
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

Lines run_log(const std::string& input) {
  ScratchDir dir;
  const Transcript t = dir.run(input);
  // EXPECT rather than ASSERT, so the log is still returned and compared when the status is wrong.
  EXPECT_EQ(t.status, 0) << t.err;
  return lines_of(read_file(dir.log()));
}

TEST(ZantorDialogue, ControlLineEveryThirdPassFromTheFourth) {
  // Passes 3 and 6 end after the echo and count like the others.
  const std::string full = "\n\n\ny\n";
  const std::string short_pass = "\n\n-0.01\ny\n";
  const std::string restore = "\n\n0.01\ny\n";
  // Seven passes and a final q. Restore sets the length back to 0.01 m because the remembered
  // -0.01 would shorten every later pass. The expected string marks passes 4 and 7.
  const Lines log = run_log(full + full + short_pass + restore + full + short_pass + restore + "q\n");
  EXPECT_EQ(control_lines(log), "0001001");
}

TEST(ZantorDialogue, RememberedDefaults) {
  // Pass 1 sets prop2 = 0.5 with oxygen, pass 2 keeps it with a blank field,
  // pass 3 takes element 2 out with -1, pass 4 keeps it out with 0.
  const Lines log = run_log("\n\n,,,8.,0.5\ny\n\n\n\ny\n\n\n,,,,-1.\ny\n\n\n,,,,0.\nn\n");
  // The Z2 and Z3 echo lines carry this dotted prefix; exactly two equal Z2 lines mean that passes
  // 3 and 4 echo no second element.
  EXPECT_EQ(lines_starting(log, " ...................................................  Z"),
            Lines(2, " ...................................................  Z2 =  8.0,  prop2 = 0.5000"));
  // Only participating elements get an Atom line, so two Atom2 lines again mean passes 1 and 2.
  EXPECT_EQ(lines_starting(log, " Atom2").size(), 2u);
}

TEST(ZantorDialogue, LengthInMetresIsRememberedInMetres) {
  // Pass 2 leaves the length blank and must still print 250.0000 cm, the value that 2.5 m gave on
  // pass 1.
  const Lines log = run_log("\n\n2.5,,,,,,\ny\n\n\n\nn\n");
  EXPECT_EQ(lines_starting(log, " 100.00 % of length"),
            Lines(2, " 100.00 % of length =250.0000 cm covered by material with density =  8.960 g/cm3"));
}

TEST(ZantorDialogue, ImpliedDecimalAndCommas) {
  // "2.,20.,300." fills the three fields of the first answer; 29 without a
  // point reads 2.9, helium's row.
  const Lines log = run_log("2.,20.,300.\n\n,29\nn\n");
  EXPECT_EQ(lines_starting(log, " Entr. energy"),
            Lines{" Entr. energy =  335.5 MeV, Composition of material:  Z1 =  2.9,  prop1 = 1.0000"});
  EXPECT_EQ(lines_starting(log, " Atom"),
            Lines{" Atom1: int.prob = 1.000, RMS.ang = 126.0 mr, el.cs = 300.0 mb, ab.cs =  66.8 mb"});
}

TEST(ZantorDialogue, ContinueAnswerByItsFirstCharacter) {
  struct Case {
    const char* answer;
    bool goes_on;
  };
  // Only a first character of n or N stops. A leading space, any other letter and an empty line
  // all go on.
  const Case cases[] = {{"no", false}, {"No", false}, {"N", false}, {"Y", true},
                        {"y", true},   {"x", true},   {" n", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "'");
    // A second pass, if one starts, ends at once on the unreadable "q".
    ScratchDir dir;
    const Transcript t = dir.run("\n\n-0.01\n" + std::string(c.answer) + "\nq\n");
    EXPECT_EQ(t.status, 0);
    const std::string prompt = "Enter: mass (GeV/c2), siga (mb), sige (mb) ";
    std::size_t prompts = 0;
    // Counts the mass prompt's occurrences, resuming one character past each match.
    for (std::size_t at = t.out.find(prompt); at != std::string::npos; at = t.out.find(prompt, at + 1)) ++prompts;
    EXPECT_EQ(prompts, c.goes_on ? 2u : 1u);
  }
}

// A two-pass run ended by n gives the expected log and transcript. The same passes followed by y
// and the unreadable q must match them, exit 0 and print no error.
TEST(ZantorDialogue, UnreadableFirstAnswerEndsQuietlyKeepingThisRunsLines) {
  ScratchDir dir;
  write_file(dir.log(), kOldLog);
  const Transcript two_passes = dir.run("\n\n\ny\n\n\n\nn\n");
  const std::string expected_log = read_file(dir.log());

  write_file(dir.log(), kOldLog);
  const Transcript t = dir.run("\n\n\ny\n\n\n\ny\nq\n");
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.err, "");
  EXPECT_EQ(read_file(dir.log()), expected_log);
  // The only extra output is the next pass's header and mass prompt, after which q ends the run.
  EXPECT_EQ(t.out, two_passes.out + "  \nEnter: mass (GeV/c2), siga (mb), sige (mb) ");
}

TEST(ZantorDialogue, RunWithoutAPassLeavesTheLogUntouched) {
  // An unreadable first answer, whether the whole line or only a later field, ends the run before
  // any pass with status 0. Unreadable later answers, as in OrderlyStops, exit 1 instead.
  for (const char* input : {"q\n", "1.,x\n"}) {
    SCOPED_TRACE(input);
    ScratchDir dir;
    write_file(dir.log(), kOldLog);
    const Transcript t = dir.run(input);
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
    EXPECT_EQ(t.out, "  \nEnter: mass (GeV/c2), siga (mb), sige (mb) ");
    EXPECT_EQ(read_file(dir.log()), kOldLog);
  }
}

TEST(ZantorDialogue, MissingLogIsCreatedEmptyByARunWithoutAPass) {
  ScratchDir dir;
  // No log exists beforehand; a run with no pass must still create it, empty.
  dir.run("q\n");
  ASSERT_TRUE(std::filesystem::exists(dir.log()));
  EXPECT_EQ(std::filesystem::file_size(dir.log()), 0u);
}

TEST(ZantorDialogue, OrderlyStopsKeepTheLogConsistent) {
  struct Case {
    const char* name;
    const char* input;
    const char* err;
    int passes_logged;  // -1: the old log untouched
  };
  // Every case exits 1. Stops before the first continue prompt keep the old log; later stops leave
  // exactly the one finished pass in place of the old contents.
  const Case cases[] = {
      {"end of input at the first prompt", "", kEndOfFile.c_str(), -1},
      {"end of input at the second prompt", "\n", kEndOfFile.c_str(), -1},
      {"end of input at the third prompt", "\n\n", kEndOfFile.c_str(), -1},
      {"end of input at the continue prompt", "\n\n\n", kEndOfFile.c_str(), 1},
      {"end of input on the second pass", "\n\n\ny\n\n", kEndOfFile.c_str(), 1},
      {"unreadable second answer", "\nq\n",
       "zantor: unreadable answer \"q\" on the terminal (standard input)\n", -1},
      {"unreadable third answer on the second pass", "\n\n\ny\n\n\n1.,2.,x\n",
       "zantor: unreadable answer \"1.,2.,x\" on the terminal (standard input)\n", 1},
  };
  ScratchDir reference;
  // The reference log of a single default pass, made in its own directory.
  reference.run("\n\n\nn\n");
  const std::string one_pass = read_file(reference.log());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    write_file(dir.log(), kOldLog);
    const Transcript t = dir.run(c.input);
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.err, c.err);
    EXPECT_EQ(read_file(dir.log()), c.passes_logged < 0 ? kOldLog : one_pass);
  }
}

TEST(ZantorDialogue, RunKilledBetweenPassesLeavesItsPassesInTheLog) {
  ScratchDir reference;
  reference.run("\n\n\ny\n\n\n\nn\n");
  ScratchDir dir;
  write_file(dir.log(), kOldLog);
  // Killed at the continue prompt of pass 2, with nothing typed after it.
  const std::string out = dir.run_until_killed("\n\n\ny\n\n\n\n", " continue [Y/N] ? ", 2);
  ASSERT_TRUE(out.ends_with(" continue [Y/N] ? "));
  // The killed run's log must equal a finished two-pass run's log, so both passes are already in
  // the file when the second continue prompt appears.
  EXPECT_EQ(read_file(dir.log()), read_file(reference.log()));
}

TEST(ZantorDialogue, LogThatCannotBeOpenedOrWritten) {
  {
    ScratchDir dir;
    std::filesystem::create_directory(dir.log());
    const Transcript t = dir.run("\n\n\nn\n");
    EXPECT_EQ(t.status, 1);
    // Nothing reaches standard output: the open failure is reported before the first prompt.
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(t.err, "zantor: cannot open ZANTOR.LOG: Is a directory\n");
  }
  {
    ScratchDir dir;
    // Opening succeeds through the symlink, but writes to /dev/full fail with ENOSPC, which the
    // run reports with its own message.
    std::filesystem::create_symlink("/dev/full", dir.log());
    const Transcript t = dir.run("\n\n\nn\n");
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.err, "zantor: cannot write ZANTOR.LOG: No space left on device\n");
  }
}

}  // namespace
}  // namespace zantor_test
