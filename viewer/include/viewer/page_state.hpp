#pragma once
// The viewer's page and colour state: zones and text anchors (ionumb), page
// geometry (scrsize), fill colours (filcol) and the statistics switch
// (statis); and the anchor rule that places the texts of a zone.

#include <cstdint>

namespace viewer {

// Page coordinates are cm from the lower left corner of the page, y upward.
struct Ionumb {
  std::int32_t ihist = 10;  // HBOOK identifier of the current zone, 10 x zone number
  std::int32_t nzonx = 2;
  std::int32_t nzony = 3;
  float xtit = 0.0f;  // title
  float ytit = 0.0f;
  float xcapx = 0.0f;  // x-axis caption
  float xcapy = 0.0f;
  float xstat = 0.0f;  // first line of the statistics block
  float ystat = 0.0f;
  float chsize = 0.0f;  // text size
  std::int32_t psopen = 0;  // 1 while "hist.ps" is open
};

struct Scrsize {
  float scrw = 18.0f;
  float scrh = 24.0f;
  float xmarg = 0.0f;  // left and right margin, gap between zones
  float ymarg = 0.0f;  // top and bottom margin, gap between zones
};

// Colour indices as chosen, plus 1100 once start-up is over.
struct Filcol {
  std::int32_t hcol1 = 2;  // one-dimensional plots: histogram, box, picture
  std::int32_t bcol1 = 3;
  std::int32_t pcol1 = 5;
  std::int32_t hcol2 = 4;  // two-dimensional plots
  std::int32_t bcol2 = 5;
  std::int32_t pcol2 = 7;
  char colmod = 'M';  // 'M' monochrome, 'C' coloured
};

struct Statis {
  std::int32_t statis = 1;  // 1 shows the statistics block, 0 hides it
};

// The six text anchors of one zone.
struct ZoneAnchors {
  float xtit, ytit, xcapx, xcapy, xstat, ystat;
};

// Anchors of zone `ic` (counted from 0, across the page, then down), from the
// page size, margins, zone counts and text size.
ZoneAnchors anchor_rule(const Scrsize& page, const Ionumb& zones, std::int32_t ic);

ZoneAnchors anchors_of(const Ionumb& zones);
void set_anchors(Ionumb& zones, const ZoneAnchors& anchors);

// The page and colour state of a run, set up at start-up, with the first
// zone's anchors kept for the selection loop's new-page requests.
struct PageState {
  Ionumb ionumb;
  Scrsize scrsize;
  Filcol filcol;
  Statis statis;
  ZoneAnchors first_zone{};
};

}  // namespace viewer
