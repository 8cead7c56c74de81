// The first reference page drawn again: an 18 x 24 cm picture in 2 x 3
// zones on an A4 PostScript page and on a 600 x 600 screen image. The
// pictures are written to <build>/pictures/ for people to put beside
// shared/reference/hplot/page.png and screen1.png.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "higz/image_device.hpp"
#include "hplot/plotter.hpp"
#include "picture_support.hpp"

namespace hplot {
namespace {

namespace fs = std::filesystem;
using higz::Colour;

const fs::path pictures = PICTURES_DIR;

struct ReferencePage : ::testing::Test {
  ReferencePage() {
    fs::create_directories(pictures);
    store.hlimit(500000);
    store.hbook1(1, " ", 50, -5, 5, 0);
    for (int i = 1; i <= 50; ++i) {
      const float x = -5 + (static_cast<float>(i) - 0.5f) * 0.2f;
      store.hfill(1, x, 0, 1000 * std::exp(-0.5f * x * x));
    }
    store.hbook2(2, " ", 30, -3, 3, 30, -3, 3, 0);
    for (int j = 1; j <= 30; ++j) {
      for (int i = 1; i <= 30; ++i) {
        const float x = -3 + (static_cast<float>(i) - 0.5f) * 0.2f;
        const float y = -3 + (static_cast<float>(j) - 0.5f) * 0.2f;
        store.hfill(2, x, y, 100 * std::exp(-(x * x - 1.2f * x * y + y * y) / (2 * (1 - 0.36f))));
      }
    }
  }

  // The set-up of the reference run: picture, sizes, zones, metafile.
  void start_document(std::ostream& postscript) {
    plotter.hplint(0);
    workstations.attach(screen);
    float w = 18, h = 24;
    plotter.hplsiz(w, h, " ");
    plotter.hplset("YGTI", 1.0f);
    for (const char* n : {"ASIZ", "CSIZ", "GSIZ", "KSIZ", "PSIZ", "SSIZ", "VSIZ", "TSIZ"}) plotter.hplset(n, 0.15f);
    for (const char* n : {"XMGL", "XMGR", "XWIN"}) plotter.hplset(n, 1.8f);
    for (const char* n : {"YMGL", "YMGU", "YWIN"}) plotter.hplset(n, 1.6f);
    plotter.hplset("XTIC", 0.27f);
    plotter.hplset("YTIC", 0.24f);
    plotter.hplset("XLAB", 1.26f);
    plotter.hplset("XVAL", 0.36f);
    plotter.hplset("YLAB", 1.0f);
    plotter.hplset("YVAL", 0.16f);
    workstations.igmeta(postscript, -111);
    plotter.hplzon(2, 3, 1, "    ");
    plotter.hplset("YLAB", 0.6f);
  }

  void draw_page(std::ostream& postscript) {
    start_document(postscript);
    // (a)
    plotter.hplopt("DATE", 1);
    plotter.hplset("DATE", 2);
    plotter.hplset("PCOL", 1105);
    plotter.hplset("HCOL", 1102);
    plotter.hplset("BCOL", 1103);
    plotter.hplopt("LINY", 1);
    plotter.hplot(1, " ", " ", 0);
    plotter.hplcom(1.8f, 22.9f, "Histogram  1 (lin) at z=  2.500 m (AB12)");
    plotter.hplcom(6.3f, 15.7f, "x^,! (mrad)");
    plotter.hplcom(0.3f, 22.9f, "[b");
    plotter.hplcom(0.3f, 22.2f, "[x]! (cm)");
    // (b)
    plotter.hplset("PCOL", 0);
    plotter.hplset("HCOL", 0);
    plotter.hplset("HTYP", 354);
    plotter.hplset("BCOL", 0);
    plotter.hplopt("LOGY", 1);
    plotter.hplot(1, " ", " ", 0);
    plotter.hplcom(10.8f, 22.9f, "Histogram  1 (log) at z=  2.500 m (AB12)");
    plotter.hplcom(15.3f, 15.7f, "x^,! (mrad)");
    plotter.hplcom(9.3f, 22.9f, "[b");
    plotter.hplcom(9.3f, 22.2f, "[x]! (cm)");
    // (c) to (f)
    plotter.hplopt("LINY", 1);
    plotter.hplcon(2, 10, 1);
    plotter.hplset("HCOL", 1107);
    plotter.hplset("BCOL", 1104);
    plotter.hplset("PCOL", 1105);
    plotter.hplopt("LINZ", 1);
    plotter.hplcon(2, 10, 0);
    const float par[] = {0};
    plotter.hpltab(2, 1, par, "COL");
    plotter.hplot(2, " ", " ", 0);
    workstations.igterm();
    workstations.igmeta(999, 0);
  }

  // Pages 2 and 3: the lego and surface styles seen from theta 30, phi 45,
  // with the colours page 1 left set.
  void draw_3d_page(std::ostream& postscript, const std::vector<const char*>& styles) {
    start_document(postscript);
    plotter.hplset("HCOL", 1107);
    plotter.hplset("BCOL", 1104);
    plotter.hplset("PCOL", 1105);
    plotter.hplopt("DATE", 1);
    const float par[] = {30, 45, 0};
    for (const char* style : styles) {
      plotter.hpltab(2, 3, par, style);
      if (std::string_view(style) == "SURF3") plotter.hplax("x^,! (mrad)", " ");
    }
    workstations.igterm();
    workstations.igmeta(999, 0);
  }

