#pragma once
// One calculation pass: kinematics, multiple scattering after Moliere, the
// energy-loss section, radiative loss and nuclear interactions, with its
// report on the terminal and in the log.

#include <cstdint>

#include "blnk.hpp"
#include "report.hpp"

namespace zantor {

// What carries over from pass to pass: the count behind the log's control line.
struct PassCounter {
  std::int32_t icount = 0;
};

void setup(Blnk& blnk, PassCounter& counter, Report& report);

}  // namespace zantor
