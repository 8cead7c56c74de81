/*
 * Splits polygons whose corners carry values into pieces that each lie in one value band, and
 * fills every piece with that band's colour. ZBands holds the n-1 inner bounds that divide
 * zlo..zhi evenly, and of() maps a value to a band from 0 to n-1. clip_to_band runs two
 * Sutherland-Hodgman passes, one per bound, interpolating the positions of the new corners.
 */
#include "hplot/band_clip.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "hplot/shading.hpp"

namespace hplot {
namespace {

ValuedPoint between(const ValuedPoint& p, const ValuedPoint& q, float level) {
  // Called only for an edge whose ends lie on opposite sides of level, so their values differ and
  // the division is defined.
  const double t = (static_cast<double>(level) - p.value) / (static_cast<double>(q.value) - p.value);
  return {{p.at.x + (q.at.x - p.at.x) * t, p.at.y + (q.at.y - p.at.y) * t}, level};
}

// One Sutherland-Hodgman pass: keeps the side where sign * (value - level) >= 0.
std::vector<ValuedPoint> keep_side(const std::vector<ValuedPoint>& in, float level, float sign) {
  std::vector<ValuedPoint> out;
  out.reserve(in.size() + 2);
  for (std::size_t k = 0; k < in.size(); ++k) {
    const ValuedPoint& p = in[k];
    // The index wraps around, so the closing edge from the last corner back to the first is
    // clipped too.
    const ValuedPoint& q = in[(k + 1) % in.size()];
    const bool p_in = sign * (p.value - level) >= 0;
    const bool q_in = sign * (q.value - level) >= 0;
    if (p_in) out.push_back(p);
    if (p_in != q_in) out.push_back(between(p, q, level));
  }
  return out;
}

}  // namespace

ZBands::ZBands(float zlo, float zhi, int n) {
  const float d = (zhi - zlo) / static_cast<float>(n);
  // For zlo 0, zhi 10 and n 4, the bounds are 2.5, 5 and 7.5; n of 1 gives no bounds and a single
  // band.
  for (int k = 1; k < n; ++k)
    levels_.push_back(static_cast<float>(static_cast<double>(zlo) + k * static_cast<double>(d)));
}

ZBands level_bands(const CellGrid& grid) {
  return {grid.zlo, grid.zhi, static_cast<int>(kLevelColours.size())};
}

int ZBands::of(float v) const {
  // A value equal to a bound belongs to the band above it: with bounds 2.5, 5 and 7.5, the value 5
  // gives band 2.
  return static_cast<int>(std::upper_bound(levels_.begin(), levels_.end(), v) - levels_.begin());
}

std::vector<ValuedPoint> clip_to_band(const std::vector<ValuedPoint>& polygon, float lo, float hi) {
  // The first pass keeps value >= lo and the second keeps value <= hi.
  return keep_side(keep_side(polygon, lo, 1.0f), hi, -1.0f);
}

void fill_in_level_bands(const PaintContext& context, const ZBands& bands, const std::vector<ValuedPoint>& polygon) {
  // A face and its pieces have a few corners: they need no allocation.
  std::array<PagePoint, 8> few;
  // Used only when a piece has more than eight corners; it is reused and only ever grows across
  // pieces.
  std::vector<PagePoint> many;
  for_each_band_piece(polygon, bands, [&](const std::vector<ValuedPoint>& piece, int band) {
    std::span<PagePoint> points(few.data(), piece.size());
    if (piece.size() > few.size()) {
      many.resize(piece.size());
      points = many;
    }
    std::transform(piece.begin(), piece.end(), points.begin(), [](const ValuedPoint& p) { return p.at; });
    context.device.polygon(points, {context.colours[kLevelColours[band]], higz::Interior::solid, 0});
  });
}

}  // namespace hplot
