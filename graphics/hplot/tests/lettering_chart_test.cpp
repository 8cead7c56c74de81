// The lettering chart (every character, escape, size, rotation and
// alignment) drawn through the plotter into the PostScript metafile,
// rendered at 144 dpi and compared region by region with the page the
// original library drew (reference/lettering.png). Our rendering is left in
// <build>/pictures/lettering.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hplot/plotter.hpp"
#include "picture_support.hpp"

namespace hplot {
namespace {

namespace fs = std::filesystem;
using higz::HAlign;
using higz::Point;
using higz::VAlign;

const higz::Colour black{0, 0, 0};

// Characters the original drew as "z" and we draw with their own glyphs.
constexpr std::string_view mended = "%':;@\\_`{|}~";

struct Chart {
  std::ostringstream terminal;
  hbook::Store store{terminal};
  higz::Workstations workstations{terminal};
  Plotter plotter{store, workstations, terminal};

  void comment(float size, float x, float y, std::string_view text) {
    plotter.hplset("CSIZ", size);
    plotter.hplcom(x, y, text);
  }
  void text(double x, double y, std::string_view text, double angle, HAlign h, VAlign v) {
    workstations.text({x, y}, text, {black, 0.5, angle, h, v});
  }
  void line(Point from, Point to, higz::LineType type = higz::LineType::solid) {
    workstations.line(from, to, {black, type, 1});
  }
  void cross(Point at) {
    line({at.x - 0.1, at.y}, {at.x + 0.1, at.y});
    line({at.x, at.y - 0.1}, {at.x, at.y + 0.1});
  }

