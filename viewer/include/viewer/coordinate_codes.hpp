#pragma once
// Coordinate codes: the unit factor that turns raw axis values into display
// units, and the axis caption.

#include <cstdint>
#include <ostream>
#include <string>

#include "viewer/data_blocks.hpp"

namespace viewer {

inline constexpr int kCaptionLength = 11;

// Returns iok: 1 with the code's unit factor stored in `factor`, or 0 for a
// code without meaning, after writing the warning line to `out` and leaving
// `factor` as it was.
std::int32_t hstun(const Bloc2& units, std::int32_t icode, float& factor, std::ostream& out);

// The 11-character caption of a code that has a meaning (11 blanks otherwise).
std::string xcap(const Bloc2& units, std::int32_t icode);

}  // namespace viewer
