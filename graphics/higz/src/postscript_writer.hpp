#pragma once
// The text of a PostScript document: DSC structure, a prolog of short
// procedures, and numbers written tersely. Drawing coordinates are in
// points from the top left corner of the page, y down, as on the cairo
// surfaces; the page setup turns them over.

#include <array>
#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <string>
#include <string_view>

#include "higz/primitives.hpp"
#include "text_buffer.hpp"

namespace higz {

// Writes `value` with at most `decimals` decimals (up to 3), trailing zeros
// dropped: 12.5, -0.25, 3. Values beyond +-1e9 and NaN are held to +-1e9 and
// 0. It takes at most longest_decimal characters; returns the end.
constexpr std::size_t longest_decimal = 24;
char* write_decimal(char* out, double value, int decimals);
void append_decimal(std::string& out, double value, int decimals);

// The header's title line for a file of that name: "%%Title: hist.ps
// (Portrait A 4)", the part before " (Portrait" cut to 60 characters, every
// character outside printable ASCII shown as '?'.
std::string title_comment(std::string_view file_name);
// "%%CreationDate: 2026/12/14   18.38" for that time, as the local clock reads it.
std::string creation_date_comment(std::time_t time);

// The prolog's procedures: q Q gsave, grestore; m l c moveto, lineto,
// curveto; F closes and fills, f fills, S strokes, n newpath; rg w d set
// colour, line width, dashes; C rectclip; "x y D" a dot, a square sub-path
// of side dot_length from corner (x, y); "x y r O" a circle as a sub-path of
// its own.
class PostscriptWriter {
 public:
  static constexpr double dot_length = 0.5;  // points: the side of D
  // `file_name`, if any, titles the document; the header dates it by the
  // local clock.
  PostscriptWriter(std::ostream& out, double page_width, double page_height, std::string_view file_name);

  void begin_page();
  void end_page();
  bool page_open() const { return page_open_; }
  // Writes the trailer; a document without a page gets an empty one.
  void end_document();
  // Hands what has gathered to the stream.
  void flush();

  // A point of the drawing, followed by a blank.
  void point(double x, double y);
  // A point and the operator that takes it, "x y name" and a line end.
  void vertex(double x, double y, std::string_view name);
  // A length in points, followed by a blank.
  void length(double points);
  void colour(const Colour& c);  // "r g b" followed by a blank
  // An operator and a line end.
  void op(std::string_view name);
  void raw(std::string_view text) { buffer_ += text; }
  // Lines of other strokes will reach this far beyond their points.
  void widen_ink(double points);

  // A vertex of a free-form triangle mesh in the hex data of a shading
  // begun with begin_mesh().
  void begin_mesh();
  void mesh_vertex(int flag, double x, double y, const Colour& c);
  void end_mesh();

 private:
  void hex(std::uint32_t value, int bytes);
  // "x y " for a point on the grid, at most longest_point characters.
  static constexpr std::size_t longest_point = 2 * longest_decimal + 2;
  char* write_point(char* out, double x, double y);
  void decimal(double value, int decimals);

  struct ColourText {
    Colour colour;
    std::string text;  // "r g b "
  };

  std::ostream& out_;
  TextBuffer buffer_;
  double page_width_, page_height_;
  int pages_ = 0;
  bool page_open_ = false;
  // Bounds of every point written, for the bounding box.
  double ink_x0_ = 1e30, ink_y0_ = 1e30, ink_x1_ = -1e30, ink_y1_ = -1e30;
  double ink_margin_ = 1;
  std::array<ColourText, 8> colour_texts_;
  std::size_t next_colour_text_ = 0;
};

}  // namespace higz