  void draw(std::ostream& postscript) {
    plotter.hplint(0);
    float width = 18, height = 24;
    plotter.hplsiz(width, height, " ");
    workstations.igmeta(postscript, -111);
    plotter.begin_plot();  // an empty frame: comments need a plot before them
    const Point page[] = {{0, 0}, {18, 0}, {18, 24}, {0, 24}, {0, 0}};
    workstations.polyline(page, {black, higz::LineType::solid, 1});

    comment(0.25f, 0.2f, 23.3f, "(a) ASCII 32-126, one HPLCOM per char, CSIZ 0.5 (code below)");
    for (int code = 32; code <= 126; ++code) {
      const float x = 1.5f + static_cast<float>((code - 32) % 16);
      const float y = 22.2f - 1.2f * static_cast<float>((code - 32) / 16);
      comment(0.5f, x, y, std::string(1, static_cast<char>(code)));
      char number[8];
      std::snprintf(number, sizeof number, "%3d", code);
      comment(0.18f, x, y - 0.4f, number);
    }
    comment(0.4f, 1.0f, 15.0f, "A%B'C:D;E@F\\G_H`I{J|K}L~M");
    comment(0.25f, 11.0f, 15.0f, "(a2) unmapped chars, size 0.4");

    comment(0.25f, 0.2f, 14.45f, "(b) Greek, left bracket + letter, size 0.5");
    for (int k = 1; k <= 26; ++k) {
      const float x = 0.38f + 0.62f * static_cast<float>(k);
      const char lower = static_cast<char>('a' + k - 1), upper = static_cast<char>('A' + k - 1);
      comment(0.5f, x, 13.8f, std::string("[") + lower);
      comment(0.5f, x, 12.6f, std::string("[") + upper);
      comment(0.2f, x, 13.35f, std::string(1, lower));
      comment(0.2f, x, 12.15f, std::string(1, upper));
    }

    comment(0.25f, 0.2f, 11.75f, "(c) super- and subscripts, size 0.5");
    struct Placed {
      float x, y;
      const char* text;
    };
    const Placed scripts[] = {{1.0f, 11.0f, "x^2!"},      {2.5f, 11.0f, "x?i!"},     {4.0f, 11.0f, "10^-3!"},
                              {6.3f, 11.0f, "x^,! (mrad)"}, {10.5f, 11.0f, "[b"},      {11.8f, 11.0f, "[x]! (cm)"},
                              {1.0f, 10.0f, "x?i&^2!"},   {2.5f, 10.0f, "<ABC>DEF"}, {6.3f, 10.0f, "a\"Z#b"},
                              {9.3f, 10.0f, "AB$CD"},     {11.0f, 10.0f, "   lead"}, {13.5f, 10.0f, "E=mc^2!"}};
    for (const Placed& p : scripts) comment(0.5f, p.x, p.y, p.text);

    comment(0.25f, 0.2f, 9.45f, "(d) one title at 0.2, 0.3, 0.5");
    const char* title = "Histogram  1 (lin) at z=  2.500 m (AB12)";
    comment(0.2f, 1.0f, 8.9f, title);
    comment(0.3f, 1.0f, 8.3f, title);
    comment(0.5f, 1.0f, 7.4f, title);
    comment(0.5f, -12.5f, 3.3f, "x neg");
    comment(0.5f, -12.5f, -2.5f, "x y neg");

    comment(0.25f, 0.2f, 6.9f, "(e) ITX angles and alignments, size 0.5");
    text(1.5, 1.0, "Angle 90", 90, HAlign::left, VAlign::baseline);
    text(2.5, 1.0, "Angle 30", 30, HAlign::left, VAlign::baseline);
    text(7.6, 6.3, "Angle 270", 270, HAlign::left, VAlign::baseline);
    text(4.6, 6.4, "Right 90", 90, HAlign::right, VAlign::baseline);
    text(12.5, 6.0, "Left", 0, HAlign::left, VAlign::baseline);
    text(12.5, 5.0, "Centre", 0, HAlign::centre, VAlign::baseline);
    text(12.5, 4.1, "Right", 0, HAlign::right, VAlign::baseline);
    text(9.0, 1.5, "Base", 0, HAlign::left, VAlign::baseline);
    text(11.0, 1.5, "Top", 0, HAlign::left, VAlign::top);
    text(12.7, 1.5, "Half", 0, HAlign::left, VAlign::half);
    text(14.7, 1.5, "Bottom", 0, HAlign::left, VAlign::baseline);
    line({12.5, 2.2}, {12.5, 6.6});
    line({8.8, 1.5}, {17.5, 1.5});
    for (const Point at : {Point{1.5, 1.0}, Point{2.5, 1.0}, Point{7.6, 6.3}, Point{4.6, 6.4}}) cross(at);

    comment(0.25f, 9.0f, 0.45f, "(f) line types 1-4");
    for (int k = 1; k <= 4; ++k) {
      const double y = 0.9 - 0.2 * (k - 1);
      line({13.0, y}, {17.5, y}, static_cast<higz::LineType>(k));
    }
    workstations.igmeta(999, 0);
  }
};

// Page cm to pixels of the 144 dpi rendering (y from the top), as the
// original placed its 18 x 24 cm picture on A4.
int column(double x) { return static_cast<int>(2 * (20 + (113.42 * x + 90.74) / 4)); }
int row(double y) { return static_cast<int>(2 * (842 - (28 + (113.42 * y + 210.93) / 4))); }

struct Region {
  const char* name;
  double x0, y0, x1, y1;  // page cm
};

constexpr double tile_width = 1.0;  // cm
constexpr int minimum_ink = 60;     // pixels in a tile worth comparing

bool dark(const higz::Colour& c) { return c.r + c.g + c.b < 1.5; }

// Whether a picture has ink within a pixel of (x, y).
bool ink_near(const higz::testing::Picture& p, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dark(p.at(x + dx, y + dy))) return true;
    }
  }
  return false;
}

// Where our page rightly differs from the original's: the cells of the
// mended characters in the character table and the text a"Z#b, its infinity
// which is in no font file.
std::vector<Region> differing_places() {
  std::vector<Region> places{{"infinity", 6.2, 9.8, 9.2, 10.7}};
  for (const char c : mended) {
    const double x = 1.5 + (c - 32) % 16, y = 22.2 - 1.2 * ((c - 32) / 16);
    places.push_back({"mended", x - 0.1, y - 0.21, x + 0.8, y + 0.7});
  }
  return places;
}

