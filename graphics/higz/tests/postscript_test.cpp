#include "higz/postscript_device.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "higz/workstations.hpp"
#include "picture_support.hpp"

namespace higz {
namespace {

namespace fs = std::filesystem;

struct Metafile : ::testing::Test {
  Metafile() {
    dir = fs::temp_directory_path() /
          ("higz_ps_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Metafile() override { fs::remove_all(dir); }

  // Draws one 18 x 24 cm picture into hist.ps, the file it returns.
  fs::path write_picture(const std::function<void(Workstations&)>& draw) {
    const fs::path ps = dir / "hist.ps";
    std::ofstream file(ps);
    Workstations ws(terminal);
    ws.set_picture_size(18, 24);
    ws.igmeta(file, -111);
    ws.clear();
    draw(ws);
    ws.igmeta(999, 0);
    return ps;
  }

  // The picture rendered at 72 dpi: the page, or nothing unless there is
  // exactly one.
  std::optional<testing::Picture> one_page(const std::function<void(Workstations&)>& draw) {
    const auto pages = testing::render_postscript(write_picture(draw), dir / "page");
    if (pages.size() != 1) return std::nullopt;
    return testing::load_png(pages[0]);
  }

  fs::path dir;
  std::ostringstream terminal;
};

constexpr double cm = 72 / 2.54;  // pixels at 72 dpi
constexpr double picture_cm = 113.42 / 4;  // the metafile's centimetre, in pixels at 72 dpi

// The pixel of a picture point (cm) of an 18 x 24 cm picture on the rendered A4 page.
int page_x(double x) { return static_cast<int>(42.685 + x * picture_cm); }
int page_y(double y) { return static_cast<int>(842 - 80.73 - y * picture_cm); }

// A filled square of 2 cm at (1, 20) cm on an 18 x 24 cm picture, centred on A4.
void draw_square(Device& d) {
  const Point square[] = {{1, 20}, {3, 20}, {3, 22}, {1, 22}};
  d.polygon(square, FillStyle{{1, 0, 0}, Interior::solid, 0});
}

TEST_F(Metafile, OnePageWithThePictureCentredAtTrueSize) {
  const fs::path ps = write_picture([](Workstations& ws) {
    draw_square(ws);
    ws.igterm();
  });
  std::ifstream in(ps);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(text.rfind("%!PS", 0), 0u);
  EXPECT_NE(text.find("%%EOF"), std::string::npos);

  const auto pages = testing::render_postscript(ps, dir / "page");
  ASSERT_EQ(pages.size(), 1u);
  const auto page = testing::load_png(pages[0]);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width, 595);
  EXPECT_EQ(page->height, 842);
  // The picture's lower left corner lies at (42.685, 842 - 80.73) px.
  const int x0 = page_x(1), x1 = page_x(3);
  const int y0 = page_y(22), y1 = page_y(20);
  const int inside = (x1 - x0 - 4) * (y1 - y0 - 4);
  EXPECT_EQ(page->ink(x0 + 2, y0 + 2, x1 - 2, y1 - 2), inside);
  EXPECT_EQ(page->ink(), page->ink(x0 - 2, y0 - 2, x1 + 2, y1 + 2));
  EXPECT_EQ(page->at((x0 + x1) / 2, (y0 + y1) / 2), (Colour{1, 0, 0}));
}

TEST_F(Metafile, EachPageInAFileOfItsOwn) {
  // The viewer's cycle: open the file, activate, draw, finish, close; again.
  Workstations ws(terminal);
  for (const char* name : {"first.ps", "second.ps"}) {
    std::ofstream file(dir / name);
    ws.igmeta(file, -111);
    ws.clear();
    draw_square(ws);
    ws.igterm();
    ws.igmeta(999, 0);
  }
  draw_square(ws);  // no metafile active any more: nothing to write to
  for (const char* name : {"first.ps", "second.ps"}) {
    const auto pages = testing::render_postscript(dir / name, dir / name);
    ASSERT_EQ(pages.size(), 1u) << name;
    EXPECT_GT(testing::load_png(pages[0])->ink(), 0) << name;
  }
}

TEST_F(Metafile, AClearAfterDrawingStartsANewPage) {
  const fs::path ps = dir / "two.ps";
  {
    std::ofstream file(ps);
    PostscriptDevice device(file);
    device.clear();  // nothing drawn yet: no empty first page
    draw_square(device);
    device.clear();
    draw_square(device);
  }
  EXPECT_EQ(testing::render_postscript(ps, dir / "page").size(), 2u);
}

TEST_F(Metafile, LargePictureIsShrunkToTheUsableArea) {
  const fs::path ps = dir / "large.ps";
  {
    std::ofstream file(ps);
    PostscriptDevice device(file);
    device.set_picture_size(40, 40);
    const Point all[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    device.polygon(all, FillStyle{{0, 0, 0}, Interior::solid, 0});
  }
  const auto pages = testing::render_postscript(ps, dir / "page");
  ASSERT_EQ(pages.size(), 1u);
  const auto page = testing::load_png(pages[0]);
  ASSERT_TRUE(page);
  // 19.6 cm square, centred.
  const int side = static_cast<int>(19.6 * cm);
  EXPECT_NEAR(page->ink(), side * side, 4 * side);
  EXPECT_EQ(page->ink(0, 0, 595, 842 / 2 - side / 2 - 2), 0);
}

TEST_F(Metafile, WithoutADisplayOneWarningAndTheMetafileAlone) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  const fs::path ps = dir / "alone.ps";
  {
    std::ofstream file(ps);
    Workstations ws(terminal);
    ws.open_screen(1);
    ws.igset("2BUF", 11);
    int x, y, w, h;
    ws.ixgetge(ws.ixgetwi(1), x, y, w, h);
    ws.ixrscwi(ws.ixgetwi(1), 552, 737);
    ws.ixclrwi();
    ws.igmeta(file, -111);
    draw_square(ws);
    ws.igterm();
    ws.igmeta(999, 0);
  }
  if (display) ::setenv("DISPLAY", saved.c_str(), 1);
  const std::string warning = terminal.str();
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
  EXPECT_NE(warning.find("WARNING"), std::string::npos);
  const auto pages = testing::render_postscript(ps, dir / "page");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_GT(testing::load_png(pages[0])->ink(), 0);
}

TEST_F(Metafile, GouraudQuadsKeepTheirOrderAmongOtherDrawing) {
  // Two overlapping quads of one colour each, then a square over both; the
  // quads gather into one shading, yet the later one and the square win.
  const auto page = one_page([](Workstations& ws) {
    const Colour green{0, 1, 0}, blue{0, 0, 1};
    ws.gouraud_quad({Point{1, 1}, Point{9, 1}, Point{9, 9}, Point{1, 9}}, {green, green, green, green});
    ws.gouraud_quad({Point{5, 5}, Point{13, 5}, Point{13, 13}, Point{5, 13}}, {blue, blue, blue, blue});
    const Point square[] = {{11, 11}, {12, 11}, {12, 12}, {11, 12}};
    ws.polygon(square, FillStyle{{1, 0, 0}, Interior::solid, 0});
  });
  ASSERT_TRUE(page);
  auto at = [&](double x, double y) { return page->at(page_x(x), page_y(y)); };
  EXPECT_EQ(at(3, 3), (Colour{0, 1, 0}));
  EXPECT_EQ(at(7, 7), (Colour{0, 0, 1}));  // where they overlap: the later quad
  EXPECT_EQ(at(11.5, 11.5), (Colour{1, 0, 0}));
}

TEST_F(Metafile, LinesKeepTheirOrderWhenGatheredIntoStrokes) {
  // Thick red, blue, red lines: the blue one crosses the first red one and
  // must lie on top of it; the second red one crosses the blue one.
  const auto page = one_page([](Workstations& ws) {
    const LineStyle red{{1, 0, 0}, LineType::solid, 8}, blue{{0, 0, 1}, LineType::solid, 8};
    ws.line({1, 5}, {9, 5}, red);
    ws.line({5, 1}, {5, 9}, blue);
    ws.line({1, 7}, {9, 7}, red);
  });
  ASSERT_TRUE(page);
  auto at = [&](double x, double y) { return page->at(page_x(x), page_y(y)); };
  EXPECT_EQ(at(5, 5), (Colour{0, 0, 1}));
  EXPECT_EQ(at(5, 7), (Colour{1, 0, 0}));
  EXPECT_EQ(at(3, 5), (Colour{1, 0, 0}));
}

TEST_F(Metafile, DotsLeaveInkWhereTheyLieAndNowhereElse) {
  const Point dots[] = {{2, 2}, {10, 20}};
  const auto page = one_page([&](Workstations& ws) { ws.markers(dots, MarkerStyle{{1, 0, 0}, 1, 0.28}); });
  ASSERT_TRUE(page);
  int near_dots = 0;
  for (const Point& dot : dots) {
    const int x = page_x(dot.x), y = page_y(dot.y);
    const int ink = page->ink(x - 1, y - 1, x + 2, y + 2);
    EXPECT_GT(ink, 0) << dot.x;
    near_dots += ink;
  }
  EXPECT_EQ(page->ink(), near_dots);
}

}  // namespace
}  // namespace higz
