// What the metafile holds: a well-formed single-page document, and every
// kind of drawing where the window puts it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "higz/image_device.hpp"
#include "higz/postscript_device.hpp"
#include "picture_support.hpp"

namespace higz {
namespace {

namespace fs = std::filesystem;

constexpr double cm = 72 / 2.54;  // pixels at 72 dpi
// The lower left corner of an 18 x 24 cm picture on the rendered A4 page.
constexpr double page_left = (595.28 - 18 * cm) / 2, page_bottom = 842 - (841.89 - 24 * cm) / 2;

struct Box {
  // The sentinels make an empty picture give x1 = -1, which the text test checks for.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // pixels, inclusive
};

Box ink_box(const testing::Picture& p) {
  Box b;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y) == Colour{1, 1, 1}) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  }
  return b;
}

struct MetafileContent : ::testing::Test {
  MetafileContent() {
    // The process id and test name keep this directory apart from other tests and runs; it is
    // emptied before use and removed when the fixture goes.
    dir = fs::temp_directory_path() /
          ("higz_psc_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~MetafileContent() override { fs::remove_all(dir); }

  // Draws on an 18 x 24 cm picture into a metafile, keeps its text and
  // returns the first rendered page (none when ghostscript fails).
  std::optional<testing::Picture> render(const std::function<void(Device&)>& draw, int* pages = nullptr) {
    const fs::path ps = dir / ("drawing" + std::to_string(++count) + ".ps");
    {
      std::ofstream file(ps);
      PostscriptDevice device(file);
      device.set_picture_size(18, 24);
      draw(device);
    }
    std::ifstream in(ps);
    text = std::string((std::istreambuf_iterator<char>(in)), {});
    // count numbers both the metafile and its pages, so repeated render calls in one test do not
    // overwrite earlier files.
    const auto files = testing::render_postscript(ps, dir / ("page" + std::to_string(count)));
    if (pages) *pages = static_cast<int>(files.size());
    if (files.empty()) return std::nullopt;
    return testing::load_png(files[0]);
  }

  fs::path dir;
  std::string text;
  int count = 0;
};

// px and py map centimetres to pixels of the rendered page, and py flips to rows counted from the
// top: px(1) is 70 and py(1) is 732.
int px(double x_cm) { return static_cast<int>(page_left + x_cm * cm); }
int py(double y_cm) { return static_cast<int>(page_bottom - y_cm * cm); }

const Point big_square[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}};
const FillStyle black{{0, 0, 0}, Interior::solid, 0};

TEST_F(MetafileContent, EveryKindOfDrawingMakesOneWellFormedPage) {
  int pages = 0;
  const auto page = render(
      [](Device& d) {
        d.clip({0.5, 0.5, 17, 23});
        d.line({1, 20}, {17, 20}, LineStyle{{0, 0, 1}, LineType::dash_dot, 2});
        const Point square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
        d.polygon(square, FillStyle{{1, 0, 0}, Interior::hatch, 245});
        for (int type = 1; type <= 5; ++type) {
          const Point at[] = {{2.0 * type, 10}, {2.0 * type, 11}};
          d.markers(at, MarkerStyle{{0, 0.5, 0}, type, 0.5});
        }
        d.text({2, 14}, "[a]^2?x!&y \"s#", TextStyle{{0, 0, 0}, 0.5, 15, HAlign::left, VAlign::baseline});
        d.gouraud_quad({Point{10, 2}, Point{14, 2}, Point{14, 6}, Point{10, 6}},
                       {Colour{1, 0, 0}, Colour{0, 1, 0}, Colour{0, 0, 1}, Colour{1, 1, 0}});
        d.unclip();
        d.polygon(big_square, black);
      },
      &pages);
  ASSERT_TRUE(page) << "ghostscript refused the file";
  EXPECT_EQ(pages, 1);
  // rfind starting at 0 checks that the text begins with the header.
  EXPECT_EQ(text.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_TRUE(text.ends_with("%%EOF\n"));
  for (const char* comment : {"\n%%Pages: 1\n", "\n%%Page: 1 1\n", "\n%%EndComments\n", "\n%%Trailer\n"})
    EXPECT_NE(text.find(comment), std::string::npos) << comment;
  std::istringstream lines(text);
  // Document structuring conventions limit lines to 255 characters.
  for (std::string line; std::getline(lines, line);) ASSERT_LE(line.size(), 255u) << line.substr(0, 60);

  // The bounding box in the trailer holds all the ink.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The last BoundingBox comment is taken, which is the one in the trailer.
  std::istringstream box(text.substr(text.rfind("%%BoundingBox: ") + 15));
  box >> x0 >> y0 >> x1 >> y1;
  EXPECT_GT(page->ink(), 0);
  // The box is in points with y up; 842 - y turns it into rows, and the +1s make its inclusive far
  // edges exclusive.
  EXPECT_EQ(page->ink(x0, 842 - y1, x1 + 1, 842 - y0 + 1), page->ink());
}

TEST_F(MetafileContent, NothingDrawnStillMakesOnePage) {
  int pages = 0;
  const auto page = render([](Device&) {}, &pages);
  ASSERT_TRUE(page);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(page->ink(), 0);
}

TEST_F(MetafileContent, DrawingLandsWithinItsPlace) {
  struct Case {
    const char* name;
    std::function<void(Device&)> draw;
    Rect place;           // cm: where all the ink lies
    double least, most;   // the part of the place that is inked
  };
  const Case cases[] = {
      {"hatch within its square",
       [](Device& d) { d.polygon(big_square, FillStyle{{1, 0, 0}, Interior::hatch, 245}); },
       {1, 1, 8, 8}, 0.05, 0.5},
      {"solid fill cut by the clip",
       [](Device& d) {
         d.clip({3, 3, 5, 5});
         d.polygon(big_square, black);
       },
       {3, 3, 5, 5}, 0.9, 1},
      {"a new clip replaces the last",
       [](Device& d) {
         d.clip({1, 1, 2, 2});
         d.clip({6, 6, 8, 8});
         d.polygon(big_square, black);
       },
       {6, 6, 8, 8}, 0.9, 1},
      {"unclipped drawing after a clip",
       [](Device& d) {
         d.clip({3, 3, 5, 5});
         d.unclip();
         const Point corner[] = {{10, 10}, {12, 10}, {12, 12}, {10, 12}};
         d.polygon(corner, black);
       },
       {10, 10, 12, 12}, 0.9, 1},
      {"circle marker",
       [](Device& d) {
         const Point at[] = {{5, 5}};
         d.markers(at, MarkerStyle{{0, 0, 0}, 4, 1});
       },
       {4.5, 4.5, 5.5, 5.5}, 0.05, 0.5},
      {"dashed line",
       [](Device& d) { d.line({1, 10}, {11, 10}, LineStyle{{0, 0, 0}, LineType::dashed, 1}); },
       {1, 10, 11, 10}, 0, 0},
  };
  for (const Case& c : cases) {
    const auto page = render(c.draw);
    ASSERT_TRUE(page) << c.name;
    // The place's upper edge y1 gives the smaller row y0, because rows count down from the top.
    const int x0 = px(c.place.x0), x1 = px(c.place.x1), y0 = py(c.place.y1), y1 = py(c.place.y0);
    const int ink = page->ink();
    EXPECT_GT(ink, 0) << c.name;
    // All ink must lie within the place widened by one pixel on each side; the end bounds are
    // exclusive, hence +2.
    EXPECT_EQ(page->ink(x0 - 1, y0 - 1, x1 + 2, y1 + 2), ink) << c.name;
    // The dashed line has most 0 and skips the share check, since its place has no height.
    if (c.most > 0) {
      // The area counts the same widened box, which is 3 pixels more each way than x1 - x0 and y1
      // - y0.
      const double area = (x1 - x0 + 3) * (y1 - y0 + 3);
      EXPECT_GE(ink, c.least * area) << c.name;
      EXPECT_LE(ink, c.most * area) << c.name;
    }
  }
  // The dashed line leaves gaps: a third of its length.
  const auto dashed = render(cases[5].draw);
  ASSERT_TRUE(dashed);
  // px(11) - px(1) is 354 - 70 = 284 pixels, so the ink must stay under about 227 pixels.
  EXPECT_LT(dashed->ink(), 0.8 * (px(11) - px(1)));
}

// Texts are strokes on both devices; their ink must land where the window's
// lettering puts it.
TEST_F(MetafileContent, TextsLandWhereTheWindowDrawsThem) {
  struct Case {
    const char* text;
    HAlign h;
    VAlign v;
    double angle;
  };
  const Case cases[] = {{"H", HAlign::left, VAlign::baseline, 0},
                        {"[a]^2?x!y", HAlign::centre, VAlign::half, 0},
                        {"Histogram 1 (lin)", HAlign::right, VAlign::top, 30},
                        {"x \"o#", HAlign::left, VAlign::baseline, 90}};
  for (const Case& c : cases) {
    const TextStyle style{{0, 0, 0}, 0.6, c.angle, c.h, c.v};
    const Point anchor{12, 12};
    const auto page = render([&](Device& d) { d.text(anchor, c.text, style); });
    ASSERT_TRUE(page) << c.text;
    // The window's image at the same scale, within a pixel per 30 cm.
    ImageDevice window(510, 680);
    window.set_picture_size(18, 24);
    window.clear();
    window.text(anchor, c.text, style);
    const fs::path png = dir / "window.png";
    // The window's image goes through a PNG file, so both pictures are read by the same load_png.
    ASSERT_TRUE(window.write_png(png));
    const Box expected = ink_box(*testing::load_png(png));
    const Box got = ink_box(*page);
    // An x1 of -1 would mean the window drew no ink, which would leave nothing to compare.
    ASSERT_GE(expected.x1, 0) << c.text;
    // dx and dy move the window's pixels onto the page: round(42.52) is 43, and round(761.21 -
    // 680) is 81.
    const int dx = static_cast<int>(std::round(page_left)), dy = static_cast<int>(std::round(page_bottom - 680));
    EXPECT_NEAR(got.x0 - dx, expected.x0, 2) << c.text;
    EXPECT_NEAR(got.x1 - dx, expected.x1, 2) << c.text;
    EXPECT_NEAR(got.y0 - dy, expected.y0, 2) << c.text;
    EXPECT_NEAR(got.y1 - dy, expected.y1, 2) << c.text;
  }
}

TEST_F(MetafileContent, GouraudQuadIsShadedBetweenItsCorners) {
  // Red along the bottom edge, blue along the top.
  const Colour red{1, 0, 0}, blue{0, 0, 1};
  const auto page = render([&](Device& d) {
    d.gouraud_quad({Point{2, 2}, Point{10, 2}, Point{10, 10}, Point{2, 10}}, {red, red, blue, blue});
  });
  ASSERT_TRUE(page);
  // shfill is the PostScript smooth-shading operator, so the quad must reach the metafile as a
  // shading.
  EXPECT_NE(text.find("shfill"), std::string::npos);
  // The samples are taken at x = 6 cm, just inside the bottom and top edges and halfway up, where
  // red and blue should mix evenly.
  const Colour bottom = page->at(px(6), py(2.2)), middle = page->at(px(6), py(6)), top = page->at(px(6), py(9.8));
  EXPECT_GT(bottom.r, 0.9);
  EXPECT_LT(bottom.b, 0.1);
  EXPECT_NEAR(middle.r, 0.5, 0.05);
  EXPECT_NEAR(middle.b, 0.5, 0.05);
  // Neither corner colour has green, so blending between them must leave green at exactly 0.
  EXPECT_EQ(middle.g, 0);
  EXPECT_LT(top.r, 0.1);
  EXPECT_GT(top.b, 0.9);
  // All ink must lie within the quad's box widened by a pixel on each side.
  EXPECT_EQ(page->ink(), page->ink(px(2) - 1, py(10) - 1, px(10) + 2, py(2) + 2));
}

}  // namespace
}  // namespace higz
