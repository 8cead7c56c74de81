/*
 * Lays out the page in nzonx by nzony zones. set_page_geometry picks the margins and character
 * size and anchors zone 0, and anchor_rule places the title, caption and statistics anchors of any
 * zone ic, counted along rows from the top left. A page that is too small keeps the new margins
 * but leaves chsize and the anchors as they were.
 */
#include "viewer/page_geometry.hpp"

#include <algorithm>

namespace viewer {
namespace {

bool one_zone(const Ionumb& zones) { return zones.nzonx == 1 && zones.nzony == 1; }

float usable_width(const Scrsize& page, const Ionumb& zones) {
  return page.scrw - static_cast<float>(zones.nzonx + 1) * page.xmarg;
}

float usable_height(const Scrsize& page, const Ionumb& zones) {
  return page.scrh - static_cast<float>(zones.nzony + 1) * page.ymarg;
}

}  // namespace

ZoneAnchors anchor_rule(const Scrsize& page, const Ionumb& zones, std::int32_t ic) {
  // xs and ys are the zone pitch: one margin plus an equal share of the usable size. With scrw 20,
  // 2 columns and margin 2, usable is 14 and xs is 9, so zone 1's title sits at x 11.
  const float xs = page.xmarg + usable_width(page, zones) / static_cast<float>(zones.nzonx);
  const float ys = page.ymarg + usable_height(page, zones) / static_cast<float>(zones.nzony);
  const std::int32_t nrx = ic % zones.nzonx;
  const std::int32_t row = ic / zones.nzonx;
  const float chsize = zones.chsize;

  ZoneAnchors a;
  a.xtit = page.xmarg + static_cast<float>(nrx) * xs;
  a.ytit = page.scrh - 0.9f * page.ymarg - static_cast<float>(row) * ys;
  a.xcapx = a.xtit + 0.5f * xs;
  a.xcapy = a.ytit - (one_zone(zones) ? 0.97f : 0.9f) * ys;
  // The statistics move left one character per row in excess of columns, and down one per column
  // in excess of rows.
  a.xstat = a.xtit + xs - page.xmarg - 13.0f * chsize -
            static_cast<float>(std::max(zones.nzony - zones.nzonx, 0)) * chsize;
  a.ystat = a.ytit - 2.5f * chsize - static_cast<float>(std::max(zones.nzonx - zones.nzony, 0)) * chsize;
  return a;
}

ZoneAnchors anchors_of(const Ionumb& zones) {
  return {zones.xtit, zones.ytit, zones.xcapx, zones.xcapy, zones.xstat, zones.ystat};
}

void set_anchors(Ionumb& zones, const ZoneAnchors& anchors) {
  zones.xtit = anchors.xtit;
  zones.ytit = anchors.ytit;
  zones.xcapx = anchors.xcapx;
  zones.xcapy = anchors.xcapy;
  zones.xstat = anchors.xstat;
  zones.ystat = anchors.ystat;
}

std::string_view set_page_geometry(Scrsize& page, Ionumb& zones) {
  if (one_zone(zones)) {
    page.xmarg = 2.0f;
    page.ymarg = 2.0f;
  } else {
    page.xmarg = page.scrw / static_cast<float>(5 * zones.nzonx);
    page.ymarg = page.scrh / static_cast<float>(5 * zones.nzony);
  }
  const float width = usable_width(page, zones);
  if (width < kMinUsable) return " Width is to small !!";
  if (usable_height(page, zones) < kMinUsable) return " Height is to small !!";

  // Continuing with two by two zones, 14 / (28·2) gives chsize 0.25.
  zones.chsize = one_zone(zones) ? 0.28f : width / static_cast<float>(28 * std::max(zones.nzonx, zones.nzony));
  set_anchors(zones, anchor_rule(page, zones, 0));
  return {};
}

}  // namespace viewer
