// The example data file: written by the generator, read by the reader, and
// every histogram it offers reaches a plot builder.
#include <gtest/gtest.h>

#include <sstream>

#include "example_data.hpp"
#include "fixture.hpp"
#include "viewer/data_file.hpp"
#include "viewer/plot_builders.hpp"
#include "viewer/selection_loop.hpp"

namespace viewer {
namespace {

// Counts one- and two-dimensional builder calls instead of drawing, and requires every 1-D
// histogram to arrive with a positive sum.
class CountingBuilders : public PlotBuilders {
 public:
  int one_dim = 0, two_dim = 0;
  void hist(std::span<const float>, std::int32_t, float, float, std::string_view, std::int32_t, std::int32_t, float,
            std::string_view, float, float, float sum) override {
    ++one_dim;
    EXPECT_GT(sum, 0.0f);
  }
  void contpl(std::span<const float>, float, std::int32_t, float, std::int32_t, float, std::int32_t, float,
              std::int32_t, std::string_view, std::int32_t, std::string_view, float, std::string_view) override {
    ++two_dim;
  }
  void legopl(std::span<const float>, float, std::int32_t, float, std::int32_t, float, std::int32_t, float,
              std::int32_t, std::string_view, std::int32_t, std::string_view, float, std::string_view) override {
    ++two_dim;
  }
};

// The committed example file must match a fresh generator run byte for byte.
TEST(ExampleFile, IsWhatTheGeneratorWrites) {
  const std::optional<std::string> committed = load_data_file(EXAMPLES_DIR "/FOR050.DAT");
  ASSERT_TRUE(committed.has_value());
  EXPECT_TRUE(*committed == example::make_example_data()) << "regenerate with build/viewer/make_for050";
}

TEST(ExampleFile, EveryHistogramReachesABuilder) {
  const DataFileResult result = read_data_file(example::make_example_data());
  ASSERT_TRUE(std::holds_alternative<HistogramData>(result)) << std::get<DataFileError>(result).message;
  const HistogramData& data = std::get<HistogramData>(result);
  EXPECT_EQ(data.ntot(), 21);
  EXPECT_EQ(data.nrays, 20000);

  std::string script;
  for (int n = 1; n <= data.ntot(); ++n) {
    // Numbers up to nsel pick axis entries through the one-based ilist, hence the -1. Later
    // numbers index the plot table, whose entries are two-dimensional when their y code is
    // nonzero.
    const int entry = n <= data.bloc6.nsel ? data.ilist[n - 1] - 1 : -1;
    const bool two_dim = entry >= 0 ? data.bloc7.kind[entry] == 2 : data.bloc18.icody[n - data.bloc6.nsel - 1] != 0;
    // Each number is followed by a blank line, and a two-dimensional one also by the style code
    // C1. The script ends with 99 after the last histogram.
    script += std::to_string(n) + "\n\n" + (two_dim ? "C1\n" : "");
  }
  testing::ScriptedInput input(script + "99\n");
  std::ostringstream out;
  fieldio::Terminal terminal(input.fd(), out);
  PageState page;
  CountingBuilders builders;
  selection_loop(terminal, data, page, builders);
  EXPECT_EQ(builders.one_dim, 14);
  EXPECT_EQ(builders.two_dim, 7);
  // The output must contain no "ignored" warning, so no histogram was refused.
  EXPECT_EQ(out.str().find("ignored"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace viewer
