/*
 * gtext starts curses on its first call, tracked by a function-local static flag. It then moves to
 * the given position on the standard screen, adds the whole NUL-terminated text and refreshes the
 * screen.
 */
#include <curses.h>

#include "utility.hpp"

namespace zantor {

void gtext(const std::int32_t& column, const std::int32_t& row, const char* text) {
  static bool first_call = true;
  if (first_call) {
    initscr();
    first_call = false;
  }
  // curses takes the row before the column.
  wmove(stdscr, row, column);
  waddnstr(stdscr, text, -1);
  wrefresh(stdscr);
}

}  // namespace zantor
