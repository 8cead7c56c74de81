// The rule lines and where they go.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "captured_report.hpp"

namespace zantor {
namespace {

// star always logs. point and under write to the terminal whatever the flag, and to the log only
// when it is 1, so 0 and 2 both leave the log empty.
TEST(RuleLines, TerminalAlwaysLogOnlyWhenAsked) {
  // Every rule is a space and 79 characters, then a newline.
  const std::string stars = " " + std::string(79, '*') + "\n";
  const std::string dots = " " + std::string(79, '.') + "\n";
  const std::string unders = " " + std::string(79, '_') + "\n";
  struct Case {
    const char* name;
    std::function<void(Report&)> write;
    std::string terminal, log;
  };
  const Case cases[] = {
      {"star", [](Report& r) { star(r); }, stars, stars},
      {"point 1", [](Report& r) { point(r, 1); }, dots, dots},
      {"point 0", [](Report& r) { point(r, 0); }, dots, ""},
      {"point 2", [](Report& r) { point(r, 2); }, dots, ""},
      {"under 1", [](Report& r) { under(r, 1); }, unders, unders},
      {"under 0", [](Report& r) { under(r, 0); }, unders, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps each log to the output of one call.
    zantor_test::CapturedReport captured;
    c.write(captured.report());
    EXPECT_EQ(captured.terminal(), c.terminal);
    EXPECT_EQ(captured.log(), c.log);
  }
}

}  // namespace
}  // namespace zantor
