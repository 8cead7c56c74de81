/*
 * Splits the page between its margins into nx × ny equal frames with gaps between them, numbering
 * zones from 1 along rows starting at the top left.
 */
#include "hplot/zones.hpp"

namespace hplot {

float frame_width(const Parameters& p, int nx) {
  return (p.xsiz - p.xmgl - p.xmgr - static_cast<float>(nx - 1) * p.xwin) / static_cast<float>(nx);
}

float frame_height(const Parameters& p, int ny) {
  return (p.ysiz - p.ymgl - p.ymgu - static_cast<float>(ny - 1) * p.ywin) / static_cast<float>(ny);
}

higz::Rect zone_frame(const Parameters& p, const Zoning& zoning, int zone) {
  const float w = frame_width(p, zoning.nx);
  const float h = frame_height(p, zoning.ny);
  const int column = (zone - 1) % zoning.nx;
  // Rows count from the bottom, so with nx = 2 and ny = 3, zone 1 is row 2 (top) and zone 3 is row
  // 1 in column 0.
  const int row_from_bottom = zoning.ny - 1 - (zone - 1) / zoning.nx;
  const float x0 = p.xmgl + static_cast<float>(column) * (w + p.xwin);
  const float y0 = p.ymgl + static_cast<float>(row_from_bottom) * (h + p.ywin);
  return {x0, y0, x0 + w, y0 + h};
}

}  // namespace hplot
