/*
 * Report sends each line to the terminal stream and to the LogFile's buffer, or to just one of
 * them. The rule helpers build a blank followed by kReportWidth - 1 copies of one character and
 * route it by their argument.
 */
#include "report.hpp"

#include <string>

namespace zantor {
namespace {

std::string rule_of(char c) { return " " + std::string(kReportWidth - 1, c); }

void rule(Report& report, char c, bool to_log) {
  const std::string text = rule_of(c);
  if (to_log) {
    report.line(text);
  } else {
    report.terminal_line(text);
  }
}

}  // namespace

void Report::line(std::string_view text) {
  terminal_line(text);
  log_line(text);
}

void Report::terminal_line(std::string_view text) { terminal_ << text << '\n'; }

void Report::log_line(std::string_view text) { log_.write_line(text); }

void star(Report& report) { rule(report, '*', true); }

// n == 1 sends the rule to both destinations; any other n sends it to the terminal alone.
void point(Report& report, int n) { rule(report, '.', n == 1); }

void under(Report& report, int n) { rule(report, '_', n == 1); }

}  // namespace zantor
