// Colour tables, contours and scatter plots through the plotter, checked on
// the recording device.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "higz/recording_device.hpp"
#include "hplot/plotter.hpp"

namespace hplot {
namespace {

// The recording device is attached so that each primitive the plotter draws can be read back and
// checked.
struct Plot2dFixture : ::testing::Test {
  Plot2dFixture() {
    store.hlimit(100000);
    workstations.attach(recording);
  }

  // Books histogram `id` of nx x ny unit cells and fills cell (i, j) with z[i + nx j].
  void book(int id, int nx, int ny, const std::vector<float>& z) {
    // The bins are unit wide from 0 to nx, so bin i spans [i, i + 1] and i + 0.5 is its centre.
    store.hbook2(id, " ", nx, 0, static_cast<float>(nx), ny, 0, static_cast<float>(ny), 0);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) store.hfill(id, i + 0.5f, j + 0.5f, z[static_cast<std::size_t>(i + nx * j)]);
  }
  // Page cm back to histogram coordinates of the last plot.
  higz::Point to_user(higz::Point p, float xhi, float yhi) const {
    // This is a linear map from the last frame. Its left edge maps to 0 and its right edge to xhi;
    // a point a quarter of the way across, with xhi = 8, maps to 2.
    const higz::Rect f = *plotter.last_frame();
    return {(p.x - f.x0) / f.width() * xhi, (p.y - f.y0) / f.height() * yhi};
  }

  hbook::Store store;
  higz::Workstations workstations;
  higz::RecordingDevice recording;
  std::ostringstream terminal;
  Plotter plotter{store, workstations, terminal};
};

TEST_F(Plot2dFixture, ColourTableFillsEachCellInTheColourOfItsEighth) {
  struct Case {
    const char* scale;
    std::vector<float> contents;
  };
  const Case cases[] = {{"LINZ", {0, 1, 2, 3, 4, 5, 6, 7}},
                        {"LOGZ", {1, 10, 100, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f}},
                        {"LINZ", {-7, -6, -5, -4, -3, -2, -1, 0}}};
  const higz::ColourTable table;
  // These are the colour-table indices of the eighths 0..7, lowest first. They are the same for
  // all three scales, because cell i always lands in eighth i: linear from 0, decades under LOGZ,
  // and a linear range ending at 0.
  const int expected[] = {0, 5, 7, 3, 6, 2, 4, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // Deleting every histogram lets id 1 be booked afresh for each case.
    store.hdelet(0);
    book(1, 8, 1, c.contents);
    plotter.hplopt(c.scale, 1);
    recording.clear();
    plotter.hpltab(1, 1, std::vector<float>{0}, "COL");
    std::vector<higz::Polygon> cells;
    // Only the cells are kept: four-point polygons narrower than half the frame. Any wider
    // four-point polygon is dropped.
    for (const auto& p : recording.all<higz::Polygon>())
      if (p.points.size() == 4 && p.points[1].x - p.points[0].x < plotter.last_frame()->width() / 2) cells.push_back(p);
    ASSERT_EQ(cells.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(cells[i].style.colour, table[expected[i]]) << i;
      EXPECT_NEAR(to_user(cells[i].points[0], 8, 1).x, i, 1e-9);
    }
  }
  // The scale is put back to linear. The terminal must have stayed empty, so no case reported an
  // error.
  plotter.hplopt("LINZ", 1);
  EXPECT_EQ(terminal.str(), "");
}

TEST_F(Plot2dFixture, ContourLevelCountsOnASlope) {
  // 20 x 2 cells rising by 1 per cell along x: every level crosses once.
  std::vector<float> slope;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 20; ++i) slope.push_back(static_cast<float>(i) - 10.0f);
  // The contents run from -10 to 9 along x, the same in both rows.
  book(1, 20, 2, slope);
  struct Case {
    int requested, lines;
  };
  // Here n requested levels give n - 1 upright lines. The requests 1, 500 and -3 each give 19
  // lines, the same as one level per unit step of the 19-wide range.
  for (const Case c : {Case{10, 9}, Case{2, 1}, Case{50, 49}, Case{1, 19}, Case{500, 19}, Case{-3, 19}}) {
    recording.clear();
    plotter.hplcon(1, c.requested, 2);
    int lines = 0;
    for (const auto& line : recording.all<higz::Polyline>()) {
      // Both ends of each line are mapped back. An upright crossing runs from y 0.5 to y 1.5, the
      // two rows of bin centres.
      const higz::Point a = to_user(line.points.front(), 20, 2), b = to_user(line.points.back(), 20, 2);
      // Upright from the lower row of centres to the upper one.
      if (std::fabs(a.x - b.x) < 1e-6 && std::fabs(std::min(a.y, b.y) - 0.5) < 1e-6 && std::fabs(std::max(a.y, b.y) - 1.5) < 1e-6) ++lines;
    }
    EXPECT_EQ(lines, c.lines) << c.requested;
  }
}

