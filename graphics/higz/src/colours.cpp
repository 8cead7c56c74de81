/*
 * Maps colour indices to colours: indices 0 to 7 start preset, and define() replaces or adds any
 * index.
 */
#include "higz/colours.hpp"

namespace higz {

ColourTable::ColourTable()
    : table_{{0, {1, 1, 1}}, {1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}},
             {4, {0, 0, 1}}, {5, {1, 1, 0}}, {6, {1, 0, 1}}, {7, {0, 1, 1}}} {}

Colour ColourTable::operator[](int index) const {
  const auto it = table_.find(index);
  // An index never defined reads as index 1, so redefining 1 changes this fallback.
  return it == table_.end() ? table_.at(1) : it->second;
}

void ColourTable::define(int index, Colour colour) { table_[index] = colour; }

}  // namespace higz
