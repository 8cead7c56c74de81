#include "flat_list.hpp"

namespace higz {

void FlatList::add(std::span<const Point> points, What what) {
  items_.push_back({std::move(what), points_.size(), points.size()});
  points_.insert(points_.end(), points.begin(), points.end());
}

void FlatList::append(const FlatList& other) {
  const std::size_t offset = points_.size();
  for (const Item& item : other.items_) items_.push_back({item.what, item.first + offset, item.count});
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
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
