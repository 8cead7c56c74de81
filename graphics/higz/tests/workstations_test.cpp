/*
 * Checks how Workstations passes drawing on, using RecordingDevice. Each attached device gets each
 * call once, even when it is attached twice. A detached device gets nothing more, not even clear.
 */
#include "higz/workstations.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "higz/recording_device.hpp"

namespace higz {
namespace {

TEST(Workstations, EveryAttachedDeviceReceivesTheDrawing) {
  std::ostringstream terminal;
  Workstations ws{terminal};
  RecordingDevice a, b;
  ws.set_picture_size(18, 24);
  ws.attach(a);
  ws.attach(b);
  ws.attach(a);  // attaching twice does not draw twice
  ws.clear();
  ws.line({1, 2}, {3, 4}, LineStyle{});
  ws.text({5, 6}, "[b", TextStyle{});
  ws.igterm();
  for (const RecordingDevice* d : {&a, &b}) {
    EXPECT_EQ(d->picture_width(), 18);
    EXPECT_EQ(d->picture_height(), 24);
    // Three primitives for the three drawing calls show that the second attach of a added no
    // copies.
    ASSERT_EQ(d->primitives().size(), 3u);
    EXPECT_EQ(d->all<Polyline>().at(0).points, (std::vector<Point>{{1, 2}, {3, 4}}));
    // The device gets the lettering unconverted: "[b", not its Greek letter.
    EXPECT_EQ(d->all<Text>().at(0).text, "[b");
    // The single igterm counts as one update.
    EXPECT_EQ(d->updates(), 1);
  }
}

TEST(Workstations, DetachedDeviceKeepsItsPicture) {
  std::ostringstream terminal;
  Workstations ws{terminal};
  RecordingDevice a;
  ws.attach(a);
  ws.line({0, 0}, {1, 1}, LineStyle{});
  ws.detach(a);
  ws.clear();
  ws.line({2, 2}, {3, 3}, LineStyle{});
  // clear came after detach, so it never reached the device, and only the line drawn while
  // attached was recorded.
  EXPECT_EQ(a.clears(), 0);
  EXPECT_EQ(a.all<Polyline>().size(), 1u);
}

}  // namespace
}  // namespace higz
