#pragma once
// The three plot builders the selection loop hands a histogram to. Each
// builder asks its own questions, draws into the current zone, runs the
// end-of-plot dialogue and returns; none changes a value it is handed.
// Lower edges, widths, means and rms values are in display units.

#include <cstdint>
#include <span>
#include <string_view>

namespace viewer {

class PlotBuilders {
 public:
  virtual ~PlotBuilders() = default;

  // One-dimensional histogram: `contents` holds its `nbin` bin contents.
  // `scltyp` is "lin" or "log", `idef` the selected number, `label` 4 characters.
  virtual void hist(std::span<const float> contents, std::int32_t nbin, float xlo, float dx, std::string_view scltyp,
                    std::int32_t icode, std::int32_t idef, float position, std::string_view label, float xm,
                    float xrms, float sum) = 0;

  // Two-dimensional histograms: `contents` holds its (nx + 1) x (ny + 1) + 5
  // channels; `typ` is the 2-character style code.
  virtual void contpl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx,
                      float ylo, std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp,
                      std::int32_t idef, std::string_view typ, float position, std::string_view label) = 0;
  virtual void legopl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx,
                      float ylo, std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp,
                      std::int32_t idef, std::string_view typ, float position, std::string_view label) = 0;
};

}  // namespace viewer