// Ink of either picture without ink of the other within a pixel, as a share
// of all ink in the region.
double share_apart(const higz::testing::Picture& ours, const higz::testing::Picture& theirs, const Region& r) {
  static const std::vector<Region> skipped = differing_places();
  auto skip = [&](int x, int y) {
    for (const Region& s : skipped) {
      if (x >= column(s.x0) && x < column(s.x1) && y >= row(s.y1) && y < row(s.y0)) return true;
    }
    return false;
  };
  int lone = 0, ink = 0;
  for (int y = row(r.y1); y < row(r.y0); ++y) {
    for (int x = column(r.x0); x < column(r.x1); ++x) {
      if (skip(x, y)) continue;
      const bool a = dark(ours.at(x, y)), b = dark(theirs.at(x, y));
      ink += a || b;
      lone += (a && !ink_near(theirs, x, y)) || (b && !ink_near(ours, x, y));
    }
  }
  return ink < minimum_ink ? 0.0 : static_cast<double>(lone) / ink;
}

// The largest share apart in the tiles of a region, a glyph or two wide.
double mismatch(const higz::testing::Picture& ours, const higz::testing::Picture& theirs, const Region& r) {
  double worst = 0;
  for (double x = r.x0; x < r.x1; x += tile_width / 2) {
    worst = std::max(worst, share_apart(ours, theirs, {r.name, x, r.y0, std::min(x + tile_width, r.x1), r.y1}));
  }
  return worst;
}

TEST(LetteringChart, PageMatchesTheOriginalRegionByRegion) {
  const fs::path pictures = PICTURES_DIR;
  fs::create_directories(pictures);
  const fs::path ps = pictures / "lettering.ps";
  Chart chart;
  {
    std::ofstream file(ps);
    chart.draw(file);
  }
  EXPECT_EQ(chart.terminal.str(), "");
  const auto pages = higz::testing::render_postscript(ps, pictures / "lettering", 144);
  ASSERT_EQ(pages.size(), 1u) << "ghostscript refused " << ps;
  fs::rename(pages[0], pictures / "lettering.png");
  const auto ours = higz::testing::load_png(pictures / "lettering.png");
  const auto theirs = higz::testing::load_png(fs::path(REFERENCE_DIR) / "lettering.png");
  ASSERT_TRUE(ours && theirs);
  ASSERT_EQ(ours->width, theirs->width);
  ASSERT_EQ(ours->height, theirs->height);

  // Rows cut into tiles small enough that one wrong glyph or a text out of
  // place shows (a right page stays below 0.02, a wrong glyph goes past 0.3).
  std::vector<Region> regions{{"section label (a)", 0.1, 23.2, 17.9, 23.7},
                              {"Greek small letters", 0.5, 13.2, 17.9, 14.3},
                              {"Greek capitals", 0.5, 12.0, 17.9, 13.2},
                              {"superscripts and subscripts", 0.5, 10.7, 17.9, 11.6},
                              {"escapes", 0.5, 9.7, 17.9, 10.7},
                              {"title at 0.2 and 0.3", 0.5, 8.1, 17.9, 9.4},
                              {"title at 0.5", 0.5, 7.2, 17.9, 8.1},
                              {"rotations", 0.5, 0.9, 8.5, 6.85},
                              {"alignments", 8.5, 0.9, 17.9, 6.85}};
  const char* ascii_rows[] = {"ASCII 32-47", "ASCII 48-63", "ASCII 64-79", "ASCII 80-95", "ASCII 96-111", "ASCII 112-126"};
  for (int r = 0; r < 6; ++r) {
    const double y = 22.2 - 1.2 * r;
    regions.push_back({ascii_rows[r], 0.9, y - 0.6, 17.9, y + 0.6});
  }
  for (const Region& r : regions) {
    EXPECT_LT(mismatch(*ours, *theirs, r), 0.05) << r.name;
  }
}

}  // namespace
}  // namespace hplot
