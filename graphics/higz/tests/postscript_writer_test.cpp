/*
 * Checks the PostScript writer's pieces one at a time: how append_decimal rounds and trims
 * numbers, how vertex puts points on a quarter-point grid tied to the page margin, and how the
 * title and creation-date comments are built and placed among the opening comments. Each test
 * writes into its own string or stream, so none depends on another. The header tests read the
 * local clock, and one of them changes the TZ variable and puts it back before it returns.
 */
#include "postscript_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <sstream>
#include <string>

namespace higz {
namespace {

TEST(PostscriptNumbers, AtMostTheGivenDecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // -0.004 rounds to zero and loses its sign, 3.999 rounds up to "4" with its zeros dropped, 0
  // decimals round 2.6 to "3", -1e12 comes out as "-1000000000" and NaN as "0".
  const Case cases[] = {
      {0, 2, "0"},          {12.5, 2, "12.5"},      {12.345, 2, "12.35"},  {-0.25, 2, "-0.25"},
      {-0.004, 2, "0"},     {0.05, 2, "0.05"},      {-0.05, 2, "-0.05"},   {3.999, 2, "4"},
      {841.89, 2, "841.89"}, {0.1234, 3, "0.123"},  {1.0006, 3, "1.001"},  {0.007, 3, "0.007"},
      {2.6, 0, "3"},        {-1e12, 2, "-1000000000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "0"},
  };
  for (const Case& c : cases) {
    // Starting from "x" shows that append_decimal adds to the string and does not replace it.
    std::string out = "x";
    append_decimal(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x") + c.text) << c.value << " with " << c.decimals;
  }
}

// Points are written on the quarter-point grid from (20, 28) pt: whole
// quarters as the general decimal writing would show them, on the page and
// far beyond it (where the table of page quarters ends).
TEST(PostscriptNumbers, PointsOnTheQuarterGridReadAsTheirDecimals) {
  const double page_height = 842;
  const double xs[] = {20, 20.1, 20.13, 297.88, 575.375, 1043.75, 1043.8, 1044, 5000.5, -3.3, -0.1, 1e7};
  for (double x : xs) {
    for (double y : {28.0, 420.99, 841.9, -7.6, 2000.2}) {
      std::ostringstream out;
      // An empty file name keeps the title out of the header; begin_page comes first so that
      // vertex draws on a page.
      PostscriptWriter ps(out, 595, page_height, "");
      ps.begin_page();
      ps.vertex(x, y, "l");
      ps.flush();
      // x is counted from 20 and y downward from page_height - 28 = 814, each rounded to a
      // quarter. Example: y = 420.99 gives 814 - 420.99 = 393.01, times 4 is 1572.04, which rounds
      // to 1572, so 393 and y = 421; x = 20.13 gives 20.25.
      const double on_x = 20 + std::round((x - 20) * 4) / 4;
      const double on_y = page_height - 28 - std::round((page_height - 28 - y) * 4) / 4;
      std::string expected;
      append_decimal(expected, on_x, 2);
      expected += ' ';
      append_decimal(expected, on_y, 2);
      expected += " l\n";
      const std::string text = out.str();
      // Only the tail is compared, because the header and page setup come before the vertex line.
      ASSERT_GE(text.size(), expected.size());
      EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << x << " " << y;
    }
  }
}

TEST(PostscriptHeader, TitleIsTheFileNameCutToItsLineAndCleaned) {
  struct Case {
    std::string name;
    std::string title;
  };
  // Names longer than 51 characters are cut to 51. Control bytes, tab, NUL, DEL and each byte
  // above ASCII become one '?' apiece, so no byte of the name can end the comment line.
  const std::string longest(51, 'n');  // "%%Title: " and 51 characters make 60
  const Case cases[] = {
      {"hist.ps", "%%Title: hist.ps (Portrait A 4)"},
      {"../plots/hist.ps", "%%Title: ../plots/hist.ps (Portrait A 4)"},
      {longest, "%%Title: " + longest + " (Portrait A 4)"},
      {longest + "xyz.ps", "%%Title: " + longest + " (Portrait A 4)"},
      {"a\nshowpage\r\fb.ps", "%%Title: a?showpage??b.ps (Portrait A 4)"},
      {std::string("tab\tnul") + '\0' + "del\x7f.ps", "%%Title: tab?nul?del?.ps (Portrait A 4)"},
      {"\xc3\xa9t\xc3\xa9.ps", "%%Title: ??t??.ps (Portrait A 4)"},
  };
  for (const Case& c : cases) EXPECT_EQ(title_comment(c.name), c.title) << c.name;
}

TEST(PostscriptHeader, CreationDateByTheLocalClock) {
  const char* zone = std::getenv("TZ");
  const std::string saved = zone ? zone : "";
  struct Case {
    const char* zone;
    std::time_t time;
    const char* line;
  };
  const Case cases[] = {
      {"UTC", 1797273480, "%%CreationDate: 2026/12/14   18.38"},
      {"CET-1", 1797273480, "%%CreationDate: 2026/12/14   19.38"},
      {"UTC", 1797206399, "%%CreationDate: 2026/12/13   23.59"},
      {"UTC", 0, "%%CreationDate: 1970/01/01   00.00"},
  };
  // tzset makes the local-time conversion see the new TZ. The same instant reads one hour later
  // under "CET-1" than under "UTC", and the time is shown to the minute.
  for (const Case& c : cases) {
    ::setenv("TZ", c.zone, 1);
    ::tzset();
    EXPECT_EQ(creation_date_comment(c.time), c.line) << c.zone << " " << c.time;
  }
  // TZ is put back, or removed if it was unset, so later tests see the original clock.
  if (zone) ::setenv("TZ", saved.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

TEST(PostscriptHeader, TitleAndDateAmongTheOpeningComments) {
  struct Case {
    std::string_view file_name;
    bool titled;
  };
  // An empty file name must give no %%Title line at all, while the other opening comments stay in
  // order.
  for (const Case& c : {Case{"hist.ps", true}, Case{"", false}}) {
    std::ostringstream out;
    // The clock may pass a minute boundary while the document is written, so the date may match
    // either the time before or the time after.
    const std::time_t before = std::time(nullptr);
    PostscriptWriter(out, 595.28, 841.89, c.file_name).end_document();
    const std::time_t after = std::time(nullptr);
    std::istringstream text(out.str());
    std::vector<std::string> lines;
    // Only the lines before %%EndComments are kept. The bounding box may sit anywhere among them,
    // since it is deferred to the end.
    for (std::string line; std::getline(text, line) && line != "%%EndComments";) lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    std::size_t k = 0;
    EXPECT_EQ(lines[k++], "%!PS-Adobe-3.0");
    if (c.titled) {
      EXPECT_EQ(lines[k++], "%%Title: hist.ps (Portrait A 4)");
    }
    EXPECT_EQ(lines[k++], "%%Creator: higz");
    const std::string date = lines[k++];
    EXPECT_TRUE(date == creation_date_comment(before) || date == creation_date_comment(after)) << date;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("%%Title"); }),
              c.titled ? 1 : 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "%%BoundingBox: (atend)"), lines.end());
  }
}

}  // namespace
}  // namespace higz
