#pragma once
// Dashed lines on the screen, dashed as a thin X line is: lengths count
// along the major axis of each segment (a dash of 5 pixels at 45 degrees
// spans 5 columns), and the phase carries on from one line to the next
// until a line of another type comes (a text, drawn in solid lines, is one).

#include <cstddef>
#include <span>
#include <vector>

#include "patterns.hpp"

namespace higz {

class ScreenDashes {
 public:
  // A line of `type` follows; a type other than the last starts its pattern anew.
  void set_type(LineType type);
  // The dashes of the line through `points` (pixels) that fall within `view`
  // appended to `on`; the phase moves on by the whole line.
  void dash(std::span<const Point> points, const Rect& view, std::vector<Segment>& on);

 private:
  // Draws the part `from`-`to` of a segment of major-axis `length`.
  void walk(const Point& a, const Point& b, double length, double from, double to, std::vector<Segment>& on);
  void skip(double length);

  LineType type_ = LineType::solid;
  std::span<const double> pattern_;
  std::size_t piece_ = 0;  // the piece of the pattern under way
  double done_ = 0;        // and how much of it is behind
};

}  // namespace higz
