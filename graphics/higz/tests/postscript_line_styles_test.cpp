// Line widths and dash patterns on paper: fixed lengths in points whatever
// the picture's scale, the pattern starting anew on every line.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "higz/postscript_device.hpp"
#include "picture_support.hpp"

namespace higz {
namespace {

namespace fs = std::filesystem;

// The setting that follows the first "m" of the drawing.
std::string setting_before_first_line(const std::string& text, std::string_view op) {
  const std::size_t line = text.find(" m\n");
  const std::size_t end = text.rfind(op, line);
  const std::size_t start = text.rfind('\n', end) + 1;
  return text.substr(start, end + op.size() - start);
}

TEST(PostscriptLineStyles, WidthAndDashesOfEachLineTypeAtAnyScale) {
  struct Case {
    LineType type;
    double width;
    double picture;  // cm square
    const char* stroke_width;
    const char* dashes;
  };
  const Case cases[] = {
      {LineType::solid, 1, 18, "0.25 w", "[]0 d"},
      {LineType::solid, 0.3, 18, "0.25 w", "[]0 d"},
      {LineType::dashed, 1, 18, "0.25 w", "[3 3 ]0 d"},
      {LineType::dashed, 1, 9, "0.25 w", "[3 3 ]0 d"},    // picture twice the size on paper
      {LineType::dotted, 2.9, 18, "0.5 w", "[1 2 ]0 d"},  // width scales are whole
      {LineType::dotted, 1, 40, "0.25 w", "[1 2 ]0 d"},   // picture shrunk to fit
      {LineType::dash_dot, 4, 18, "1 w", "[3 3.75 1 3.75 ]0 d"},
      {LineType::dash_dot, 12, 18, "3 w", "[3 3.75 1 3.75 ]0 d"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    {
      PostscriptDevice device(out);
      device.set_picture_size(c.picture, c.picture);
      device.line({1, 1}, {5, 1}, LineStyle{{0, 0, 0}, c.type, c.width});
    }
    const std::string label = std::to_string(static_cast<int>(c.type)) + " width " + std::to_string(c.width);
    EXPECT_EQ(setting_before_first_line(out.str(), " w"), c.stroke_width) << label;
    EXPECT_EQ(setting_before_first_line(out.str(), " d"), c.dashes) << label;
  }
}

TEST(PostscriptLineStyles, EveryLineOfAGatheredStrokeStartsItsPatternAnew) {
  // Two dashed lines of one stroke, the first 4.5 pt long: had the pattern
  // run on, the second would start 1.5 pt into a gap.
  const fs::path dir = fs::temp_directory_path() / ("higz_dashes_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  constexpr double pt = 2.54 / 72;  // cm
  const LineStyle dashed{{0, 0, 0}, LineType::dashed, 4};
  {
    std::ofstream file(dir / "dashes.ps");
    PostscriptDevice device(file);
    device.set_picture_size(18, 24);
    device.line({2, 12}, {2 + 4.5 * pt, 12}, dashed);
    device.line({2, 10}, {8, 10}, dashed);
  }
  const auto pages = testing::render_postscript(dir / "dashes.ps", dir / "page", 144);
  ASSERT_EQ(pages.size(), 1u);
  const auto page = testing::load_png(pages[0]);
  fs::remove_all(dir);
  ASSERT_TRUE(page);
  // 2 pixels per point; the picture's lower left corner at (42.52, 80.84) pt.
  auto x = [](double cm) { return static_cast<int>(2 * (42.52 + cm / pt)); };
  const int y = static_cast<int>(2 * (841.89 - 80.84 - 10 / pt));
  // 1 pt into the second line lies in its first dash, 4.5 pt in its first gap.
  EXPECT_EQ(page->at(x(2) + 2, y), (Colour{0, 0, 0}));
  EXPECT_EQ(page->at(x(2) + 9, y), (Colour{1, 1, 1}));
}

}  // namespace
}  // namespace higz
