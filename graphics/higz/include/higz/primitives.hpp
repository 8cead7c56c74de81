#pragma once
// The drawing primitives every device understands. Coordinates are page
// centimetres from the lower left corner of the picture, y upward.

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace higz {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Colour {
  double r = 0, g = 0, b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

enum class LineType { solid = 1, dashed = 2, dotted = 3, dash_dot = 4 };

struct LineStyle {
  Colour colour;
  LineType type = LineType::solid;
  double width = 1;  // in thin lines: 1 is the thinnest line the device draws
  friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

enum class Interior { solid, hatch };

// A filled area: solid colour, or the hatch "ijk" (spacing i x 0.75 mm, j and
// k the angles of the two line families, 5 = no line) drawn in the colour.
struct FillStyle {
  Colour colour;
  Interior interior = Interior::solid;
  int hatch = 0;
  friend bool operator==(const FillStyle&, const FillStyle&) = default;
};

struct MarkerStyle {
  Colour colour;
  int type = 1;        // 1 = one device dot, 2 = +, 3 = *, 4 = circle, 5 = x
  double size = 0.28;  // cm, for the shaped markers
  friend bool operator==(const MarkerStyle&, const MarkerStyle&) = default;
};

enum class HAlign { left, centre, right };
enum class VAlign { baseline, half, top };

// Texts carry the escape characters of the lettering: [ ] Greek, < > lower
// and upper case, ^ ? ! super, sub and back to normal, " # special symbols,
// & backspace, $ end of the text.
struct TextStyle {
  Colour colour;
  double size = 0.28;  // height of a capital letter, cm
  double angle = 0;    // degrees, counter-clockwise
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::baseline;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct Polyline {
  std::vector<Point> points;
  LineStyle style;
};
struct Polygon {
  std::vector<Point> points;
  FillStyle style;
};
struct Markers {
  std::vector<Point> points;
  MarkerStyle style;
};
struct Text {
  Point anchor;
  std::string text;
  TextStyle style;
};
// A quadrilateral shaded smoothly between the colours of its corners.
struct GouraudQuad {
  std::array<Point, 4> corners;
  std::array<Colour, 4> colours;
};
struct Clip {
  bool on = false;
  Rect rect;
};
struct Clear {};

using Primitive = std::variant<Polyline, Polygon, Markers, Text, GouraudQuad, Clip, Clear>;
using DisplayList = std::vector<Primitive>;

}  // namespace higz
