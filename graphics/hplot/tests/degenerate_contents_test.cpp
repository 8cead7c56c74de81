// 2-D histograms of flat, negative or log-less contents in every style,
// checked on the recording device: fill colours, lines, dots and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "higz/recording_device.hpp"
#include "hplot/band_clip.hpp"
#include "hplot/cell_grid.hpp"
#include "hplot/plotter.hpp"

namespace hplot {
namespace {

TEST(FlatRange, FaceBandAndColourTableBandOfEveryIntegerConstant) {
  // A flat sheet lies next to the middle level: blue (band 2) where that
  // level rounds above the constant, else yellow (band 3). The colour table
  // gives green (band 3) where the constant falls short of the middle, else
  // magenta (band 4).
  const std::set<int> blue{-124, -119, -62, -31, 0, 121};
  const std::set<int> green{-139, -134, -129, -124, -119, -67, -62, -31, 17, 34, 63, 68, 121, 126, 131, 136, 141};
  for (int c = -200; c <= 200; ++c) {
    const float v = static_cast<float>(c);
    const CellGrid grid = make_cell_grid(1, 1, 0, 1, 0, 1, {v}, false).grid;
    EXPECT_EQ(level_bands(grid).of(v), blue.count(c) ? 2 : 3) << c;
    EXPECT_EQ(colour_table_band(v, grid.zlo, grid.zhi), green.count(c) ? 3 : 4) << c;
  }
}

struct DegenerateFixture : ::testing::Test {
  DegenerateFixture() {
    store.hlimit(100000);
    workstations.attach(recording);
    plotter.hplset("PCOL", 1107);
    plotter.hplset("HCOL", 1104);
    plotter.hplset("BCOL", 1105);
  }

  // 10 x 10 cells over 0..10, cell (i, j) filled with value(i, j).
  void book(const std::function<float(int, int)>& value) {
    store.hdelet(0);
    store.hbook2(1, " ", 10, 0, 10, 10, 0, 10, 0);
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 10; ++i) store.hfill(1, i + 0.5f, j + 0.5f, value(i, j));
  }
  void book_flat(float c) {
    book([c](int, int) { return c; });
  }
  // Draws in the style: "SCAT" (hplot), "CONT" (hplcon with one line style) or an hpltab option.
  void draw(const std::string& style) {
    recording.clear();
    terminal.str("");
    const float par[] = {30, 45, 0};
    if (style == "SCAT") {
      plotter.hplot(1, " ", " ", 0);
    } else if (style == "CONT") {
      plotter.hplcon(1, 10, 2);
    } else {
      plotter.hpltab(1, 3, par, style);
    }
  }
  higz::Colour colour(int index) const { return plotter.colours()[index]; }
  // The fills of the plot, without the page background (from the page corner).
  std::vector<higz::Polygon> fills() const {
    std::vector<higz::Polygon> found;
    for (const auto& p : recording.all<higz::Polygon>())
      if (p.points[0] != higz::Point{0, 0}) found.push_back(p);
    return found;
  }
  std::set<int> fill_colours() const {
    std::set<int> found;
    for (const auto& p : fills())
      for (int k = 0; k < 8; ++k)
        if (p.style.colour == colour(k)) found.insert(k);
    return found;
  }
  int fills_in(int index) const {
    const auto found = fills();
    return static_cast<int>(std::count_if(found.begin(), found.end(), [&](const auto& p) { return p.style.colour == colour(index); }));
  }
  // Lines of the plot, leaving out the page border.
  int lines_in(int index) const {
    const auto lines = recording.all<higz::Polyline>();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
      return l.style.colour == colour(index) && l.points[0] != higz::Point{0, 0};
    }));
  }
  // Every line, fill and dot drawn, by its points.
  std::vector<std::vector<higz::Point>> drawn() const {
    std::vector<std::vector<higz::Point>> found;
    for (const auto& l : recording.all<higz::Polyline>()) found.push_back(l.points);
    for (const auto& p : fills()) found.push_back(p.points);
    for (const auto& m : recording.all<higz::Markers>()) found.push_back(m.points);
    return found;
  }
  std::size_t dots() const {
    std::size_t n = 0;
    for (const auto& m : recording.all<higz::Markers>()) n += m.points.size();
    return n;
  }

  hbook::Store store;
  higz::Workstations workstations;
  higz::RecordingDevice recording;
  std::ostringstream terminal;
  Plotter plotter{store, workstations, terminal};
};

