/*
 * Runs read_data_file on text built by the DataFile fixture, which writes the count record,
 * channel, moment, position and label blocks, triples, unit table, axis table and plot table in
 * that order. The tests check that each block lands in its HistogramData field and that layout
 * corner cases are read as intended. These cases include empty tables, short fields, implied
 * decimals and carriage returns. Every truncated or malformed file must instead give a
 * DataFileError whose message starts with the file name and names the block and position.
 * print_totals is checked for its two summary lines.
 */
#include "viewer/data_file.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "fixture.hpp"

namespace viewer {
namespace {

using testing::DataFile;

// Returns the parsed data. On an error it records a failure with the message and returns a shared
// empty HistogramData, so the caller's field checks still run and fail instead of crashing.
const HistogramData& expect_read(const DataFileResult& result) {
  if (const auto* error = std::get_if<DataFileError>(&result)) ADD_FAILURE() << error->message;
  static const HistogramData empty;
  const auto* data = std::get_if<HistogramData>(&result);
  return data != nullptr ? *data : empty;
}

TEST(DataFile, ReadsEveryBlockIntoItsPlace) {
  const HistogramData data = expect_read(read_data_file(DataFile().text()));
  EXPECT_EQ(data.bloc6.nent, 3);
  EXPECT_EQ(data.bloc6.nchan, 25);
  EXPECT_EQ(data.bloc18.nplot, 1);
  // In the default file, nent is 3, but only the kind 1 and kind 2 entries are offered: nsel is 2
  // and ilist is {1, 2}. ntot is 3 because it is those two plus the single plot entry.
  EXPECT_EQ(data.nrays, 1234);
  ASSERT_EQ(data.bloc8.channels.size(), 25u);
  EXPECT_EQ(data.bloc8.channels[3], 4.0f);
  // The fixture's channel values make index 3 the fourth 1-D bin, index 6 the 1-D total and index
  // 20 the 2-D block's trailing 5.
  EXPECT_EQ(data.bloc8.channels[6], 11.0f);
  EXPECT_EQ(data.bloc8.channels[20], 5.0f);
  EXPECT_EQ(data.bloc12.moment1[0], 25.0f);
  EXPECT_EQ(data.bloc12.moment2[0], 72.5f);
  EXPECT_EQ(data.zpos[2], 3.5f);
  EXPECT_EQ(data.hlab[0], "BEG ");
  EXPECT_EQ(data.hlab[2], "QX2 ");
  EXPECT_EQ(data.bloc2.fac[1], 0.001f);
  EXPECT_EQ(data.bloc2.unit[0], "CM  ");
  EXPECT_EQ(data.bloc2.unit[11], "    ");
  EXPECT_EQ(data.bloc2.cname[9], "PHI ");
  EXPECT_EQ(data.bloc2.sname[2], "ETA ");
  EXPECT_EQ(data.bloc7.kind[2], 3);
  EXPECT_EQ(data.bloc7.ichan[2], 8);
  EXPECT_EQ(data.bloc7.icode[2], 3);
  EXPECT_EQ(data.bloc7.nbin[0], 4);
  EXPECT_EQ(data.bloc7.binw[0], 1.0f);
  EXPECT_EQ(data.bloc18.ichan[0], 22);
  EXPECT_EQ(data.bloc18.nbinx[0], 1);
  EXPECT_EQ(data.bloc18.icodx[0], 6);
  EXPECT_EQ(data.bloc18.icody[0], 0);
  EXPECT_EQ(data.bloc6.nsel, 2);
  EXPECT_EQ(data.ilist[0], 1);
  EXPECT_EQ(data.ilist[1], 2);
  EXPECT_EQ(data.ntot(), 3);
}

// Each plot-table field gets a distinct value, so a field read from a neighbouring column shows up
// as a wrong number.
TEST(DataFile, PlotTableFieldsStandInTheirOwnColumns) {
  DataFile file;
  file.plots = {testing::plot_line(8, {-1.5, 2, 0.25, 2}, {3.5, 7, 0.5, 4})};
  const HistogramData data = expect_read(read_data_file(file.text()));
  const Bloc18& p = data.bloc18;
  EXPECT_EQ(p.ichan[0], 8);
  EXPECT_EQ(p.xlowx[0], -1.5f);
  EXPECT_EQ(p.nbinx[0], 2);
  EXPECT_EQ(p.binwx[0], 0.25f);
  EXPECT_EQ(p.icodx[0], 2);
  EXPECT_EQ(p.xlowy[0], 3.5f);
  EXPECT_EQ(p.nbiny[0], 7);
  EXPECT_EQ(p.binwy[0], 0.5f);
  EXPECT_EQ(p.icody[0], 4);
}

// Each case edits a fresh default fixture in place and then checks the parsed result.
struct ReadCase {
  const char* name;
  std::function<void(DataFile&)> change;
  std::function<void(const HistogramData&)> check;
};

TEST(DataFile, LayoutEdgeCases) {
  const ReadCase cases[] = {
      {"no axis entries: blocks 3 to 6 and the axis table are one skipped line each",
       [](DataFile& f) {
         f.counts = {testing::counts_line(0, 25, 1, 7)};
         f.moment1 = f.moment2 = f.positions = f.labels = f.axes = {"whatever stands here"};
       },
       [](const HistogramData& d) {
         EXPECT_EQ(d.bloc6.nsel, 0);
         // With no axis entries, nothing is selected, and the only histogram left is the one plot
         // entry.
         EXPECT_EQ(d.ntot(), 1);
         EXPECT_EQ(d.bloc2.cname[0], "X   ");
       }},
      {"no plot entries, with the skipped line",
       [](DataFile& f) {
         f.counts = {testing::counts_line(3, 25, 0, 7)};
         f.plots = {"skipped"};
       },
       [](const HistogramData& d) { EXPECT_EQ(d.ntot(), 2); }},
      {"no plot entries, the line missing at the end of the file",
       [](DataFile& f) {
         // Clearing the plot block removes the file's final line, so the reader must accept end of
         // file where an empty plot table would have its one line.
         f.counts = {testing::counts_line(3, 25, 0, 7)};
         f.plots.clear();
       },
       [](const HistogramData& d) { EXPECT_EQ(d.ntot(), 2); }},
      {"10 channels take exactly one line",
       [](DataFile& f) {
         f.counts = {testing::counts_line(3, 10, 1, 7)};
         f.channels = testing::ten_a_line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false);
       },
       [](const HistogramData& d) { EXPECT_EQ(d.bloc8.channels[9], 10.0f); }},
      {"11 channels take two lines",
       [](DataFile& f) {
         f.counts = {testing::counts_line(3, 11, 1, 7)};
         f.channels = testing::ten_a_line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false);
       },
       [](const HistogramData& d) {
         ASSERT_EQ(d.bloc8.channels.size(), 11u);
         EXPECT_EQ(d.bloc8.channels[10], 11.0f);
       }},
      {"a short label line gives blank labels",
       [](DataFile& f) { f.labels = {" AB"}; },
       [](const HistogramData& d) {
         EXPECT_EQ(d.hlab[0], "AB  ");
         EXPECT_EQ(d.hlab[1], "    ");
         EXPECT_EQ(d.hlab[2], "    ");
       }},
      {"values without a point take 5 implied decimals in exp fields, 3 in fixed ones",
       [](DataFile& f) {
         // Each value field is 13 columns wide. An integer without a point takes implied decimals:
         // 12345 reads as 12.345 in a fixed field and as 0.12345 in an exponent field, and -25
         // reads as -0.025.
         f.channels[0].replace(0, 13, "        12345");
         f.moment1[0].replace(0, 13, "        12345");
         f.positions[0].replace(0, 13, "          -25");
       },
       [](const HistogramData& d) {
         EXPECT_EQ(d.bloc8.channels[0], 12.345f);
         EXPECT_EQ(d.bloc12.moment1[0], 0.12345f);
         EXPECT_EQ(d.zpos[0], -0.025f);
       }},
      {"short and missing fields read 0, what follows the last field is ignored",
       [](DataFile& f) {
         // The unit line keeps only its first field, so the factors of slots 2 to 12 come from
         // missing fields and read as 0.
         f.units[0] = "  0.10000E+00";
         f.axes[0] = testing::axis_line(1, 1, 1, 4, 0, 1) + "trailing words";
       },
       [](const HistogramData& d) {
         EXPECT_EQ(d.bloc2.fac[0], 0.1f);
         EXPECT_EQ(d.bloc2.fac[11], 0.0f);
         EXPECT_EQ(d.bloc7.binw[0], 1.0f);
       }},
      {"kind 5 is offered like kind 1",
       [](DataFile& f) { f.axes[0] = testing::axis_line(5, 1, 1, 4, 0, 1); },
       [](const HistogramData& d) {
         EXPECT_EQ(d.bloc6.nsel, 2);
         EXPECT_EQ(d.ilist[0], 1);
       }},
      {"a last entry of kind 2 is not offered; kind 3 never is",
       [](DataFile& f) {
         // Raising nent to 4 needs a fourth axis line plus a fourth value in each per-entry block
         // and in the label line. With entries of kind 1, 2, 3 and 2, only the first two are
         // offered.
         f.counts = {testing::counts_line(4, 25, 1, 7)};
         f.axes.push_back(testing::axis_line(2, 0, 1, 2, 0, 1));
         for (auto* block : {&f.moment1, &f.moment2, &f.positions}) block->at(0) += "  0.00000E+00";
         f.labels[0] += "  LST";
       },
       [](const HistogramData& d) {
         EXPECT_EQ(d.bloc6.nsel, 2);
         EXPECT_EQ(d.ntot(), 3);
         EXPECT_EQ(d.hlab[3], "LST ");
       }},
      {"a carriage return before the line end is no character of the line",
       [](DataFile& f) { f.counts[0] += "\r"; },
       [](const HistogramData& d) { EXPECT_EQ(d.nrays, 1234); }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataFile file;
    c.change(file);
    const DataFileResult result = read_data_file(file.text());
    if (const auto* error = std::get_if<DataFileError>(&result)) {
      ADD_FAILURE() << error->message;
      continue;
    }
    c.check(std::get<HistogramData>(result));
  }
}

struct FailureCase {
  const char* name;
  std::function<void(DataFile&)> change;
  std::vector<std::string> message_parts;
};

// Returns an edit that keeps the first keep lines of the chosen block and empties every block
// after it, which truncates the file at that point. The block list must follow the order
// DataFile::text joins the blocks in; otherwise the wrong blocks would be cleared.
std::function<void(DataFile&)> cut_after(std::vector<std::string> DataFile::*block, std::size_t keep) {
  return [block, keep](DataFile& f) {
    (f.*block).resize(keep);
    bool after = false;
    for (auto* b : {&f.counts, &f.channels, &f.moment1, &f.moment2, &f.positions, &f.labels, &f.triples, &f.units,
                    &f.axes, &f.plots}) {
      if (after) b->clear();
      if (b == &(f.*block)) after = true;
    }
  };
}

TEST(DataFile, MalformedFilesNameTheFileAndThePlace) {
  const FailureCase cases[] = {
      {"empty file", cut_after(&DataFile::counts, 0),
       {"FOR050.DAT", "end of file", "count record"}},
      {"truncated in the channel block", cut_after(&DataFile::channels, 2), {"end of file", "channel block"}},
      {"truncated before the first moments", cut_after(&DataFile::channels, 3), {"end of file", "first-moment block"}},
      {"truncated before the second moments", cut_after(&DataFile::moment1, 1), {"end of file", "second-moment block"}},
      {"truncated before the positions", cut_after(&DataFile::moment2, 1), {"end of file", "position block"}},
      {"truncated before the labels", cut_after(&DataFile::positions, 1), {"end of file", "label block"}},
      {"truncated in the triples", cut_after(&DataFile::triples, 2999), {"end of file", "triple block", "line 3008"}},
      {"truncated in the unit table", cut_after(&DataFile::units, 3), {"end of file", "unit table"}},
      {"truncated in the axis table", cut_after(&DataFile::axes, 2), {"end of file", "axis table"}},
      {"truncated in the plot table", cut_after(&DataFile::plots, 0), {"end of file", "plot table"}},
      {"a letter in a channel", [](DataFile& f) { f.channels[1].replace(13 + 5, 1, "x"); },
       {"FOR050.DAT", "line 3, column 14", "channel block"}},
      {"a letter in an integer field of the axis table",
       [](DataFile& f) { f.axes[1].replace(10, 1, "Q"); }, {"line 3014, column 9", "axis table"}},
      {"a letter in a triple", [](DataFile& f) { f.triples[2999].replace(40, 1, "?"); },
       {"line 3008, column 40", "triple block"}},
      {"a letter in a value the viewer does not use",
       [](DataFile& f) { f.plots[0].replace(70, 1, "#"); }, {"line 3016, column 68", "plot table"}},
      {"a letter in the count record", [](DataFile& f) { f.counts[0].replace(35, 1, "k"); },
       {"line 1, column 31", "count record"}},
      {"nent above 100", [](DataFile& f) { f.counts = {testing::counts_line(101, 25, 1, 0)}; },
       {"FOR050.DAT", "nent is 101", "between 0 and 100"}},
      {"nchan above 50000", [](DataFile& f) { f.counts = {testing::counts_line(3, 50001, 1, 0)}; },
       {"nchan is 50001", "between 0 and 50000"}},
      {"nplot above 20", [](DataFile& f) { f.counts = {testing::counts_line(3, 25, 21, 0)}; },
       {"nplot is 21", "between 0 and 20"}},
      {"a negative count", [](DataFile& f) { f.counts = {testing::counts_line(3, -1, 1, 0)}; },
       {"nchan is -1", "between 0 and 50000"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataFile file;
    c.change(file);
    const DataFileResult result = read_data_file(file.text());
    const auto* error = std::get_if<DataFileError>(&result);
    ASSERT_NE(error, nullptr);
    // Whatever the failure, the message must begin with the file name and a colon.
    EXPECT_EQ(error->message.rfind("FOR050.DAT: ", 0), 0u) << error->message;
    for (const std::string& part : c.message_parts)
      EXPECT_NE(error->message.find(part), std::string::npos) << error->message;
  }
}

// nsel 7 plus nplot 5 gives the 12 histograms. The ray count is printed in a seven-character
// field, so 10000000 no longer fits and shows as asterisks.
TEST(DataFile, TotalsLines) {
  HistogramData data;
  data.bloc6.nsel = 7;
  data.bloc18.nplot = 5;
  data.nrays = 20000;
  std::ostringstream out;
  print_totals(data, out);
  EXPECT_EQ(out.str(),
            "\nThere are 12 histograms stored on FOR050.DAT\n"
            "Following histograms refer to  20000 rays\n");
  data.nrays = 10000000;
  out.str("");
  print_totals(data, out);
  EXPECT_NE(out.str().find("refer to******* rays"), std::string::npos);
}

}  // namespace
}  // namespace viewer
