/*
 * Joins polylines whose end points coincide exactly into longer chains. LineEnds indexes both end
 * points of every input line in an open-addressed hash table, and keeps for each point a linked
 * list of the lines ending there, in input order. join_polylines takes each line not yet used as a
 * seed. It extends the chain from its last point with the first unused line touching it, until
 * none is left, then reverses and grows the other end. The used flags put each input line into
 * exactly one output chain.
 */
#include "hplot/polyline_join.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace hplot {
namespace {

// Raw bit patterns make matching exact, so 0.0 and -0.0 count as different points.
struct PointKey {
  std::uint64_t x, y;
  bool operator==(const PointKey&) const = default;
};

PointKey key_of(const higz::Point& p) { return {std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)}; }

// Both ends of every line by point: for each point the lines ending there,
// in their order. Open addressing; each point's ends form a list.
class LineEnds {
 public:
  // The table size is a power of two of at least 16 and at least four times the line count, so at
  // most half the slots ever fill and probing always reaches an empty slot; for example 5 lines
  // give 20, rounded up to 32, mask 31.
  explicit LineEnds(const PolylineSet& lines)
      : mask_(std::bit_ceil(std::max<std::size_t>(16, 4 * lines.size())) - 1),
        keys_(mask_ + 1), first_(mask_ + 1, kNone), last_(mask_ + 1, kNone) {
    // Each line adds two entries; a line whose ends coincide is listed twice under the same point.
    line_.reserve(2 * lines.size());
    next_.reserve(2 * lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      add(key_of(lines[k].front()), k);
      add(key_of(lines[k].back()), k);
    }
  }

  // The first line ending in p for which `skip` is false, or -1.
  template <class Skip>
  std::ptrdiff_t first_at(const higz::Point& p, Skip&& skip) const {
    for (std::int32_t e = first_[slot(key_of(p))]; e != kNone; e = next_[static_cast<std::size_t>(e)]) {
      const std::size_t line = line_[static_cast<std::size_t>(e)];
      if (!skip(line)) return static_cast<std::ptrdiff_t>(line);
    }
    return -1;
  }

 private:
  static constexpr std::int32_t kNone = -1;

  // Linear probing stops at the slot holding this key or at the first empty slot, which then
  // serves for insertion, or makes first_at return -1 on lookup.
  std::size_t slot(const PointKey& key) const {
    std::size_t s = static_cast<std::size_t>((key.x * 0x9E3779B97F4A7C15u ^ key.y) * 0xBF58476D1CE4E5B9u >> 17) & mask_;
    while (first_[s] != kNone && !(keys_[s] == key)) s = (s + 1) & mask_;
    return s;
  }
  // The new entry is linked at the tail through last_, so each list keeps the input order of the
  // lines.
  void add(const PointKey& key, std::size_t line) {
    const std::size_t s = slot(key);
    const auto e = static_cast<std::int32_t>(line_.size());
    line_.push_back(line);
    next_.push_back(kNone);
    if (first_[s] == kNone) {
      keys_[s] = key;
      first_[s] = e;
    } else {
      next_[static_cast<std::size_t>(last_[s])] = e;
    }
    last_[s] = e;
  }

  std::size_t mask_;
  std::vector<PointKey> keys_;
  std::vector<std::int32_t> first_, last_;  // of each slot's list
  // line_ and next_ are indexed by entry: the line it belongs to and the following entry at the
  // same point.
  std::vector<std::size_t> line_;
  std::vector<std::int32_t> next_;
};

}  // namespace

PolylineSet join_polylines(const PolylineSet& lines) {
  const LineEnds ends(lines);
  std::vector<bool> used(lines.size(), false);
  auto is_used = [&](std::size_t line) { return used[line]; };
  PolylineSet joined;
  std::vector<higz::Point> chain;
  for (std::size_t start = 0; start < lines.size(); ++start) {
    if (used[start]) continue;
    // Marking the seed first keeps a closed line from being joined to itself.
    used[start] = true;
    chain.assign(lines[start].begin(), lines[start].end());
    // Grow at the end, then turn round and grow at the other end.
    for (int side = 0; side < 2; ++side) {
      // Each pass re-reads chain.back(), because appending a line moves the end.
      for (std::ptrdiff_t k = ends.first_at(chain.back(), is_used); k >= 0; k = ends.first_at(chain.back(), is_used)) {
        used[static_cast<std::size_t>(k)] = true;
        const std::span<const higz::Point> next = lines[static_cast<std::size_t>(k)];
        // A line starting at the chain end is appended without its first point; otherwise it ends
        // there and is appended reversed without its last point, so [Q, R, P] onto a chain ending
        // at P adds R then Q.
        if (key_of(next.front()) == key_of(chain.back())) {
          chain.insert(chain.end(), next.begin() + 1, next.end());
        } else {
          chain.insert(chain.end(), next.rbegin() + 1, next.rend());
        }
      }
      // The first reversal makes the seed's start the end for the second pass; the second restores
      // the seed's own direction.
      std::reverse(chain.begin(), chain.end());
    }
    joined.add(chain);
  }
  return joined;
}

std::vector<std::vector<higz::Point>> join_polylines(const std::vector<std::vector<higz::Point>>& lines) {
  PolylineSet set;
  for (const auto& line : lines) set.add(line);
  const PolylineSet joined = join_polylines(set);
  std::vector<std::vector<higz::Point>> out;
  for (std::size_t k = 0; k < joined.size(); ++k) out.emplace_back(joined[k].begin(), joined[k].end());
  return out;
}

}  // namespace hplot
