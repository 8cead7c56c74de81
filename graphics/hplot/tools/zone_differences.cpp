// Compares a rendering of an 18 x 24 cm page of 2 x 3 zones (A4 at 72 dpi,
// the picture centred at true size) with another one, zone by zone: the
// pixels where any channel differs by more than 48 of 255. The date corner
// (top right, 3.5 x 1 cm) is left out.
//
//   zone_differences reference.png ours.png [zones]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture_support.hpp"

namespace {

constexpr double points_per_cm = 72 / 2.54;
constexpr double page_width = 18, page_height = 24;
constexpr double zone_width = 9, zone_height = 8;
constexpr double tolerance = 48.5 / 255;

struct Area {
  double x0, y0, x1, y1;  // page cm
  bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};
constexpr Area date_corner{14.5, 23, 18, 24};

bool differs(const higz::Colour& a, const higz::Colour& b) {
  auto off = [](double u, double v) { return u - v > tolerance || v - u > tolerance; };
  return off(a.r, b.r) || off(a.g, b.g) || off(a.b, b.b);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zone_differences reference.png ours.png [zones]\n");
    return 2;
  }
  const auto reference = higz::testing::load_png(argv[1]);
  const auto ours = higz::testing::load_png(argv[2]);
  if (!reference || !ours || reference->width != ours->width || reference->height != ours->height) {
    std::fprintf(stderr, "zone_differences: two PNG pictures of one size are needed\n");
    return 2;
  }
  const int zones = argc > 3 ? std::atoi(argv[3]) : 6;
  const double left = (reference->width - page_width * points_per_cm) / 2;
  const double bottom = (reference->height + page_height * points_per_cm) / 2;
  int counts[6] = {};
  for (int row = 0; row < reference->height; ++row) {
    for (int column = 0; column < reference->width; ++column) {
      const double x = (column + 0.5 - left) / points_per_cm;
      const double y = (bottom - row - 0.5) / points_per_cm;
      if (!Area{0, 0, page_width, page_height}.contains(x, y) || date_corner.contains(x, y)) continue;
      if (!differs(reference->at(column, row), ours->at(column, row))) continue;
      const int zone = static_cast<int>((page_height - y) / zone_height) * 2 + static_cast<int>(x / zone_width);
      ++counts[zone];
    }
  }
  for (int zone = 0; zone < zones && zone < 6; ++zone) std::printf("%s%d", zone ? " " : "", counts[zone]);
  std::printf("\n");
}
