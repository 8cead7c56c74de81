/*
 * Stores each drawing call as an item on a list instead of drawing it. Every call appends one item
 * that holds its own copies of the points, text and style. Counts of clears and updates are kept
 * beside the list, and update adds nothing to the list.
 */
#include "higz/recording_device.hpp"

namespace higz {

void RecordingDevice::set_picture_size(double width, double height) {
  width_ = width;
  height_ = height;
}

void RecordingDevice::clear() {
  list_.clear();
  // After a clear the list holds just this Clear item, so what came before it is dropped.
  list_.push_back(Clear{});
  ++clears_;
}

void RecordingDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  list_.push_back(Polyline{{points.begin(), points.end()}, style});
}

void RecordingDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  list_.push_back(Polygon{{points.begin(), points.end()}, style});
}

void RecordingDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  list_.push_back(Markers{{points.begin(), points.end()}, style});
}

void RecordingDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  list_.push_back(Text{anchor, std::string(text), style});
}

void RecordingDevice::gouraud_quad(const std::array<Point, 4>& corners,
                                   const std::array<Colour, 4>& colours) {
  list_.push_back(GouraudQuad{corners, colours});
}

void RecordingDevice::clip(const Rect& rect) { list_.push_back(Clip{true, rect}); }

// An unclip is stored as a Clip item whose flag is false and whose rect is default.
void RecordingDevice::unclip() { list_.push_back(Clip{false, {}}); }

void RecordingDevice::update() { ++updates_; }

}  // namespace higz
