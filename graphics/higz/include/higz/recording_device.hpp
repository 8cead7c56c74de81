#pragma once
// A device that keeps the list of primitives drawn on it, for tests and for
// repainting a window.

#include "higz/device.hpp"

namespace higz {

class RecordingDevice : public Device {
 public:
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

  // Everything drawn since the last clear (the clear itself is listed first).
  const DisplayList& primitives() const { return list_; }
  double picture_width() const { return width_; }
  double picture_height() const { return height_; }
  int clears() const { return clears_; }
  int updates() const { return updates_; }

  // The recorded primitives of one kind, in drawing order.
  template <class Kind>
  std::vector<Kind> all() const {
    std::vector<Kind> found;
    for (const auto& p : list_) {
      if (const auto* k = std::get_if<Kind>(&p)) found.push_back(*k);
    }
    return found;
  }

 private:
  DisplayList list_;
  double width_ = 20;
  double height_ = 20;
  int clears_ = 0;
  int updates_ = 0;
};

}  // namespace higz
