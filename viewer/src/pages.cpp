/*
 * Drives the graphics library for page output. graopen does the one-time setup and ends by
 * resizing the window to the page. openps and closeps start and end the metafile, and checkzone
 * and nextid step through a page's zones. The zone id ionumb_.ihist is shared state: openps and
 * checkzone act only when it equals kFirstZoneId, and nextid advances it, wraps it and recomputes
 * the zone anchors.
 */
#include "viewer/pages.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "fieldio/float_math.hpp"
#include "fieldio/orderly_stop.hpp"

namespace viewer {
namespace {

constexpr std::int32_t kScreenWorkstation = 1;
constexpr float kDoubleBuffering = 11.0f;  // 10 x workstation 1 + mode 1 (on)
constexpr float kWindowScale = 19.5f;      // cm of page per window size as opened
constexpr std::int32_t kDisplay = -1;      // ixgetge of the display itself

// The window size for a page of `page_cm`, kept between 1 pixel and the display's size.
std::int32_t rescaled(std::int32_t reported, float page_cm, std::int32_t display) {
  // Scales the opened size by page_cm / 19.5. For example, a reported 600 pixels on a 29.25 cm
  // page gives 900, which a 1920-pixel display leaves unchanged.
  const std::int32_t pixels = fmath::to_int(static_cast<float>(reported) * page_cm / kWindowScale);
  // The upper bound is at least 1, so std::clamp still gets lo <= hi when the display reports no
  // size.
  return std::clamp(pixels, 1, std::max(display, 1));
}

}  // namespace

void Pages::graopen() {
  // Later calls return at once, so the setup and the window size are applied only once.
  if (!first_) return;
  graphics_.hlimit(kPawcWords);
  graphics_.hplint(kScreenWorkstation);
  graphics_.hplsiz(scrsize_.scrw, scrsize_.scrh, " ");
  first_ = false;
  set_parameters();
  graphics_.igset("2BUF", kDoubleBuffering);
  resize_window();
}

void Pages::set_parameters() {
  const float chsize = ionumb_.chsize;
  const float xmarg = scrsize_.xmarg;
  const float ymarg = scrsize_.ymarg;
  const std::pair<std::string_view, float> parameters[] = {
      {"YGTI", 1.0f},         {"ASIZ", chsize},       {"CSIZ", chsize},       {"GSIZ", chsize},
      {"KSIZ", chsize},       {"PSIZ", chsize},       {"SSIZ", chsize},       {"VSIZ", chsize},
      {"TSIZ", chsize},       {"XMGL", xmarg},        {"XMGR", xmarg},        {"XWIN", xmarg},
      {"YMGL", ymarg},        {"YMGU", ymarg},        {"YWIN", ymarg},        {"XTIC", 0.15f * xmarg},
      {"YTIC", 0.15f * ymarg}, {"XLAB", 0.7f * xmarg}, {"XVAL", 0.2f * xmarg}, {"YLAB", 0.4f * ymarg},
      {"YVAL", 0.1f * ymarg},
  };
  for (const auto& [name, value] : parameters) graphics_.hplset(name, value);
}

void Pages::resize_window() {
  const std::int32_t iwid = graphics_.ixgetwi(kScreenWorkstation);
  const WindowGeometry window = graphics_.ixgetge(iwid);
  const WindowGeometry display = graphics_.ixgetge(kDisplay);
  graphics_.ixrscwi(iwid, rescaled(window.iw, scrsize_.scrw, display.iw),
                    rescaled(window.ih, scrsize_.scrh, display.ih));
}

void Pages::openps() {
  // A metafile is started only at the first zone; one still open is closed first, before the file
  // is truncated.
  if (ionumb_.ihist != kFirstZoneId) return;
  if (ionumb_.psopen != 0) closeps();
  unit9_.open(std::string(kMetafileName), std::ios::out | std::ios::trunc);
  if (!unit9_) {
    throw fieldio::OrderlyStop("cannot open " + std::string(kMetafileName) + ": " + std::strerror(errno));
  }
  graphics_.igmeta(kMetafileUnit, kMetafileType, unit9_, kMetafileName);
  ionumb_.psopen = 1;
}

void Pages::closeps() {
  graphics_.igterm();
  graphics_.igmeta_close();
  unit9_.close();
  ionumb_.psopen = 0;
}

void Pages::checkzone() {
  if (ionumb_.ihist != kFirstZoneId) return;
  graphics_.ixclrwi();
  graphics_.hplzon(ionumb_.nzonx, ionumb_.nzony, 1, "    ");
}

void Pages::nextid() {
  ionumb_.ihist += kZoneIdStep;
  // Wraps after the last zone. If the first id equals the step, say 10, a 2 by 2 page runs 10, 20,
  // 30, 40, and 50 wraps back to 10, giving ic 0 to 3.
  if (ionumb_.ihist > kZoneIdStep * ionumb_.nzonx * ionumb_.nzony) ionumb_.ihist = kFirstZoneId;
  const std::int32_t ic = (ionumb_.ihist - kFirstZoneId) / kZoneIdStep;
  set_anchors(ionumb_, anchor_rule(scrsize_, ionumb_, ic));
}

}  // namespace viewer
