#pragma once
// For the fuzz targets: every histogram a file offers is selected once, and
// every value handed to a builder is touched, so that a read past the
// channels shows under AddressSanitizer.

#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "fieldio/orderly_stop.hpp"
#include "viewer/selection_loop.hpp"

namespace viewer::fuzz {

inline float touch(std::span<const float> values) {
  float sum = 0.0f;
  for (float v : values) sum += v;
  return sum;
}

class TouchingBuilders : public PlotBuilders {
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

inline void select_every_histogram(const HistogramData& data) {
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
    PageState page;
    TouchingBuilders builders;
    try {
      selection_loop(terminal, data, page, builders);
    } catch (const fieldio::OrderlyStop&) {
      // a style answer read as a number: the script runs out; that is no fault
    }
  }
  ::close(fds[0]);
}

}  // namespace viewer::fuzz
