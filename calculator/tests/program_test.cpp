// Whole-program tests: zantor runs in a fresh directory with scripted answers;
// the terminal transcript, the log and the exit status are compared line by line.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "run_zantor.hpp"

namespace zantor_test {
namespace {

using Lines = std::vector<std::string>;

// Rule lines are a space and 79 characters, 80 in all, like every report line that WorkedPasses
// checks.
const std::string kDots = " " + std::string(79, '.');
const std::string kStars = " " + std::string(79, '*');
const std::string kH1 = " ......................... Moliere angulardistribution .........................";
const std::string kH2 = " ........................... Energy lossdistribution ...........................";
const std::string kH3 = " ....................... Nuclear interactiondistribution .......................";

// Standard output before the first report: a line of two spaces, then the three prompts with no
// newlines, since the piped answers never appear on it.
const std::string kPrompts =
    "  \nEnter: mass (GeV/c2), siga (mb), sige (mb) Enter: p0 (GeV/c), rho (g/cm3), frac ( <=1 ) "
    "Enter: length (m), Z1, prop1, Z2, prop2, Z3, prop3 ";
const std::string kContinue = " continue [Y/N] ? ";
const std::string kEndOfFile = "zantor: end of file on the terminal (standard input)\n";

// The report of a pass with three empty answers, after its control line.
Lines default_report() {
  return {
      kDots,
      " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
      " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
      kDots,
      kH1,
      " 1/e sc.ang =  16.937 mr, 1/e disp = 0.0880 mm, t (rad.leng) =  0.692, B = 14.93",
      kDots,
      kH2,
      kStars,
      " Landau  <  Energy loss distribution  <  Gauss: divide into  5 smaller elements.",
      kStars,
      " *Landau*  prob. energy loss = 16.437, width =  4.328, average loss = 15.972 MeV",
      kDots,
      kH3,
      " Atom1: int.prob = 1.000, RMS.ang =  49.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
      " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
      kDots,
  };
}

std::string joined(const Lines& lines) {
  // Each line ends with a newline, the last one included.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The control line goes first and only to the log; the transcript holds the report alone.
Lines with_control(const std::string& control, const Lines& report) {
  Lines lines{control};
  lines.insert(lines.end(), report.begin(), report.end());
  return lines;
}

// a is taken by value, so the left operand is copied and stays unchanged.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A first pass's control line is 0.
const Lines kDefaultPassLog = with_control("0", default_report());

TEST(ZantorProgram, DefaultPassTranscriptAndLog) {
  ScratchDir dir;
  // Three blank answers take every default, and n declines a second pass.
  const Transcript t = dir.run("\n\n\nn\n");
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.err, "");
  // After n the run prints nothing past the continue prompt.
  EXPECT_EQ(t.out, kPrompts + joined(default_report()) + kContinue);
  EXPECT_EQ(lines_of(read_file(dir.log())), kDefaultPassLog);
}

// One scripted pass. input holds the three answers and the continue answer without its final
// newline, and log is the whole expected log, control line first. In these cases 0.1 m prints as
// 10.0000 cm, and p0 = 1.0 with mass 0.000511 gives 999.5 MeV. Mass -1 gives sqrt(1.206² + 1) + 1
// ≈ 2566.7 MeV, while p0 = -1 gives 433.0 MeV, since only p0² enters.
struct PassCase {
  // Names the case for SCOPED_TRACE and log_of_case. The two-element case prints both Landau
  // advice and region advice, Landau first, and only the electron case adds a radiative energy
  // loss line.
  const char* name;
  // Answers are comma-separated fields, and blank fields keep the remembered defaults, so ",0.001"
  // as the second answer changes only the density. Z2 left at 0 with prop2 = 1, or Z3 = 95, ends
  // the pass with an outside-the-table message, as do a non-positive mass, momentum or every
  // proportion.
  const char* input;
  // The printed interaction lengths fit 7.881 cm × 8.96 / density: 0.001 gives about 70614 cm,
  // shown as 706.1 m, and 0.0113 gives about 6249 cm, shown as 62.5 m. A negative length ends the
  // report after the echo, a negative density skips to the nuclear total, and a negative siga
  // overflows that total to asterisks.
  Lines log;
};

// Single passes from a fresh start; the log holds the control line and every report line.
const std::vector<PassCase> kPassCases = {
    {"two elements", "\n,1.0\n0.1,1.,2.,8.,1.\nn",
     {
         "0",
         kDots,
         " 100.00 % of length = 10.0000 cm covered by material with density =  1.000 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 =  1.0,  prop1 = 2.0000",
         " ...................................................  Z2 =  8.0,  prop2 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =  26.404 mr, 1/e disp = 1.3713 mm, t (rad.leng) =  0.574, B = 15.66",
         kDots,
         kH2,
         kStars,
         " Landau  <  Energy loss distribution  <  Gauss: divide into 26 smaller elements.",
         kStars,
         kStars,
         " Energy loss  >  10% of entrance kinetic energy, divide into  3 smaller regions.",
         kStars,
         " *Landau*  prob. energy loss =140.830, width = 26.289, average loss =126.953 MeV",
         kDots,
         kH3,
         " Atom1: int.prob = 0.463, RMS.ang = 200.0 mr, el.cs =   5.1 mb, ab.cs =  40.6 mb",
         " Atom2: int.prob = 0.537, RMS.ang =  79.2 mr, el.cs = 187.4 mb, ab.cs = 288.3 mb",
         " Total interaction length = 13.768 cm, .......... absorbtion probability = 0.819",
         kDots,
     }},
    {"electron", "0.000511\n1.0\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  999.5 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =  14.696 mr, 1/e disp = 0.0763 mm, t (rad.leng) =  0.692, B = 14.38",
         kDots,
         kH2,
         " *Landau*  prob. energy loss = 12.141, width =  2.696, average loss = 21.118 MeV",
         " Radiative energy loss =  497.3 MeV ............................................",
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang =  60.2 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
         kDots,
     }},
    {"density 0.001", "\n,0.001\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  0.001 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =   0.089 mr, 1/e disp = 0.0005 mm, t (rad.leng) =  0.000, B =  4.73",
         kDots,
         kH2,
         " *Landau*  prob. energy loss =  0.001, width =  0.000, average loss =  0.002 MeV",
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang =  49.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  706.1 m, ........... absorbtion probability = 0.507",
         kDots,
     }},
    {"density 0.0113", "\n,0.0113\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  0.011 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =   0.403 mr, 1/e disp = 0.0021 mm, t (rad.leng) =  0.001, B =  7.45",
         kDots,
         kH2,
         " *Landau*  prob. energy loss =  0.012, width =  0.005, average loss =  0.020 MeV",
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang =  49.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =   62.5 m, ........... absorbtion probability = 0.507",
         kDots,
     }},
    {"length 1e-7 m", "\n\n1.e-7\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  0.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         kStars,
         " Number of Rutherford scatters is only  2.17;  Moliere theory is not applicable.",
         kStars,
         " 1/e sc.ang =   0.000 mr, 1/e disp = 0.0000 mm, t (rad.leng) =  0.000, B =  1.00",
         kDots,
         kH2,
         " *Landau*  prob. energy loss =  0.000, width =  0.000, average loss =  0.000 MeV",
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang =  49.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
         kDots,
     }},
    {"negative siga", ",-1.\n\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =  16.937 mr, 1/e disp = 0.0880 mm, t (rad.leng) =  0.692, B = 14.93",
         kDots,
         kH2,
         kStars,
         " Landau  <  Energy loss distribution  <  Gauss: divide into  5 smaller elements.",
         kStars,
         " *Landau*  prob. energy loss = 16.437, width =  4.328, average loss = 15.972 MeV",
         kDots,
         kH3,
         " Total interaction length =******* m, ........... absorbtion probability = 0.000",
         kDots,
     }},
    {"negative length", "\n\n-0.01\nn",
     {
         "0",
         kDots,
         " 100.00 % of length = -1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
     }},
    {"negative density", "\n,-1.\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density = -1.000 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         " Total interaction length =******* m, ........... absorbtion probability = 0.000",
         kDots,
     }},
    {"Gauss regime at 0.3 GeV/c", "\n0.3\n0.002\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  0.2000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =   46.8 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang =  77.063 mr, 1/e disp = 0.0800 mm, t (rad.leng) =  0.138, B = 14.17",
         kDots,
         kH2,
         kStars,
         " Energy loss  >  10% of entrance kinetic energy, divide into  4 smaller regions.",
         kStars,
         " *Gauss*   prob. energy loss = 15.353, width =  0.880, average loss = 15.353 MeV",
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang = 200.6 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
         kDots,
     }},
    {"loss above kinetic energy, frac 1", "\n0.2\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =   21.1 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang = 405.735 mr, 1/e disp = 2.1073 mm, t (rad.leng) =  0.692, B = 16.14",
         kDots,
         kH2,
         kStars,
         " Energy loss >= kinetic energy,  divide into  7, better into 68 smaller regions.",
         kStars,
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang = 300.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
         kDots,
     }},
    {"loss above kinetic energy, frac 0.5", "\n0.2,,0.5\n\nn",
     {
         "0",
         kDots,
         "  50.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =   21.1 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         kH1,
         " 1/e sc.ang = 405.735 mr, 1/e disp = 2.1073 mm, t (rad.leng) =  0.692, B = 16.14",
         kDots,
         kH2,
         kStars,
         " Energy loss would be  141.8 MeV > entrance kinetic energy =   21.1 MeV.........",
         kStars,
         kDots,
         kH3,
         " Atom1: int.prob = 1.000, RMS.ang = 300.9 mr, el.cs = 736.4 mb, ab.cs = 755.9 mb",
         " Total interaction length =  7.881 cm, .......... absorbtion probability = 0.507",
         kDots,
     }},
    {"negative mass", "-1.\n\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy = 2566.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         " Mass = -1.0000 GeV/c2 is not positive: nothing computed on this pass.          ",
     }},
    {"negative momentum", "\n-1.\n\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  433.0 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         kDots,
         " p0 = -1.0000 GeV/c is not positive: nothing computed on this pass.             ",
     }},
    {"element 2 outside the table", "\n\n,,,,1.\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         " ...................................................  Z2 =  0.0,  prop2 = 1.0000",
         kDots,
         " Z2 = 0.0000 is outside the element table (1 to 92): nothing computed.          ",
     }},
    {"element 3 outside the table", "\n\n,,,,,95.,1.\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 = 1.0000",
         " ...................................................  Z3 = 95.0,  prop3 = 1.0000",
         kDots,
         " Z3 = 95.000 is outside the element table (1 to 92): nothing computed.          ",
     }},
    {"no participating element", "\n\n,,-1.\nn",
     {
         "0",
         kDots,
         " 100.00 % of length =  1.0000 cm covered by material with density =  8.960 g/cm3",
         " Entr. energy =  589.7 MeV, Composition of material:  Z1 = 29.0,  prop1 =-1.0000",
         kDots,
         " No element has a positive proportion: nothing computed on this pass.           ",
     }},
};

