#pragma once
// The open workstations. Everything drawn here goes to each active one: the
// screen window, the PostScript metafile and any device attached (tests).

#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "higz/device.hpp"
#include "higz/postscript_device.hpp"
#include "higz/screen_window.hpp"

namespace higz {

class Workstations : public Device {
 public:
  // Messages go to `terminal`.
  explicit Workstations(std::ostream& terminal = std::cout);
  ~Workstations() override;

  // Opens the screen window of workstation type `type` as line `type` of
  // "higz_windows.dat" describes it. Without a display: one warning line on
  // the terminal, and drawing goes on without the screen.
  void open_screen(int type);
  // The screen window, if open (its events are to be served while waiting).
  ScreenWindow* screen() { return screen_.get(); }

  // IGSET: "2BUF" with 10 x workstation + mode switches double buffering
  // of the screen (workstation 1, or 0 for all) on (mode 1) or off.
  void igset(std::string_view name, float value);
  // IGMETA on an open unit: the PostScript metafile (type -111, A4 portrait;
  // 0 means the same) writes into `unit` beside the screen from now on,
  // titled with the name the unit was opened under. The unit must stay
  // open until igmeta(999, 0) or igend has finished it.
  void igmeta(std::ostream& unit, int type, std::string_view file_name = {});
  // IGMETA by number: 999 finishes the document and closes the metafile,
  // 0 stops drawing into it.
  void igmeta(int unit, int type);
  // Brings every workstation up to date (IGTERM).
  void igterm();
  // Closes every workstation (IGEND).
  void igend();

  // The X11 interface calls, on the screen window.
  int ixgetwi(int workstation) const;
  // Position and size of window `window` less one pixel (at least 1); a
  // negative `window` gives the display size.
  void ixgetge(int window, int& x, int& y, int& width, int& height) const;
  void ixrscwi(int window, int width, int height);
  void ixclrwi();

  // A further device that receives every drawing from now on.
  void attach(Device& device);
  void detach(Device& device);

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

  double picture_width() const { return width_; }
  double picture_height() const { return height_; }

 private:
  template <class Call>
  void each(Call call) {
    for (Device* d : active_) call(*d);
  }

  void warn(std::string_view routine, std::string_view text);

  std::ostream& terminal_;
  std::unique_ptr<ScreenWindow> screen_;
  std::unique_ptr<PostscriptDevice> metafile_;
  std::vector<Device*> active_;
  double width_ = 20;
  double height_ = 20;
};

}  // namespace higz
