#pragma once
// The screen workstation: an X11 window showing an off-screen image. Drawing
// goes into the image; with double buffering the window shows it at each
// update, without it after every drawing. Expose and resize are served from
// the image (see serve()), and the window's close button is taken as a
// request the program does not have to obey.

#include <memory>
#include <string>

#include "fieldio/terminal.hpp"
#include "higz/device.hpp"
#include "higz/image_device.hpp"
#include "higz/window_config.hpp"

namespace higz {

class ScreenWindow : public Device, public fieldio::Waiter {
 public:
  // Opens the window on the display of `geometry.host`, else of DISPLAY.
  // Without a display: nullptr, and `reason` says why.
  static std::unique_ptr<ScreenWindow> open(const WindowGeometry& geometry, std::string& reason);
  ~ScreenWindow() override;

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
  // Shows the image, raises the window when it was cleared since the last
  // update, and flushes the output.
  void update() override;

  void set_double_buffering(bool on);
  // The X11 window id.
  unsigned long window_id() const;
  // Position of the window on the root window and its size in pixels.
  void geometry(int& x, int& y, int& width, int& height) const;
  void display_size(int& width, int& height) const;
  // Resizes window and image; the image is cleared.
  void resize(int width, int height);

  int descriptor() const override;
  void serve() override;

  const ImageDevice& image() const;

 private:
  struct Impl;
  explicit ScreenWindow(std::unique_ptr<Impl> impl);
  void drawn();
  std::unique_ptr<Impl> impl_;
};

}  // namespace higz
