#pragma once
// Joins lines that meet end to end (in exactly the same point) into longer
// ones, so that a picture made of many short pieces is drawn in few strokes
// and dash patterns run on along a line.

#include <span>
#include <vector>

#include "higz/primitives.hpp"

namespace hplot {

// Lines kept one after the other in one array of points.
class PolylineSet {
 public:
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::span<const higz::Point> operator[](std::size_t k) const {
    const std::size_t begin = k == 0 ? 0 : ends_[k - 1];
    return std::span(points_).subspan(begin, ends_[k] - begin);
  }
  const higz::Point& last_point() const { return points_.back(); }

  void add(std::span<const higz::Point> line) {
    points_.insert(points_.end(), line.begin(), line.end());
    ends_.push_back(points_.size());
  }
  // Lengthens the last line by one point.
  void extend(const higz::Point& p) {
    points_.push_back(p);
    ends_.back() = points_.size();
  }
  void clear() {
    points_.clear();
    ends_.clear();
  }

 private:
  std::vector<higz::Point> points_;
  std::vector<std::size_t> ends_;  // one past the last point of each line
};

// Each line in turn is lengthened at its end, then at its start, by the first
// unused line that meets it there, as long as there is one.
PolylineSet join_polylines(const PolylineSet& lines);
std::vector<std::vector<higz::Point>> join_polylines(const std::vector<std::vector<higz::Point>>& lines);

}  // namespace hplot
