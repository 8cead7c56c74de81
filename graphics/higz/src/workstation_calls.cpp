// The workstation calls of the library: screen, metafile, buffering and the
// X11 window queries.

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "fieldio/float_math.hpp"
#include "higz/window_config.hpp"
#include "higz/workstations.hpp"

namespace higz {
namespace {

constexpr int metafile_close = 999;
constexpr int screen_workstation = 1;

std::filesystem::path home_directory() {
  const char* home = std::getenv("HOME");
  return home ? std::filesystem::path(home) : std::filesystem::path();
}

}  // namespace

void Workstations::warn(std::string_view routine, std::string_view text) {
  terminal_ << " *** WARNING in " << routine << " : " << text << '\n' << std::flush;
}

void Workstations::open_screen(int type) {
  // A second call while the screen is open does nothing.
  if (screen_) return;
  std::error_code ignored;
  // A failed current_path gives an empty path, which the file search skips.
  const WindowGeometry g = read_window_config(type, std::filesystem::current_path(ignored), home_directory());
  std::string reason;
  screen_ = ScreenWindow::open(g, reason);
  if (!screen_) {
    warn("HPLINT", reason + ", going on without the screen");
    return;
  }
  attach(*screen_);
}

void Workstations::igset(std::string_view name, float value) {
  if (name != "2BUF") return;
  // The tens digit picks the workstation, with 0 meaning any, and double buffering is on only when
  // the units digit is 1: 11 turns it on for the screen, and 10 turns it off.
  const int code = fmath::to_int(value);
  const int workstation = code / 10;
  if (screen_ && (workstation == 0 || workstation == screen_workstation)) {
    screen_->set_double_buffering(code % 10 == 1);
  }
}

void Workstations::igmeta(std::ostream& unit, int /*type*/, std::string_view file_name) {
  // Any open metafile is closed and finished before the new one replaces it.
  igmeta(metafile_close, 0);
  metafile_ = std::make_unique<PostscriptDevice>(unit, file_name);
  attach(*metafile_);
}

void Workstations::igmeta(int unit, int /*type*/) {
  if (!metafile_) return;
  if (unit == metafile_close) {
    detach(*metafile_);
    metafile_->finish();
    metafile_.reset();
  } else if (unit == 0) {
    detach(*metafile_);
    // Unit 0 only detaches and waits; the metafile object stays, so a later close still finishes
    // it.
    metafile_->wait();
  } else {
    warn("IGMETA", "unit " + std::to_string(unit) + " is not open");
  }
}

void Workstations::igterm() { update(); }

void Workstations::igend() {
  // Drawing is flushed to every device first; the screen is detached before its reset so no
  // pointer to it stays in the active list.
  update();
  igmeta(metafile_close, 0);
  if (screen_) {
    detach(*screen_);
    screen_.reset();
  }
}

int Workstations::ixgetwi(int /*workstation*/) const {
  return screen_ ? static_cast<int>(screen_->window_id()) : 0;
}

void Workstations::ixgetge(int window, int& x, int& y, int& width, int& height) const {
  x = y = 0;
  width = height = 0;
  if (screen_) {
    if (window < 0) screen_->display_size(width, height);
    else screen_->geometry(x, y, width, height);
  }
  if (window >= 0) {
    // A window's size is reported one less than its geometry and never below 1: 800 by 600 gives
    // 799 by 599. The display size, asked for with a negative window, is left as it is.
    width = std::max(1, width - 1);
    height = std::max(1, height - 1);
  }
}

void Workstations::ixrscwi(int /*window*/, int width, int height) {
  if (!screen_) return;
  int most_width = 0, most_height = 0;
  screen_->display_size(most_width, most_height);
  // The server refuses sizes beyond 32767; a window wider than a few
  // displays is of no use either.
  most_width = std::min(32767, 4 * most_width);
  // A display 1920 pixels wide allows widths up to 7680.
  most_height = std::min(32767, 4 * most_height);
  screen_->resize(std::clamp(width, 1, most_width), std::clamp(height, 1, most_height));
}

void Workstations::ixclrwi() {
  if (screen_) screen_->clear();
}

}  // namespace higz
