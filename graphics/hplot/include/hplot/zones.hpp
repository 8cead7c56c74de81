#pragma once
// The division of the picture into zones: frames of equal size separated by
// XWIN/YWIN, inside the margins XMGL, XMGR, YMGL, YMGU. Zone 1 is top left;
// zones run left to right, then down.

#include "higz/primitives.hpp"
#include "hplot/parameters.hpp"

namespace hplot {

struct Zoning {
  int nx = 1;
  int ny = 1;
  int next = 1;             // zone of the next plot
  int current = 0;          // zone of the last plot, 0 before the first
  bool new_picture = true;  // the next plot starts a new picture

  int count() const { return nx * ny; }
};

// The frame of zone `zone` (1-based) in page cm.
higz::Rect zone_frame(const Parameters& parameters, const Zoning& zoning, int zone);

// The width (height) of one frame across (down) the picture.
float frame_width(const Parameters& parameters, int nx);
float frame_height(const Parameters& parameters, int ny);

}  // namespace hplot
