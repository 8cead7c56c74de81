/*
 * Keeps a list of attached devices, held as plain pointers it does not own, and repeats every
 * drawing call on each of them through each. The last picture size set is stored, so a device
 * attached later starts at the same size. Attaching a device twice is ignored, and a device must
 * be detached before it is destroyed.
 */
#include "higz/workstations.hpp"

#include <algorithm>

namespace higz {

Workstations::Workstations(std::ostream& terminal) : terminal_(terminal) {}

Workstations::~Workstations() {
  // Attached devices may be gone by now: finish only the workstations owned here.
  active_.clear();
  if (metafile_) metafile_->finish();
}

void Workstations::attach(Device& device) {
  if (std::find(active_.begin(), active_.end(), &device) != active_.end()) return;
  active_.push_back(&device);
  device.set_picture_size(width_, height_);
}

// std::erase drops every copy of the pointer; detaching a device that is not in the list does
// nothing.
void Workstations::detach(Device& device) { std::erase(active_, &device); }

void Workstations::set_picture_size(double width, double height) {
  // The size is stored before broadcasting so attach can hand it to devices added later.
  width_ = width;
  height_ = height;
  each([&](Device& d) { d.set_picture_size(width, height); });
}

void Workstations::clear() {
  each([](Device& d) { d.clear(); });
}

void Workstations::polyline(std::span<const Point> points, const LineStyle& style) {
  each([&](Device& d) { d.polyline(points, style); });
}

void Workstations::polygon(std::span<const Point> points, const FillStyle& style) {
  each([&](Device& d) { d.polygon(points, style); });
}

void Workstations::markers(std::span<const Point> points, const MarkerStyle& style) {
  each([&](Device& d) { d.markers(points, style); });
}

void Workstations::text(Point anchor, std::string_view text, const TextStyle& style) {
  each([&](Device& d) { d.text(anchor, text, style); });
}

void Workstations::gouraud_quad(const std::array<Point, 4>& corners,
                                const std::array<Colour, 4>& colours) {
  each([&](Device& d) { d.gouraud_quad(corners, colours); });
}

void Workstations::clip(const Rect& rect) {
  each([&](Device& d) { d.clip(rect); });
}

void Workstations::unclip() {
  each([](Device& d) { d.unclip(); });
}

void Workstations::update() {
  each([](Device& d) { d.update(); });
}


}  // namespace higz
