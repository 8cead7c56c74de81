#include "hplot/contour_trace.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "fieldio/float_math.hpp"

namespace hplot {
namespace {

struct Node {
  int a, b;
  float x, y, z;
  int cls;
};

// The crossing of level value c on the edge p-q, interpolated from the node
// that comes first in the grid so that both squares on an edge agree.
std::array<float, 2> crossing(const Node& p, const Node& q, float c) {
  const bool p_first = p.b < q.b || (p.b == q.b && p.a < q.a);
  const Node& s = p_first ? p : q;
  const Node& e = p_first ? q : p;
  const float t = std::clamp((c - s.z) / (e.z - s.z), 0.0f, 1.0f);
  return {s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t};
}

}  // namespace

int contour_level_count(int requested) { return requested >= 2 && requested <= 50 ? requested : 20; }

int contour_group(int level, int levels) { return 1 + 4 * level / levels; }

std::vector<ContourSegment> trace_contours(const CellGrid& grid, int levels) {
  std::vector<ContourSegment> out;
  const float range = grid.zhi - grid.zlo;
  auto node = [&](int a, int b) {
    const float z = grid.node_z(a, b);
    const int cls = fmath::to_int(std::floor(static_cast<float>(levels) * (z - grid.zlo) / range));
    return Node{a, b, grid.node_x(a), grid.node_y(b), z, cls};
  };
  for (int b = 0; b + 1 < grid.nodes_y(); ++b) {
    for (int a = 0; a + 1 < grid.nodes_x(); ++a) {
      // Corners counter-clockwise; edge e runs from corner e to corner e+1.
      const std::array<Node, 4> corner{node(a, b), node(a + 1, b), node(a + 1, b + 1), node(a, b + 1)};
      int lowest = corner[0].cls;
      int highest = corner[0].cls;
      for (const Node& n : corner) {
        lowest = std::min(lowest, n.cls);
        highest = std::max(highest, n.cls);
      }
      for (int k = std::max(lowest + 1, 1); k <= std::min(highest, levels - 1); ++k) {
        const float c = grid.zlo + static_cast<float>(k) * range / static_cast<float>(levels);
        std::array<bool, 4> high{};
        for (int e = 0; e < 4; ++e) high[e] = corner[e].cls >= k;
        std::array<std::array<float, 2>, 4> cut{};
        std::array<int, 4> cut_edges{};
        int cuts = 0;
        for (int e = 0; e < 4; ++e) {
          if (high[e] != high[(e + 1) % 4]) {
            cut[e] = crossing(corner[e], corner[(e + 1) % 4], c);
            cut_edges[cuts++] = e;
          }
        }
        if (cuts == 2) {
          const auto& p = cut[cut_edges[0]];
          const auto& q = cut[cut_edges[1]];
          out.push_back({k, p[0], p[1], q[0], q[1]});
        } else if (cuts == 4) {
          // A saddle: cut off each low corner between its two edges.
          for (int e = 0; e < 4; ++e) {
            if (high[e]) continue;
            const auto& p = cut[(e + 3) % 4];
            const auto& q = cut[e];
            out.push_back({k, p[0], p[1], q[0], q[1]});
          }
        }
      }
    }
  }
  return out;
}

}  // namespace hplot