TEST_F(Plot2dFixture, ContourLinesLieAroundThePeakInGroupColoursOrLineTypes) {
  // The grid is 3 x 3 with a single peak of 8 in the centre cell.
  book(1, 3, 3, {0, 0, 0, 0, 8, 0, 0, 0, 0});
  struct Case {
    int option;
    bool by_colour;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    recording.clear();
    // Four levels are requested. Option 0 separates them by colour and option 1 by line type.
    plotter.hplcon(1, 4, c.option);
    const higz::ColourTable table;
    std::set<int> distinct;
    int lines = 0;
    for (const auto& line : recording.all<higz::Polyline>()) {
      // Contour lines lie between the cell centres, never on the frame.
      bool inside = true;
      for (const higz::Point& p : line.points) {
        const higz::Point u = to_user(p, 3, 3);
        inside = inside && u.x > 0.49 && u.x < 2.51 && u.y > 0.49 && u.y < 2.51;
      }
      if (!inside) continue;
      ++lines;
      // One closed ring per level through the four squares around the peak.
      EXPECT_EQ(line.points.size(), 5u);
      EXPECT_EQ(line.points.front(), line.points.back());
      if (c.by_colour) {
        EXPECT_EQ(line.style.type, higz::LineType::solid);
        for (int g = 1; g <= 4; ++g)
          if (line.style.colour == table[g]) distinct.insert(g);
      } else {
        EXPECT_EQ(line.style.colour, table[1]);
        distinct.insert(static_cast<int>(line.style.type));
      }
    }
    // Three of the four levels fall strictly between 0 and 8, and each gives one closed ring of
    // four segments.
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(distinct, (std::set<int>{2, 3, 4})) << "levels 1, 2, 3 of 4 fall in groups 2, 3, 4";
  }
}

TEST_F(Plot2dFixture, ScatterDotsFollowTheContentsAndRepeatFromRunToRun) {
  // Bin 0 holds 0 and bin 1 holds 3, so three dots are expected, all in bin 1.
  book(1, 2, 1, {0, 3});
  // Resetting the dot generator before each plot makes the two runs place the same dots.
  plotter.dot_random().reset();
  plotter.hplot(1, " ", " ", 0);
  const auto first = recording.all<higz::Markers>();
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(first[0].points.size(), 3u);
  for (const higz::Point& p : first[0].points) EXPECT_GE(to_user(p, 2, 1).x, 1.0);
  plotter.dot_random().reset();
  plotter.hplot(1, " ", " ", 0);
  EXPECT_EQ(recording.all<higz::Markers>().back().points, first[0].points);
}

TEST_F(Plot2dFixture, ErrorsAreReportedAndNothingIsDrawn) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
    bool takes_a_zone;
  };
  const Case cases[] = {
      {"unknown", [&] { plotter.hplcon(9, 10, 0); }, " ***** ERROR in HPLTAB : Unknown histogram : ID=       9 \n", false},
      {"infinite contents",
       [&] {
         store.hbook2(7, " ", 2, 0, 2, 1, 0, 1, 0);
         // Two fills of 3e38 add up to 6e38, which is beyond the float maximum of about 3.4e38.
         store.hfill(7, 0.5f, 0.5f, 3e38f);
         store.hfill(7, 0.5f, 0.5f, 3e38f);
         plotter.hplot(7, " ", " ", 0);
       },
       " ***** ERROR in HPLOT : Contents out of range :  \n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.str("");
    // The number of clears counts the pictures started so far. With one zone, a plot that takes a
    // zone raises it by one.
    const int pictures = recording.clears();  // one zone: every plot starts a picture
    const std::size_t before = recording.all<higz::Polyline>().size();
    c.call();
    EXPECT_EQ(terminal.str(), c.message);
    // A plot that takes a zone starts a picture: its outline is all there is.
    EXPECT_EQ(recording.all<higz::Polyline>().size(), c.takes_a_zone ? 1u : before);
    EXPECT_EQ(recording.clears() != pictures, c.takes_a_zone);
  }
}

}  // namespace
}  // namespace hplot