  std::ostringstream terminal;
  hbook::Store store{terminal};
  higz::Workstations workstations{terminal};
  higz::ImageDevice screen{600, 600};
  Plotter plotter{store, workstations, terminal};
};

int count(const higz::testing::Picture& p, Colour c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += p.at(x, y) == c;
  }
  return n;
}

TEST_F(ReferencePage, PostscriptPageHasTheZonesWhereTheReferenceHasThem) {
  const fs::path ps = pictures / "page.ps";
  {
    std::ofstream file(ps);
    draw_page(file);
  }
  EXPECT_EQ(terminal.str(), "");
  const auto pages = higz::testing::render_postscript(ps, pictures / "page");
  ASSERT_EQ(pages.size(), 1u);
  fs::rename(pages[0], pictures / "page.png");
  const auto page = higz::testing::load_png(pictures / "page.png");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->width, 595);

  // Page cm to pixels at 72 dpi: the picture's top left corner at (42.5, 80.8).
  const double cm = 72 / 2.54;
  auto px = [&](double x) { return static_cast<int>(42.52 + x * cm); };
  auto py = [&](double y) { return static_cast<int>(80.84 + (24 - y) * cm); };
  const Colour red{1, 0, 0}, green{0, 1, 0}, yellow{1, 1, 0}, black{0, 0, 0};
  // Outside the picture the page is white; inside PCOL 1105 made it yellow.
  EXPECT_EQ(page->ink(0, 0, 595, py(24) - 2), 0);
  EXPECT_EQ(page->ink(0, py(0) + 2, 595, 842), 0);
  EXPECT_EQ(page->at(px(0.5), py(12)), yellow);
  // Zone (a): green frame x 1.8..8.1, y 16.5..22.4 with red bars in the middle.
  const double a_top = 22.4, a_bottom = 24 - 1.6 - (24 - 6.4) / 3 + 1.6 / 3;
  EXPECT_EQ(page->at(px(2.0), py(a_top - 0.5)), green);
  EXPECT_EQ(page->at(px(4.95), py(a_bottom + 1.0)), red);
  EXPECT_GT(count(*page, red, px(1.8), py(a_top), px(8.1), py(a_bottom)), 1500);
  // Zone (b): black hatch over the yellow page, no green.
  EXPECT_GT(count(*page, black, px(9.9), py(a_top), px(16.2), py(a_bottom)), 1000);
  EXPECT_GT(count(*page, yellow, px(9.9), py(a_top), px(16.2), py(a_bottom)), 10000);
  EXPECT_EQ(count(*page, green, px(9.9), py(a_top), px(16.2), py(a_bottom)), 0);
  // The date: ink near the top right corner of the picture.
  EXPECT_GT(page->ink(px(13.5), py(23.6), px(17.6), py(23.2)) -
                count(*page, yellow, px(13.5), py(23.6), px(17.6), py(23.2)), 20);
  EXPECT_TRUE(screen.write_png((pictures / "screen1.png").string()));
}

// Renders the page and returns it; the picture files are kept.
std::optional<higz::testing::Picture> render(const fs::path& ps, const std::string& name) {
  const auto pages = higz::testing::render_postscript(ps, pictures / name);
  if (pages.size() != 1) return std::nullopt;
  fs::rename(pages[0], pictures / (name + ".png"));
  return higz::testing::load_png(pictures / (name + ".png"));
}

TEST_F(ReferencePage, LegoAndSurfacePagesShowTheirStylesInTheZones) {
  struct Page {
    std::string name;
    std::string screen;
    std::vector<const char*> styles;
  };
  const Page pages[] = {{"page2", "screen2", {"LEGO", "LEGO1", "LEGO2", "SURF", "SURF1", "SURF2"}},
                        {"page3", "screen3", {"SURF3", "SURF4"}}};
  const double cm = 72 / 2.54;
  auto px = [&](double x) { return static_cast<int>(42.52 + x * cm); };
  auto py = [&](double y) { return static_cast<int>(80.84 + (24 - y) * cm); };
  const Colour blue{0, 0, 1}, red{1, 0, 0}, cyan{0, 1, 1}, magenta{1, 0, 1};
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    const fs::path ps = pictures / (page.name + ".ps");
    {
      std::ofstream file(ps);
      draw_3d_page(file, page.styles);
    }
    EXPECT_EQ(terminal.str(), "");
    EXPECT_TRUE(screen.write_png((pictures / (page.screen + ".png")).string()));
    const auto picture = render(ps, page.name);
    ASSERT_TRUE(picture);
    // Zone k (0-based) of the 2 x 3 grid: frame 6.3 x 5.87 cm.
    for (std::size_t k = 0; k < page.styles.size(); ++k) {
      SCOPED_TRACE(page.styles[k]);
      const double x0 = 1.8 + static_cast<double>(k % 2) * 8.1, y1 = 22.4 - static_cast<double>(k / 2) * 7.47;
      const int left = px(x0), right = px(x0 + 6.3), top = py(y1), bottom = py(y1 - 5.87);
      // The back walls are blue (BCOL 1104) above the middle of the zone.
      EXPECT_GT(count(*picture, blue, left, top, right, (top + bottom) / 2), 500);
      const std::string style = page.styles[k];
      if (style == "LEGO" || style == "SURF" || style == "SURF3") {
        EXPECT_GT(count(*picture, cyan, left, top, right, bottom), 300);  // HCOL 1107 lines
      }
      if (style == "LEGO2" || style == "SURF1" || style == "SURF2" || style == "SURF3") {
        EXPECT_GT(count(*picture, red, left, top, right, bottom), 300);      // the lowest band
        EXPECT_GT(count(*picture, magenta, left, top, right, bottom), 10);  // the fifth band
      }
    }
  }
}

}  // namespace
}  // namespace hplot
