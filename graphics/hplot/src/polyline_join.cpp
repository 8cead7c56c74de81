#include "hplot/polyline_join.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace hplot {
namespace {

struct PointKey {
  std::uint64_t x, y;
  bool operator==(const PointKey&) const = default;
};

struct PointKeyHash {
  std::size_t operator()(const PointKey& k) const { return std::hash<std::uint64_t>()(k.x * 0x9e3779b97f4a7c15ull ^ k.y); }
};

PointKey key_of(const higz::Point& p) { return {std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)}; }

}  // namespace

std::vector<std::vector<higz::Point>> join_polylines(std::vector<std::vector<higz::Point>> lines) {
  std::unordered_map<PointKey, std::vector<std::size_t>, PointKeyHash> ends;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ends[key_of(lines[k].front())].push_back(k);
    ends[key_of(lines[k].back())].push_back(k);
  }
  std::vector<bool> used(lines.size(), false);
  auto unused_at = [&](const higz::Point& p) -> std::ptrdiff_t {
    for (std::size_t k : ends[key_of(p)])
      if (!used[k]) return static_cast<std::ptrdiff_t>(k);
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
