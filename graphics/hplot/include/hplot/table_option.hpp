#pragma once
// The picture an hpltab option asks for. "COL" is the colour table, "LEGO"
// and "SURF" with the digit of one of their styles that style, with any
// other digit their plain style; an option without these words gives the
// scatter plot. Case and blanks do not matter.

#include <string_view>

#include "hplot/plot3d.hpp"

namespace hplot {

struct TablePicture {
  enum class Kind { scatter, colour_table, box } kind;
  Plot3dStyle style = Plot3dStyle::lego;  // for Kind::box
};

TablePicture table_picture(std::string_view option);

}  // namespace hplot
