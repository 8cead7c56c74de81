#pragma once
// Test helpers for pictures: PNG files read back, PostScript rendered with
// ghostscript, and counts of ink.

#include <filesystem>
#include <optional>
#include <vector>

#include "higz/primitives.hpp"

namespace higz::testing {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // row by row from the top

  const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // Pixels in the rectangle (x0..x1, y0..y1 exclusive, from the top left)
  // that are not white.
  int ink(int x0, int y0, int x1, int y1) const;
  int ink() const { return ink(0, 0, width, height); }
  // Pixels that differ from `other` (same size expected).
  int differences(const Picture& other) const;
};

std::optional<Picture> load_png(const std::filesystem::path& path);

// Renders every page of a PostScript file at `dpi` into <stem>-<page>.png
// beside `output_stem` and returns the page files in order; empty when
// ghostscript fails.
std::vector<std::filesystem::path> render_postscript(const std::filesystem::path& postscript,
                                                     const std::filesystem::path& output_stem,
                                                     int dpi = 72);

}  // namespace higz::testing
