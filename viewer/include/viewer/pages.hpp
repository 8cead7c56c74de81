#pragma once
// The graphics package as the viewer opens it, and its division into pages
// and zones: the window and picture set up once per run, "hist.ps" holding
// the page being drawn, the zone grid laid out at the first zone of a page,
// and the identifier and text anchors moved on after every plot.

#include <cstdint>
#include <fstream>
#include <string_view>

#include "viewer/graphics.hpp"
#include "viewer/page_state.hpp"

namespace viewer {

inline constexpr std::int32_t kPawcWords = 50000;
inline constexpr std::int32_t kFirstZoneId = 10;  // ihist of the first zone of a page
inline constexpr std::int32_t kZoneIdStep = 10;
inline constexpr std::int32_t kMetafileUnit = 9;
inline constexpr std::int32_t kMetafileType = -111;  // PostScript, A4 portrait, one picture a page
inline constexpr std::string_view kMetafileName = "hist.ps";

class Pages {
 public:
  Pages(Graphics& graphics, Ionumb& ionumb, const Scrsize& scrsize)
      : graphics_(graphics), ionumb_(ionumb), scrsize_(scrsize) {}

  // Opens the store, the window and the picture on the first call; later
  // calls do nothing.
  void graopen();
  // At the first zone of a page: closes the previous page's file if still
  // open and starts "hist.ps" (in the working directory) anew.
  void openps();
  void closeps();
  // At the first zone of a page: clears the window and lays out the zones.
  void checkzone();
  // Moves ihist and the text anchors on to the next zone; after the last
  // zone, and from 0, to the first zone of a new page.
  void nextid();

 private:
  void set_parameters();
  void resize_window();

  Graphics& graphics_;
  Ionumb& ionumb_;
  const Scrsize& scrsize_;
  bool first_ = true;
  std::ofstream unit9_;
};

}  // namespace viewer
