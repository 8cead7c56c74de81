#pragma once
// The PostScript metafile: A4 portrait pages written into a stream the
// caller opened, the picture at true size and centred on the page (shrunk
// only when it does not fit within 19.6 x 27.7 cm). The document is
// complete once finish() has run; a clear after drawing starts a new page.
// It is written on a thread of its own while the caller goes on drawing:
// the stream is written to only while drawing goes on, and until update(),
// wait() or finish() returns.

#include <iosfwd>
#include <memory>
#include <string_view>

#include "higz/device.hpp"

namespace higz {

class PostscriptDevice : public Device {
 public:
  // `file_name`: the name under which `out` was opened, for the title.
  explicit PostscriptDevice(std::ostream& out, std::string_view file_name = {});
  ~PostscriptDevice() override;

  void set_picture_size(double width, double height) override;
  void clear() override;
  void polyline(std::span<const Point> points, const LineStyle& style) override;
  void polygon(std::span<const Point> points, const FillStyle& style) override;
  void markers(std::span<const Point> points, const MarkerStyle& style) override;
  void text(Point anchor, std::string_view text, const TextStyle& style) override;
  void gouraud_quad(const std::array<Point, 4>& corners,
                    const std::array<Colour, 4>& colours) override;
  void clip(const Rect& rect) override;
  void unclip() override;
  void update() override;

  // Returns once everything drawn so far is in the document.
  void wait();
  // Writes the rest of the document; later drawing is ignored.
  void finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace higz
