/*
 * Writes the current local date and time as year/month/day and hours.minutes, and draws it in the
 * corner of the picture chosen by the DATE parameter.
 */
#include "hplot/date_text.hpp"

#include <cstdio>

#include "fieldio/float_math.hpp"

namespace hplot {
namespace {
constexpr double edge_distance = 0.5;  // cm from the picture edges
}

std::string date_text(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d   %02d.%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

void draw_date(higz::Device& device, const Parameters& p, const higz::ColourTable& colours) {
  int corner = fmath::to_int(p.date);
  // Corners 1 and 2 are at the top and 2 and 4 are on the right; any other code falls back to 1.
  if (corner < 1 || corner > 4) corner = 1;
  const bool right = corner == 2 || corner == 4;
  const bool top = corner <= 2;
  const double x = right ? p.xsiz - edge_distance : edge_distance;
  // At the top, the baseline is lowered by the text size so the text stays inside the edge
  // distance.
  const double y = top ? p.ysiz - (edge_distance + p.csiz) : edge_distance;
  const higz::TextStyle style{colours[1], p.csiz, 0,
                              right ? higz::HAlign::right : higz::HAlign::left,
                              higz::VAlign::baseline};
  device.text({x, y}, date_text(std::time(nullptr)), style);
}

}  // namespace hplot
