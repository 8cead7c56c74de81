#pragma once
// The colour table: indices 0 to 7 are white, black, red, green, blue,
// yellow, magenta, cyan; an index without a colour falls back to black.

#include <map>

#include "higz/primitives.hpp"

namespace higz {

class ColourTable {
 public:
  ColourTable();
  Colour operator[](int index) const;
  void define(int index, Colour colour);  // ISCR

 private:
  std::map<int, Colour> table_;
};

}  // namespace higz
