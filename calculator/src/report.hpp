#pragma once
// The report writer: every line of a pass goes first to the terminal, then
// the same line to the log; the rule lines of the report.

#include <ostream>
#include <string_view>

#include "log_file.hpp"

namespace zantor {

inline constexpr int kReportWidth = 80;

class Report {
 public:
  Report(std::ostream& terminal, LogFile& log) : terminal_(terminal), log_(log) {}

  // A report line: terminal, then log.
  void line(std::string_view text);
  // A line for the terminal alone.
  void terminal_line(std::string_view text);
  // A line for the log alone.
  void log_line(std::string_view text);

 private:
  std::ostream& terminal_;
  LogFile& log_;
};

// A blank and 79 asterisks, terminal then log.
void star(Report& report);
// A blank and 79 dots; to the log as well when n is 1.
void point(Report& report, int n);
// A blank and 79 underscores; to the log as well when n is 1.
void under(Report& report, int n);

}  // namespace zantor
