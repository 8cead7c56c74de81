#pragma once
// One-dimensional plots: the colour-mode prompt, the histogram booked, filled
// and drawn into the current zone with its title, caption and statistics,
// then the end-of-plot dialogue.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "viewer/plot_session.hpp"
#include "viewer/plot_title.hpp"

namespace viewer {

inline constexpr std::int32_t kMaxBins = 1000;

// What the selection loop hands over for a one-dimensional histogram; lower
// edge, width, mean and rms in display units.
struct OneDimHistogram {
  std::span<const float> contents;  // nbin bin contents
  std::int32_t nbin;
  float xlo;
  float dx;
  std::string_view scltyp;
  std::int32_t icode;
  std::int32_t number;
  float position;
  std::string_view label;
  float xm;
  float xrms;
  float sum;
};

class Hist {
 public:
  explicit Hist(PlotSession& session) : session_(session) {}

  // Draws the histogram; one of more than kMaxBins bins, or none, is refused
  // with one line and nothing is drawn.
  void hist(const OneDimHistogram& h);

 private:
  void ask_colour_mode();
  void set_colours();
  void write_texts(const OneDimHistogram& h, std::string_view title);

  PlotSession& session_;
  std::array<float, kMaxBins> x_{};
  std::array<float, kMaxBins> y_{};
  PlotTitle titel_;
};

}  // namespace viewer
