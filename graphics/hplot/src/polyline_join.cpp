#include "hplot/polyline_join.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace hplot {
namespace {

struct PointKey {
  std::uint64_t x, y;
  auto operator<=>(const PointKey&) const = default;
};

PointKey key_of(const higz::Point& p) { return {std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)}; }

// Both ends of every line, sorted by point and then by line: the lines
// ending in one point lie together, in their order.
struct LineEnd {
  PointKey at;
  std::size_t line;
  auto operator<=>(const LineEnd&) const = default;
};

}  // namespace

std::vector<std::vector<higz::Point>> join_polylines(std::vector<std::vector<higz::Point>> lines) {
  std::vector<LineEnd> ends;
  ends.reserve(2 * lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ends.push_back({key_of(lines[k].front()), k});
    ends.push_back({key_of(lines[k].back()), k});
  }
  std::sort(ends.begin(), ends.end());
  std::vector<bool> used(lines.size(), false);
  auto unused_at = [&](const higz::Point& p) -> std::ptrdiff_t {
    const PointKey key = key_of(p);
    auto it = std::lower_bound(ends.begin(), ends.end(), LineEnd{key, 0});
    for (; it != ends.end() && it->at == key; ++it)
      if (!used[it->line]) return static_cast<std::ptrdiff_t>(it->line);
    return -1;
  };
  std::vector<std::vector<higz::Point>> joined;
  for (std::size_t start = 0; start < lines.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    std::vector<higz::Point> chain = std::move(lines[start]);
    // Grow at the end, then turn round and grow at the other end.
    for (int side = 0; side < 2; ++side) {
      for (std::ptrdiff_t k = unused_at(chain.back()); k >= 0; k = unused_at(chain.back())) {
        used[static_cast<std::size_t>(k)] = true;
        std::vector<higz::Point>& next = lines[static_cast<std::size_t>(k)];
        if (key_of(next.front()) != key_of(chain.back())) std::reverse(next.begin(), next.end());
        chain.insert(chain.end(), next.begin() + 1, next.end());
      }
      std::reverse(chain.begin(), chain.end());
    }
    joined.push_back(std::move(chain));
  }
  return joined;
}

}  // namespace hplot
