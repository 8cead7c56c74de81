#pragma once
// The open workstations. Everything drawn here goes to each active one: the
// screen window, the PostScript metafile and any device attached (tests).

#include <vector>

#include "higz/device.hpp"

namespace higz {

class Workstations : public Device {
 public:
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

  // Brings every workstation up to date (IGTERM).
  void igterm();

  double picture_width() const { return width_; }
  double picture_height() const { return height_; }

 private:
  template <class Call>
  void each(Call call) {
    for (Device* d : active_) call(*d);
  }

  std::vector<Device*> active_;
  double width_ = 20;
  double height_ = 20;
};

}  // namespace higz
