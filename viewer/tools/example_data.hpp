#pragma once
// The example histogram data file: a beam of rays followed through three
// positions of a beam line, histogrammed as MOLVEX writes FOR050.DAT.

#include <string>

namespace viewer::example {

// The whole text of the example file; the same on every call.
std::string make_example_data();

}  // namespace viewer::example