// Every case must exit 0 with an empty stderr, since bad values are reported inside the pass.
TEST(ZantorProgram, WorkedPasses) {
  for (const PassCase& c : kPassCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    // Inputs end at the continue answer, so the final newline is added here.
    const Transcript t = dir.run(c.input + std::string("\n"));
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
    const Lines log = lines_of(read_file(dir.log()));
    EXPECT_EQ(log, c.log);
    // The transcript is the log without its control line, framed by the prompts and the continue
    // prompt.
    const Lines report(c.log.begin() + 1, c.log.end());
    EXPECT_EQ(t.out, kPrompts + joined(report) + kContinue);
    // Every report line, messages included, is exactly 80 characters; the trailing spaces in the
    // message lines make up the width.
    for (const std::string& line : report) EXPECT_EQ(line.size(), 80u) << line;
  }
}

// Finds a case's expected log by name, first match first; a misspelt name throws instead of
// yielding an empty log.
const Lines& log_of_case(const std::string& name) {
  for (const PassCase& c : kPassCases) {
    if (name == c.name) return c.log;
  }
  throw std::logic_error("no case " + name);
}

TEST(ZantorProgram, EveryPassComputesAfresh) {
  // Passes without Moliere theory or nuclear section print zeros and
  // asterisks, whatever the pass before them printed.
  ScratchDir dir;
  // Pass 2 sets the length to 1e-7 m. Pass 3 sets siga to -1 and the length back to 0.01 m, so its
  // log matches the negative siga case at the default 1 cm.
  dir.run("\n\n\ny\n\n\n1.e-7\ny\n,-1.\n\n0.01\nn\n");
  EXPECT_EQ(lines_of(read_file(dir.log())),
            kDefaultPassLog + log_of_case("length 1e-7 m") + log_of_case("negative siga"));
}

}  // namespace
}  // namespace zantor_test
