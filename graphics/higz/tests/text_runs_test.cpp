/*
 * Checks text_runs against a table of lettering strings, each paired with the runs it should split
 * into. A run is the text, its level (normal, superscript or subscript) and a boolean flag.
 */
#include "higz/text_runs.hpp"

#include <gtest/gtest.h>

namespace higz {
namespace {

TEST(TextRuns, EscapesOfTheLettering) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // The table sets out the rules. "^" opens a superscript and "!" closes it. "?" opens a
  // subscript, which runs to the end when no "!" follows. "[" switches to Greek letters until "]",
  // and the "!" after "]" is dropped. "&-" gives a "-" run with the flag set. "$" ends the text,
  // so "ab$cd" keeps only "ab". An empty string gives no runs at all.
  const Case cases[] = {
      {"Histogram  1 (lin)", {{"Histogram  1 (lin)", Level::normal, false}}},
      {"[b", {{"β", Level::normal, false}}},
      {"[x]! (cm)", {{"ξ (cm)", Level::normal, false}}},
      {"x^,! (mrad)", {{"x", Level::normal, false}, {",", Level::superscript, false},
                       {" (mrad)", Level::normal, false}}},
      {"10^-2!", {{"10", Level::normal, false}, {"-2", Level::superscript, false}}},
      {"e^+!e^-!", {{"e", Level::normal, false}, {"+", Level::superscript, false},
                    {"e", Level::normal, false}, {"-", Level::superscript, false}}},
      {"p^?T", {{"p", Level::normal, false}, {"T", Level::subscript, false}}},
      {"[DWq]", {{"ΔΩθ", Level::normal, false}}},
      {"a\"5#b", {{"a→b", Level::normal, false}}},
      {"x&-", {{"x", Level::normal, false}, {"-", Level::normal, true}}},
      {"ab$cd", {{"ab", Level::normal, false}}},
      {"", {}},
  };
  // Streaming the input into the message names the failing case.
  for (const Case& c : cases) EXPECT_EQ(text_runs(c.text), c.runs) << c.text;
}

}  // namespace
}  // namespace higz
