/*
 * Records drawing calls as primitives and replays them in order on the target from a painting
 * thread. Calls gather in gathering_ until kBatch are waiting; hand_over() then moves them into a
 * shared, immutable batch, keeps it in handed_ and posts a job that visits each primitive with
 * Replay. settle() hands over the remainder and waits for the thread; set_picture_size and update
 * settle before calling the target directly, so the target gets them after everything drawn
 * before.
 */
#include "deferred_device.hpp"

namespace higz {
namespace {

// Primitives gathered before the thread gets them.
constexpr std::size_t kBatch = 512;

// Draws one primitive on the device.
struct Replay {
  Device& device;
  void operator()(const Polyline& p) const { device.polyline(p.points, p.style); }
  void operator()(const Polygon& p) const { device.polygon(p.points, p.style); }
  void operator()(const Markers& p) const { device.markers(p.points, p.style); }
  void operator()(const Text& p) const { device.text(p.anchor, p.text, p.style); }
  void operator()(const GouraudQuad& p) const { device.gouraud_quad(p.corners, p.colours); }
  void operator()(const Clip& p) const {
    if (p.on) {
      device.clip(p.rect);
    } else {
      device.unclip();
    }
  }
  void operator()(const Clear&) const { device.clear(); }
};

}  // namespace

void DeferredDevice::set_picture_size(double width, double height) {
  settle();
  target_.set_picture_size(width, height);
}

void DeferredDevice::polyline(std::span<const Point> points, const LineStyle& style) {
  push(Polyline{{points.begin(), points.end()}, style});
}

void DeferredDevice::polygon(std::span<const Point> points, const FillStyle& style) {
  push(Polygon{{points.begin(), points.end()}, style});
}

void DeferredDevice::markers(std::span<const Point> points, const MarkerStyle& style) {
  push(Markers{{points.begin(), points.end()}, style});
}

void DeferredDevice::text(Point anchor, std::string_view text, const TextStyle& style) {
  push(Text{anchor, std::string(text), style});
}

void DeferredDevice::gouraud_quad(const std::array<Point, 4>& corners, const std::array<Colour, 4>& colours) {
  push(GouraudQuad{corners, colours});
}

void DeferredDevice::update() {
  settle();
  target_.update();
}

void DeferredDevice::settle() {
  hand_over();
  thread_.settle();
  // Dropped only after the wait, so no posted job is still reading a batch when these references
  // go.
  handed_.clear();
}

void DeferredDevice::push(Primitive primitive) {
  gathering_.push_back(std::move(primitive));
  if (gathering_.size() >= kBatch) hand_over();
}

void DeferredDevice::hand_over() {
  if (gathering_.empty()) return;
  auto batch = std::make_shared<const DisplayList>(std::move(gathering_));
  // The moved-from vector is cleared so gathering starts again from a known empty state.
  gathering_.clear();
  handed_.push_back(batch);
  thread_.post([this, batch] {
    for (const Primitive& p : *batch) std::visit(Replay{target_}, p);
  });
}

}  // namespace higz
