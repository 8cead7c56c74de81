#pragma once
// The date and time a picture carries with option DATE: "YYYY/MM/DD   HH.MM"
// in the corner that parameter DATE names (1 top left, 2 top right, 3 bottom
// left, 4 bottom right), 0.5 cm from the picture edges, size CSIZ.

#include <ctime>
#include <string>

#include "higz/colours.hpp"
#include "higz/device.hpp"
#include "hplot/parameters.hpp"

namespace hplot {

std::string date_text(std::time_t when);
void draw_date(higz::Device& device, const Parameters& parameters,
               const higz::ColourTable& colours);

}  // namespace hplot
