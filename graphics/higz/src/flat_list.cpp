/*
 * Stores many point lists in one shared vector: each item keeps its payload, its first point's
 * offset and its point count.
 */
#include "flat_list.hpp"

namespace higz {

void FlatList::add(std::span<const Point> points, What what) {
  items_.push_back({std::move(what), points_.size(), points.size()});
  points_.insert(points_.end(), points.begin(), points.end());
}

void FlatList::clear() {
  items_.clear();
  points_.clear();
}

void FlatList::swap(FlatList& other) noexcept {
  items_.swap(other.items_);
  points_.swap(other.points_);
}

}  // namespace higz
