/*
 * Gives tests pixel-level access to rendered pictures. load_png reads a PNG through cairo into a
 * Picture of colours, render_postscript turns a PostScript file into PNG pages with ghostscript,
 * and Picture's ink and differences count pixels for assertions.
 */
#include "picture_support.hpp"

#include <cairo.h>

#include <cstdlib>
#include <string>

namespace higz::testing {

int Picture::ink(int x0, int y0, int x1, int y1) const {
  int count = 0;
  // The rectangle is clamped to the picture, so bounds past its edges are allowed.
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      if (at(x, y) != Colour{1, 1, 1}) ++count;
    }
  }
  return count;
}

int Picture::differences(const Picture& other) const {
  int count = 0;
  // Only pixels that both pictures have are compared, so a size mismatch adds no extra counts.
  for (std::size_t i = 0; i < pixels.size() && i < other.pixels.size(); ++i) {
    if (pixels[i] != other.pixels[i]) ++count;
  }
  return count;
}

std::optional<Picture> load_png(const std::filesystem::path& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return std::nullopt;
  }
  Picture p;
  p.width = cairo_image_surface_get_width(s);
  p.height = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      // Each pixel is a 32-bit word with red, green and blue in bits 16-23, 8-15 and 0-7; the
      // alpha byte is ignored.
      const auto w = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      p.pixels.push_back({((w >> 16) & 0xFF) / 255.0, ((w >> 8) & 0xFF) / 255.0, (w & 0xFF) / 255.0});
    }
  }
  cairo_surface_destroy(s);
  return p;
}

std::vector<std::filesystem::path> render_postscript(const std::filesystem::path& postscript,
                                                     const std::filesystem::path& output_stem,
                                                     int dpi) {
  const std::string pattern = output_stem.string() + "-%d.png";
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r" +
                              std::to_string(dpi) + " -sOutputFile='" + pattern + "' '" +
                              postscript.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::filesystem::path> pages;
  // Pages are collected from 1 upward until the first missing file, following the -%d numbering
  // passed to ghostscript.
  for (int page = 1;; ++page) {
    std::filesystem::path p = output_stem.string() + "-" + std::to_string(page) + ".png";
    if (!std::filesystem::exists(p)) break;
    pages.push_back(p);
  }
  return pages;
}

}  // namespace higz::testing
