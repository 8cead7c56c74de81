// gtext under a pseudo-terminal: the bytes curses sends are replayed on a
// small VT100 screen model and both texts must stand at their positions.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "utility.hpp"

namespace zantor {
namespace {

// These sizes set both the pseudo-terminal window and the screen model, so curses lays out for the
// same grid that is checked.
constexpr int kRows = 24;
constexpr int kColumns = 80;

// The screen after the VT100 output `bytes`: printable characters, CR, LF,
// BS, cursor addressing and moves, erasing; other sequences are ignored.
class Screen {
 public:
  // The cursor starts at the top left, and rows and columns are counted from 0. A printable
  // character is written at the cursor, which then advances but stops at the last column. Further
  // characters therefore overwrite column 79 instead of wrapping.
  explicit Screen(const std::string& bytes) : cells_(kRows, std::string(kColumns, ' ')) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '\033') {
        i = escape(bytes, i);
      } else if (c == '\r') {
        col_ = 0;
      } else if (c == '\n') {
        // A line feed only moves down; at the bottom row nothing scrolls.
        row_ = std::min(row_ + 1, kRows - 1);
      } else if (c == '\b') {
        col_ = std::max(col_ - 1, 0);
      } else if (c >= ' ' && c < 127) {
        if (col_ < kColumns) cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)] = c;
        col_ = std::min(col_ + 1, kColumns - 1);
      }
    }
  }

  // Returns `length` characters from the 0-based row and column, for comparing placed text.
  std::string at(int row, int col, std::size_t length) const {
    return cells_[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col), length);
  }

  int nonblank() const {
    int n = 0;
    for (const std::string& line : cells_) {
      for (char c : line) n += c != ' ';
    }
    return n;
  }

 private:
  // Returns the index of the sequence's last byte, so the constructor's ++i lands just after it.
  // ESC followed by anything other than '[' is treated as a two-byte sequence. After "ESC [", an
  // optional '?' is skipped, digits build the current argument and ';' starts the next. The first
  // other byte is the command: "\033[3;5H" gives args {3, 5} and puts the cursor at row 2, column
  // 4.
  std::size_t escape(const std::string& b, std::size_t i) {
    if (i + 1 >= b.size() || b[i + 1] != '[') return i + 1;  // two-character sequence
    std::vector<int> args{0};
    std::size_t j = i + 2;
    if (j < b.size() && b[j] == '?') ++j;
    for (; j < b.size(); ++j) {
      const char c = b[j];
      if (c >= '0' && c <= '9') {
        args.back() = args.back() * 10 + (c - '0');
      } else if (c == ';') {
        args.push_back(0);
      } else {
        apply(c, args);
        return j;
      }
    }
    return j;
  }

  void apply(char command, const std::vector<int>& args) {
    // Move counts treat a missing or zero argument as 1.
    const int n = std::max(args[0], 1);
    switch (command) {
      case 'H':
      case 'f':
        // With no arguments, H sends the cursor home to row 0, column 0.
        row_ = std::max(args[0], 1) - 1;
        col_ = (args.size() > 1 ? std::max(args[1], 1) : 1) - 1;
        break;
      case 'A': row_ = std::max(row_ - n, 0); break;
      case 'B': row_ = std::min(row_ + n, kRows - 1); break;
      case 'C': col_ = std::min(col_ + n, kColumns - 1); break;
      case 'D': col_ = std::max(col_ - n, 0); break;
      case 'J':
        // An argument of 0 erases from the cursor to the end of the screen; any other argument
        // clears the whole screen in this model.
        if (args[0] == 0) {
          cells_[static_cast<std::size_t>(row_)].replace(static_cast<std::size_t>(col_),
                                                          std::string::npos, kColumns - col_, ' ');
          for (int r = row_ + 1; r < kRows; ++r) cells_[static_cast<std::size_t>(r)].assign(kColumns, ' ');
        } else {
          for (std::string& line : cells_) line.assign(kColumns, ' ');
        }
        break;
      case 'K':
        // K erases from the cursor to the end of the line, whatever its argument.
        cells_[static_cast<std::size_t>(row_)].replace(static_cast<std::size_t>(col_), std::string::npos,
                                                        kColumns - col_, ' ');
        break;
      default: break;
    }
  }

  std::vector<std::string> cells_;
  int row_ = 0, col_ = 0;
};

// Runs `body` in a child on a fresh pseudo-terminal; returns all it wrote there.
template <class Body>
std::string on_pseudo_terminal(Body body) {
  // forkpty gives the child a new session with the pseudo-terminal as its terminal and standard
  // streams, sized 24 by 80. TERM=vt100 makes curses emit the sequences the screen model
  // understands. A failure returns a message in place of output, which then fails the screen
  // checks.
  int master = -1;
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return "forkpty failed";
  if (pid == 0) {
    ::setenv("TERM", "vt100", 1);
    // _exit ends the child without running the test framework's exit handlers.
    body();
    ::_exit(0);
  }
  std::string out;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(master, chunk, sizeof chunk);
    if (n <= 0) break;  // EIO once the child has gone
    out.append(chunk, static_cast<std::size_t>(n));
  }
  ::waitpid(pid, nullptr, 0);
  ::close(master);
  return out;
}

// Read through the 0-based model, gtext's first argument is the column and its second the row.
// "first text" has 9 non-blank cells and "second" has 6, hence 15.
TEST(Gtext, StartsCursesOnceAndWritesEachTextAtItsPosition) {
  const std::string bytes = on_pseudo_terminal([] {
    gtext(5, 2, "first text");
    gtext(40, 10, "second");
  });
  const Screen screen(bytes);
  EXPECT_EQ(screen.at(2, 5, 10), "first text");
  EXPECT_EQ(screen.at(10, 40, 6), "second");
  EXPECT_EQ(screen.nonblank(), 15);
  // Starting curses clears the screen; that happens once.
  std::size_t clears = 0;
  // Only the argumentless "\033[J" form is counted; "\033[2J" does not match this pattern.
  for (auto at = bytes.find("\033[J"); at != std::string::npos; at = bytes.find("\033[J", at + 1)) ++clears;
  EXPECT_EQ(clears, 1u);
}

}  // namespace
}  // namespace zantor
