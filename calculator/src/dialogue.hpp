#pragma once
// The calculator's dialogue: three prompts per pass with remembered defaults,
// the calculation pass, and the continue prompt.

#include "fieldio/terminal.hpp"
#include "log_file.hpp"

namespace zantor {

// Runs passes until the user stops or the first answer of a pass cannot be
// read; returns the exit status.
int run_dialogue(fieldio::Terminal& terminal, LogFile& log);

}  // namespace zantor
