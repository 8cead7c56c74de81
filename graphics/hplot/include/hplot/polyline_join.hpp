#pragma once
// Joins lines that meet end to end (in exactly the same point) into longer
// ones, so that a picture made of many short pieces is drawn in few strokes
// and dash patterns run on along a line.

#include <vector>

#include "higz/primitives.hpp"

namespace hplot {

std::vector<std::vector<higz::Point>> join_polylines(std::vector<std::vector<higz::Point>> lines);

}  // namespace hplot
