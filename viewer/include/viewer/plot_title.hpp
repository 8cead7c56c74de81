#pragma once
// The title of a plot: "Histogram", the number, the scale type, and by the
// label the position and the label itself. Each plot builder keeps its own.

#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

inline constexpr std::string_view kNoPositionLabel = "&&&&";  // number and scale only
inline constexpr std::string_view kNoLabel = "$$$$";          // also the position

class PlotTitle {
 public:
  // Rewrites the title for a plot and returns the part that shows.
  std::string_view set(std::int32_t number, std::string_view scale, float position, std::string_view label);

 private:
  std::string titel_ = "Histogram xxx (lin) at z=xxx.xxx m (AAAA)";
};

}  // namespace viewer