TEST_F(DegenerateFixture, FlatHistogramsInEveryStyle) {
  // Colours: 1 black, 2 red, 3 green, 4 blue, 5 yellow (the box fill), 6 magenta.
  struct Case {
    float c;
    const char* style;
    std::function<void(DegenerateFixture&)> check;
  };
  const Case cases[] = {
      {0, "LEGO2", [](DegenerateFixture& f) {
         // Sides in the three lower bands, blue tops, the yellow silhouette only.
         EXPECT_EQ(f.fill_colours(), (std::set<int>{2, 3, 4, 5}));
         EXPECT_EQ(f.fills_in(5), 1);
       }},
      {5, "LEGO2", [](DegenerateFixture& f) { EXPECT_GT(f.fills_in(5), 10) << "yellow tops"; }},
      {0, "SURF1", [](DegenerateFixture& f) {
         EXPECT_EQ(f.fill_colours(), (std::set<int>{4, 5}));
         EXPECT_GT(f.fills_in(4), 0);
       }},
      {-31, "SURF2", [](DegenerateFixture& f) { EXPECT_EQ(f.fill_colours(), (std::set<int>{4, 5})); }},
      {17, "SURF2", [](DegenerateFixture& f) { EXPECT_EQ(f.fill_colours(), (std::set<int>{5})); }},
      {0, "SURF3", [](DegenerateFixture& f) {
         // The top plane in blue under the mesh in the histogram colour.
         EXPECT_EQ(f.fill_colours(), (std::set<int>{4, 5}));
         EXPECT_GT(f.lines_in(4), 0);
       }},
      {0, "SURF4", [](DegenerateFixture& f) {
         const auto quads = f.recording.all<higz::GouraudQuad>();
         ASSERT_FALSE(quads.empty());
         for (const auto& q : quads)
           for (const higz::Colour& k : q.colours) EXPECT_EQ(k, quads[0].colours[0]);
       }},
      {0, "COL", [](DegenerateFixture& f) { EXPECT_EQ(f.fill_colours(), (std::set<int>{5, 6})); }},
      {-31, "COL", [](DegenerateFixture& f) { EXPECT_EQ(f.fill_colours(), (std::set<int>{3, 5})); }},
      {0, "CONT", [](DegenerateFixture& f) { EXPECT_EQ(f.lines_in(4), 0) << "no contour line"; }},
      {0, "SCAT", [](DegenerateFixture& f) { EXPECT_EQ(f.dots(), 2500u); }},
      {5, "SCAT", [](DegenerateFixture& f) { EXPECT_EQ(f.dots(), 0u); }},
      {10, "SCAT", [](DegenerateFixture& f) { EXPECT_EQ(f.dots(), 100u); }},
      {100, "SCAT", [](DegenerateFixture& f) { EXPECT_EQ(f.dots(), 2500u); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.style << " all " << c.c);
    book_flat(c.c);
    draw(c.style);
    EXPECT_EQ(terminal.str(), "");
    c.check(*this);
  }
}

TEST_F(DegenerateFixture, SurfaceMeshLinesOnlyWithSurf1) {
  book_flat(0);
  draw("SURF1");
  const int with_mesh = lines_in(1);
  draw("SURF2");
  EXPECT_GT(with_mesh, lines_in(1));
}

TEST_F(DegenerateFixture, LogScaleWithoutPositiveCell) {
  book([](int i, int j) { return -static_cast<float>(i + j) / 4.0f; });
  plotter.hplopt("LOGZ", 1);
  plotter.hplzon(2, 3, 1, " ");
  struct Case {
    const char* style;
    bool flat;
  };
  const Case cases[] = {{"LEGO", false}, {"SURF1", false}, {"COL", true}, {"CONT", true}, {"SCAT", true}, {"FOO", true}};
  for (int zone = 1; zone <= 6; ++zone) {
    const auto [style, flat] = cases[zone - 1];
    SCOPED_TRACE(style);
    draw(style);
    EXPECT_EQ(terminal.str(), " ***** ERROR in IGTABL : Negative logarithmic axis \n");
    EXPECT_EQ(plotter.zoning().current, zone) << "every plot uses its zone";
    EXPECT_EQ(dots(), 0u);
    // Flat styles: the box fill, the frame and its axes; 3-D styles: nothing.
    EXPECT_EQ(fills_in(5), flat ? 1 : 0);
    EXPECT_EQ(fills().size(), flat ? 1u : 0u);
    EXPECT_EQ(lines_in(1) > 0, flat);
    if (flat) continue;
    // Axis titles then go where a flat plot of the zone has them.
    plotter.hplax("x axis", " ");
    const auto texts = recording.all<higz::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].anchor.x, plotter.last_frame()->x1);
    EXPECT_LT(texts[0].anchor.y, plotter.last_frame()->y0);
  }
}

