#pragma once
// Small data files and scripted terminals for the viewer's tests.

#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fieldio/write.hpp"

namespace viewer::testing {

inline std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Values in 13-column fields, ten to a line; an empty list gives one blank line.
inline std::vector<std::string> ten_a_line(const std::vector<double>& values, bool exponent) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k % 10 == 0) lines.emplace_back();
    lines.back() += exponent ? fieldio::expo(values[k], 13, 5) : fieldio::fixed(values[k], 13, 3);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

inline std::string axis_line(int kind, int ichan, int icode, int nbin, double xlow, double binw) {
  return fieldio::integer(kind, 2) + fieldio::integer(ichan, 6) + fieldio::integer(icode, 4) +
         fieldio::integer(nbin, 4) + fieldio::expo(xlow, 13, 5) + fieldio::expo(0, 13, 5) +
         fieldio::expo(binw, 13, 5) + fieldio::expo(0, 13, 5);
}

struct PlotAxisFields {
  double xlow;
  int nbin;
  double binw;
  int icode;
};

inline std::string plot_line(int ichan, PlotAxisFields x, PlotAxisFields y) {
  auto axis = [](const PlotAxisFields& a) {
    return fieldio::expo(a.xlow, 13, 5) + fieldio::expo(0, 13, 5) + fieldio::integer(a.nbin, 4) +
           fieldio::expo(a.binw, 13, 5) + fieldio::integer(a.icode, 3);
  };
  return fieldio::integer(ichan, 6) + fieldio::integer(0, 2) + axis(x) + axis(y);
}

// A data file block by block; the default is a small valid file with one
// one-dimensional histogram (4 bins from channel 1) and one two-dimensional
// one (2 by 2 bins from channel 8), and one one-dimensional plot-table entry
// (1 bin from channel 22).
struct DataFile {
  std::vector<std::string> counts{fieldio::integer(3, 10) + fieldio::integer(25, 10) + fieldio::integer(1, 10) +
                                  fieldio::integer(1234, 10)};
  std::vector<std::string> channels = ten_a_line(
      {1, 2, 3, 4, 0.5, 0.5, 11,                             // 1-D: bins, two outside parts, total
       1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 5,             // 2-D 2x2: 3 rows of 3, then 5 trailing
       2, 0, 0, 2},                                 // plot table 1-D: one bin
      false);
  std::vector<std::string> moment1 = ten_a_line({25, 0, 0}, true);
  std::vector<std::string> moment2 = ten_a_line({72.5, 0, 0}, true);
  std::vector<std::string> positions = ten_a_line({1.5, 2.5, 3.5}, false);
  std::vector<std::string> labels{" BEG  QX1  QX2"};
  std::vector<std::string> triples = ten_a_line(std::vector<double>(9998 * 3, 0.0), false);
  std::vector<std::string> units{
      join_fields({0.01, 0.001, 0.01, 0.001, 1, 0.01, 0.01, 1, 1, 1, 1, 1}),
      "CM   MR   CM   MR   M    %    CM   NS   GEV  MR        ",
      "X    XP   Y    YP   L    DP   R    T    E    PHI  SX   SY  ",
      "R    XI   ETA  ZET ",
  };
  std::vector<std::string> axes{axis_line(1, 1, 1, 4, 0, 1), axis_line(2, 0, 1, 2, 0, 1),
                                axis_line(3, 8, 3, 2, 0, 1)};
  std::vector<std::string> plots{plot_line(22, {0, 1, 1, 6}, {0, 0, 0, 0})};

  static std::string join_fields(const std::vector<double>& values) {
    std::string line;
    for (double v : values) line += fieldio::expo(v, 13, 5);
    return line;
  }

  std::string text() const {
    std::string all;
    for (const auto* block : {&counts, &channels, &moment1, &moment2, &positions, &labels, &triples, &units, &axes,
                              &plots})
      all += join(*block);
    return all;
  }
};

inline std::string counts_line(int nent, int nchan, int nplot, int nrays) {
  return fieldio::integer(nent, 10) + fieldio::integer(nchan, 10) + fieldio::integer(nplot, 10) +
         fieldio::integer(nrays, 10);
}

// A pipe preloaded with the terminal's answers, its writing end closed.
class ScriptedInput {
 public:
  explicit ScriptedInput(const std::string& answers) {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe");
    if (::write(fds_[1], answers.data(), answers.size()) != static_cast<ssize_t>(answers.size()))
      throw std::runtime_error("write");
    ::close(fds_[1]);
  }
  ~ScriptedInput() { ::close(fds_[0]); }
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;
  int fd() const { return fds_[0]; }

 private:
  int fds_[2];
};

}  // namespace viewer::testing
