/*
 * Tests zone_frame, which gives a zone's rectangle in picture centimetres from the page size,
 * margins, gaps and zoning. Zones are numbered row by row from the top left.
 */
#include "hplot/zones.hpp"

#include <gtest/gtest.h>

namespace hplot {
namespace {

// The viewer's page: 18 x 24 cm, margins and gaps 1.8 cm across, 1.6 cm down.
Parameters viewer_page() {
  Parameters p;
  p.xsiz = 18;
  p.ysiz = 24;
  p.xmgl = p.xmgr = p.xwin = 1.8f;
  p.ymgl = p.ymgu = p.ywin = 1.6f;
  return p;
}

// Width is (18 - 1.8 - 1.8 - 1.8) / 2 = 6.3. Height is (24 - 3.2 - 3.2) / 3 = 5.8667. Zone 1's
// bottom is 1.6 + 2 * (5.8667 + 1.6) = 16.533.
TEST(ZoneFrame, TwoByThreeRunsLeftToRightFromTheTop) {
  const Parameters p = viewer_page();
  const Zoning zoning{2, 3};
  const double w = 6.3, h = (24.0 - 2 * 1.6 - 2 * 1.6) / 3;  // 5.8667
  struct Case {
    int zone;
    double x0, y0;
  };
  const Case cases[] = {
      {1, 1.8, 1.6 + 2 * (h + 1.6)}, {2, 9.9, 1.6 + 2 * (h + 1.6)},
      {3, 1.8, 1.6 + (h + 1.6)},     {4, 9.9, 1.6 + (h + 1.6)},
      {5, 1.8, 1.6},                 {6, 9.9, 1.6},
  };
  for (const Case& c : cases) {
    const higz::Rect r = zone_frame(p, zoning, c.zone);
    EXPECT_NEAR(r.x0, c.x0, 1e-5) << "zone " << c.zone;
    EXPECT_NEAR(r.y0, c.y0, 1e-5) << "zone " << c.zone;
    EXPECT_NEAR(r.width(), w, 1e-5) << "zone " << c.zone;
    EXPECT_NEAR(r.height(), h, 1e-5) << "zone " << c.zone;
  }
}

// A single zone spans 18 - 1.8 = 16.2 across and 24 - 1.6 = 22.4 up, with no gaps involved.
TEST(ZoneFrame, OneZoneFillsThePictureInsideTheMargins) {
  const higz::Rect r = zone_frame(viewer_page(), Zoning{1, 1}, 1);
  EXPECT_NEAR(r.x0, 1.8, 1e-6);
  EXPECT_NEAR(r.y0, 1.6, 1e-6);
  EXPECT_NEAR(r.x1, 16.2, 1e-5);
  EXPECT_NEAR(r.y1, 22.4, 1e-5);
}

}  // namespace
}  // namespace hplot
