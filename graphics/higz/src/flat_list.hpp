#pragma once
// Drawing kept flat: the points of every line, area and set of markers in
// one array beside the list of what is drawn with them, so that keeping
// thousands of small items allocates nothing per item.

#include <cstddef>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "higz/primitives.hpp"

namespace higz {

class FlatList {
 public:
  // What an item draws with its points: a line, an area, markers; or an
  // item without points of its own.
  using What = std::variant<LineStyle, FillStyle, MarkerStyle, Text, GouraudQuad, Clip, Clear>;

  void add(std::span<const Point> points, What what);
  void add(What what) { add({}, std::move(what)); }
  void clear();
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  void swap(FlatList& other) noexcept;

  // Calls visit(points, what) for every item in order.
  template <class Visit>
  void each(Visit&& visit) const {
    const std::span<const Point> all(points_);
    for (const Item& item : items_) visit(all.subspan(item.first, item.count), item.what);
  }

 private:
  struct Item {
    What what;
    std::size_t first, count;  // its points
  };
  std::vector<Item> items_;
  std::vector<Point> points_;
};

// Hands an item to the painter's lines, area, markers, text, quad,
// clip_to or clear, whichever draws it.
template <class Painter>
void paint_item(Painter& painter, std::span<const Point> points, const FlatList::What& what) {
  std::visit(
      [&](const auto& item) {
        using Item = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Item, LineStyle>) {
          painter.lines(points, item);
        } else if constexpr (std::is_same_v<Item, FillStyle>) {
          painter.area(points, item);
        } else if constexpr (std::is_same_v<Item, MarkerStyle>) {
          painter.markers(points, item);
        } else if constexpr (std::is_same_v<Item, Text>) {
          painter.text(item);
        } else if constexpr (std::is_same_v<Item, GouraudQuad>) {
          painter.quad(item);
        } else if constexpr (std::is_same_v<Item, Clip>) {
          painter.clip_to(item);
        } else {
          painter.clear();
        }
      },
      what);
}

}  // namespace higz
