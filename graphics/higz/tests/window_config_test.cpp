/*
 * Tests how window geometry is read. parse_window_line turns one line into a WindowGeometry: four
 * numeric fields, then an optional host. read_window_config picks a line by window number from
 * higz_windows.dat, looking in the working directory before the home directory. The ConfigFiles
 * fixture gives each test a fresh pair of directories under the temporary directory and removes
 * them afterwards.
 */
#include "higz/window_config.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace higz {
namespace {

namespace fs = std::filesystem;

TEST(WindowLine, FourFieldsAndAHost) {
  struct Case {
    const char* line;
    std::optional<WindowGeometry> geometry;
  };
  // Fields may be padded with zeros or with spaces, and anything after the host is ignored. A
  // field with a non-digit gives no geometry, and so does a zero width.
  const Case cases[] = {
      {" 0000 0000 0600 0600", WindowGeometry{0, 0, 600, 600, ""}},
      {" 0010 0020 0800 0500 myhost:1 plots", WindowGeometry{10, 20, 800, 500, "myhost:1"}},
      {"   10   20  800  500", WindowGeometry{10, 20, 800, 500, ""}},
      {" 00x0 0000 0600 0600", std::nullopt},
      {"", std::nullopt},                     // no size: nothing to open
      {" 0000 0000 0000 0600", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_window_line(c.line), c.geometry) << c.line;
}

struct ConfigFiles : ::testing::Test {
  ConfigFiles() {
    fs::remove_all(root);
    fs::create_directories(working);
    fs::create_directories(home);
  }
  ~ConfigFiles() override { fs::remove_all(root); }
  static void write(const fs::path& dir, const std::string& text) {
    std::ofstream(dir / "higz_windows.dat") << text;
  }
  // The process id and the test name give each test its own directory. The constructor also clears
  // any leftover from an earlier run.
  fs::path root = fs::temp_directory_path() /
                  ("higz_config_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path working = root / "work";
  fs::path home = root / "home";
};

TEST_F(ConfigFiles, WorkingDirectoryBeforeHome) {
  write(working, " 0001 0002 0300 0400\n");
  write(home, " 0005 0006 0700 0800\n");
  EXPECT_EQ(read_window_config(1, working, home), (WindowGeometry{1, 2, 300, 400, ""}));
  fs::remove(working / "higz_windows.dat");
  EXPECT_EQ(read_window_config(1, working, home), (WindowGeometry{5, 6, 700, 800, ""}));
}

// Window 5 in a two-line file gets the last line, not the default.
TEST_F(ConfigFiles, ShortFileGivesItsLastLine) {
  write(working, " 0001 0002 0300 0400\n 0003 0004 0500 0600\n");
  EXPECT_EQ(read_window_config(2, working, home), (WindowGeometry{3, 4, 500, 600, ""}));
  EXPECT_EQ(read_window_config(5, working, home), (WindowGeometry{3, 4, 500, 600, ""}));
  EXPECT_EQ(read_window_config(1, working, home), (WindowGeometry{1, 2, 300, 400, ""}));
}

TEST_F(ConfigFiles, UnreadableFileGivesTheDefault) {
  write(working, "garbage\n");
  EXPECT_EQ(read_window_config(1, working, home), WindowGeometry{});
}

// With no file in either directory, read_window_config returns the default geometry. It also
// writes ten copies of default_window_line into home, and nothing into the working directory.
TEST_F(ConfigFiles, MissingFileIsCreatedInHome) {
  EXPECT_EQ(read_window_config(1, working, home), WindowGeometry{});
  std::ifstream in(home / "higz_windows.dat");
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    EXPECT_EQ(line, default_window_line);
    ++lines;
  }
  EXPECT_EQ(lines, 10);
  EXPECT_FALSE(fs::exists(working / "higz_windows.dat"));
}

}  // namespace
}  // namespace higz
