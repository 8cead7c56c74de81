// Every 2-D style drawn into the metafile alone gives one complete,
// readable page with the plot on it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "hplot/plotter.hpp"
#include "picture_support.hpp"

namespace hplot {
namespace {

namespace fs = std::filesystem;

TEST(MetafileStyles, EachStyleMakesOneCompletePage) {
  // The directory name carries the process id, so separate runs do not share files; an ASSERT that
  // stops the test leaves the directory behind, because remove_all is never reached.
  const fs::path dir = fs::temp_directory_path() / ("hplot_styles_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* style : {"SCAT", "CONT", "COL", "LEGO", "LEGO1", "LEGO2", "SURF", "SURF1", "SURF2",
                            "SURF3", "SURF4"}) {
    std::ostringstream terminal;
    hbook::Store store(terminal);
    store.hlimit(100000);
    // Histogram 2 has 20 x 20 bins over -3..3 on each axis, so each bin is 0.3 wide.
    store.hbook2(2, " ", 20, -3, 3, 20, -3, 3, 0);
    for (int j = 0; j < 20; ++j) {
      for (int i = 0; i < 20; ++i) {
        // These are the bin centres: i = 0 gives -3 + 0.15 = -2.85 and i = 19 gives 2.85. The
        // weight is a Gaussian of height 100 at the origin.
        const float x = -3 + (static_cast<float>(i) + 0.5f) * 0.3f;
        const float y = -3 + (static_cast<float>(j) + 0.5f) * 0.3f;
        store.hfill(2, x, y, 100 * std::exp(-(x * x + y * y) / 2));
      }
    }
    const fs::path ps = dir / (std::string(style) + ".ps");
    {
      // The stream is scoped to this block, so it is flushed and closed before the file is read
      // back below.
      std::ofstream file(ps);
      higz::Workstations workstations(terminal);
      Plotter plotter(store, workstations, terminal);
      plotter.hplint(0);
      workstations.igmeta(file, -111);
      float width = 18, height = 24;
      plotter.hplsiz(width, height, " ");
      plotter.hplzon(1, 1, 1, " ");
      const float par[] = {30, 45, 0};
      // SCAT and CONT each have their own call. Every other name goes to hpltab as its option,
      // with theta 30 and phi 45.
      if (std::string(style) == "SCAT") plotter.hplot(2, " ", " ", 0);
      else if (std::string(style) == "CONT") plotter.hplcon(2, 10, 0);
      else plotter.hpltab(2, 3, par, style);
      workstations.igterm();
      workstations.igmeta(999, 0);
    }
    std::ifstream in(ps);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(text.ends_with("%%Pages: 1\n%%EOF\n")) << style;
    // Of all the styles, only SURF4 may write shfill into the PostScript.
    EXPECT_EQ(text.find("shfill") != std::string::npos, std::string(style) == "SURF4") << style;
    const auto pages = higz::testing::render_postscript(ps, dir / style);
    ASSERT_EQ(pages.size(), 1u) << style;
    const auto page = higz::testing::load_png(pages[0]);
    ASSERT_TRUE(page) << style;
    // Ink in the middle of the plot, not only the frame and axes.
    EXPECT_GT(page->ink(200, 250, 400, 600), 2000) << style;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hplot
