// libFuzzer target: any text as "FOR050.DAT". The reader must return a value
// or an error; when it reads, every histogram it offers is selected once and
// every value handed to a builder is touched, so that a read past the
// channels shows.
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "fieldio/orderly_stop.hpp"
#include "viewer/data_file.hpp"
#include "viewer/selection_loop.hpp"

namespace {

float touch(std::span<const float> values) {
  float sum = 0.0f;
  for (float v : values) sum += v;
  return sum;
}

class TouchingBuilders : public viewer::PlotBuilders {
 public:
  volatile float sink = 0.0f;
  void hist(std::span<const float> contents, std::int32_t, float, float, std::string_view, std::int32_t, std::int32_t,
            float, std::string_view label, float, float, float) override {
    sink = touch(contents) + static_cast<float>(label.size());
  }
  void contpl(std::span<const float> contents, float, std::int32_t, float, std::int32_t, float, std::int32_t, float,
              std::int32_t, std::string_view, std::int32_t, std::string_view, float, std::string_view) override {
    sink = touch(contents);
  }
  void legopl(std::span<const float> contents, float, std::int32_t, float, std::int32_t, float, std::int32_t, float,
              std::int32_t, std::string_view, std::int32_t, std::string_view, float, std::string_view) override {
    sink = touch(contents);
  }
};

void select_every_histogram(const viewer::HistogramData& data) {
  std::string answers;
  for (int n = 1; n <= data.ntot(); ++n) answers += std::to_string(n) + "\n\nC1\n";
  answers += "999\n";
  int fds[2];
  if (::pipe(fds) != 0) return;
  const bool written = ::write(fds[1], answers.data(), answers.size()) == static_cast<ssize_t>(answers.size());
  ::close(fds[1]);
  if (written) {
    std::ostringstream out;
    fieldio::Terminal terminal(fds[0], out);
    viewer::PageState page;
    TouchingBuilders builders;
    try {
      viewer::selection_loop(terminal, data, page, builders);
    } catch (const fieldio::OrderlyStop&) {
      // a style answer read as a number: the script runs out; that is no fault
    }
  }
  ::close(fds[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const viewer::DataFileResult result = viewer::read_data_file(text);
  if (const auto* data = std::get_if<viewer::HistogramData>(&result)) select_every_histogram(*data);
  return 0;
}