TEST_F(DegenerateFixture, LogScaleLeavesCellsAtOrBelowZeroOnTheFloor) {
  // Every positive cell 2: the others lie below the flat range around log10 2.
  book([](int i, int j) { return (i + j) % 2 == 0 ? 2.0f : 0.0f; });
  plotter.hplopt("LOGZ", 1);
  draw("SCAT");
  EXPECT_EQ(dots(), 50u * 25u) << "25 dots in each cell of 2, none in the others";
  draw("COL");
  EXPECT_EQ(fill_colours(), (std::set<int>{0, 5, 6})) << "white for the empty cells, magenta for the middle";
  // Cells 0 .. 18 as i + j: one dot per whole decade above 1.
  book([](int i, int j) { return static_cast<float>(i + j); });
  draw("SCAT");
  EXPECT_EQ(dots(), 45u) << "cells 10 .. 18";
}

TEST_F(DegenerateFixture, OddOptionsDrawLikeTheirPlainStyle) {
  book([](int i, int j) { return static_cast<float>(i + j); });
  struct Case {
    const char* odd;
    const char* plain;
  };
  for (const Case c : {Case{"FOO", "SCAT"}, Case{"LEGO3", "LEGO"}, Case{"surf9", "SURF"}}) {
    SCOPED_TRACE(c.odd);
    plotter.dot_random().reset();
    draw(c.plain);
    const auto plain = drawn();
    plotter.dot_random().reset();
    draw(c.odd);
    EXPECT_EQ(terminal.str(), "");
    EXPECT_EQ(drawn(), plain);
  }
}

TEST_F(DegenerateFixture, OneDimensionalAndOneCellTables) {
  store.hbook1(2, " ", 10, 0, 10, 0);
  for (int i = 0; i < 10; ++i) store.hfill(2, i + 0.5f, 0, static_cast<float>(i));
  store.hbook2(3, " ", 1, 0, 1, 10, 0, 10, 0);
  for (int j = 0; j < 10; ++j) store.hfill(3, 0.5f, j + 0.5f, static_cast<float>(j));
  for (int id : {2, 3}) {
    SCOPED_TRACE(id);
    recording.clear();
    terminal.str("");
    plotter.hplcon(id, 10, 2);
    EXPECT_EQ(terminal.str(), " ***** ERROR in IGTABL : At least 2 channels are needed in contour \n");
    EXPECT_EQ(lines_in(4), 0);
    EXPECT_GT(lines_in(1), 0) << "frame and axes";
  }
  // A 1-D histogram as a table of one row: ten vertical strips.
  recording.clear();
  terminal.str("");
  plotter.hpltab(2, 1, std::vector<float>{0}, "COL");
  EXPECT_EQ(terminal.str(), "");
  EXPECT_EQ(fill_colours(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace hplot
