#pragma once
// Hands what is drawn to another device on a thread of its own, in order:
// the metafile is written while the program goes on describing the picture.
// update() and set_picture_size() wait until the device has caught up.

#include <memory>
#include <vector>

#include "higz/device.hpp"
#include "painting_thread.hpp"

namespace higz {

class DeferredDevice : public Device {
 public:
  explicit DeferredDevice(Device& target) : target_(target) {}
  // Waits until the device has received everything.
  ~DeferredDevice() override { settle(); }

  void set_picture_size(double width, double height) override;
  void clear() override { push(Clear{}); }
  void polyline(std::span<const Point> points, const LineStyle& style) override;
  void polygon(std::span<const Point> points, const FillStyle& style) override;
  void markers(std::span<const Point> points, const MarkerStyle& style) override;
  void text(Point anchor, std::string_view text, const TextStyle& style) override;
  void gouraud_quad(const std::array<Point, 4>& corners,
                    const std::array<Colour, 4>& colours) override;
  void clip(const Rect& rect) override { push(Clip{true, rect}); }
  void unclip() override { push(Clip{false, {}}); }
  void update() override;

  // Waits until the device has received everything drawn so far.
  void settle();

 private:
  void push(Primitive primitive);
  void hand_over();

  Device& target_;
  DisplayList gathering_;
  // Handed over; freed here once the thread is through with them, as memory
  // is given back fastest by the thread that took it.
  std::vector<std::shared_ptr<const DisplayList>> handed_;
  PaintingThread thread_;
};

}  // namespace higz
