/*
 * Turns drawing requests into PostScript text gathered in a TextBuffer, which is handed to the
 * stream when it passes 64 KiB and at flush(). The constructor writes the header and prolog;
 * begin_page() and end_page() bracket each page in save and restore; end_document() writes the
 * trailer with the page count and a bounding box. That box is built from every point written, plus
 * the widest margin asked for. Points snap to a quarter-point grid and, when near the sheet, are
 * written from a table of ready texts, while other numbers go through write_decimal. Colours are
 * cached as text, and Gouraud shadings go out as hex data of a type-4 shading.
 */
#include "postscript_writer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace higz {
namespace {

// The buffer is handed on once it passes this size, checked after ops, vertices, page ends and
// shading ends.
constexpr std::size_t flush_size = 1 << 16;

// Points lie on a grid of quarter points counted from (20, 28) pt above the
// lower left corner of the sheet, as on pages printed before: lines, fills
// and dots cover the same device pixels as there.
constexpr double grid_left = 20, grid_bottom = 28, grid_steps = 4;

// Shading coordinates: 24 bits over a range well beyond the page.
constexpr double mesh_low = -2000, mesh_high = 3000;
// About 0.0003 points per step: 5000 points spread over 2^24 − 1 steps.
constexpr double mesh_steps = (1 << 24) - 1;

constexpr std::string_view prolog =
    "%%BeginProlog\n"
    "/HZdict 16 dict def HZdict begin\n"
    "/q{gsave}bind def /Q{grestore}bind def\n"
    "/m{moveto}bind def /l{lineto}bind def /c{curveto}bind def\n"
    "/F{closepath fill}bind def /f{fill}bind def /S{stroke}bind def /n{newpath}bind def\n"
    "/rg{setrgbcolor}bind def /w{setlinewidth}bind def /d{setdash}bind def\n"
    "/C{rectclip}bind def\n"
    "/D{moveto 0.5 0 rlineto 0 0.5 rlineto -0.5 0 rlineto closepath}bind def\n"
    "/O{2 index 2 index exch 2 index add exch moveto 0 360 arc}bind def\n"
    "end\n"
    "%%EndProlog\n";

// Writes quarters / 4 (a whole number of quarters, within +-4e9) at `out`
// as append_decimal() with two decimals would, and returns the end.
char* write_any_quarters(char* out, long long quarters) {
  // The caller keeps quarters within ±4e9, so negating cannot overflow.
  if (quarters < 0) {
    *out++ = '-';
    quarters = -quarters;
  }
  // E.g. −7 quarters: the sign is written, whole is 1 and the remainder 3, giving "-1.75".
  const long long whole = quarters / 4;
  int digits = 1;
  // The digits are counted first so that they can be written from the last one backward.
  for (long long rest = whole; rest >= 10; rest /= 10) ++digits;
  char* end = out + digits;
  long long rest = whole;
  for (char* p = end; p != out; rest /= 10) *--p = static_cast<char>('0' + rest % 10);
  switch (quarters % 4) {
    case 1:
      *end++ = '.', *end++ = '2', *end++ = '5';
      break;
    case 2:
      *end++ = '.', *end++ = '5';
      break;
    case 3:
      *end++ = '.', *end++ = '7', *end++ = '5';
      break;
  }
  return end;
}

// The texts of the quarters on an A4 page and a little beyond, made once.
struct QuarterText {
  std::array<char, 7> text;
  std::uint8_t size;
};
// 4096 quarters cover 0 to 1023.75 points, beyond both sides of an A4 sheet; "1023.75" fills all
// seven characters of a text.
constexpr long long page_quarters = 4096;

const std::array<QuarterText, page_quarters>& quarter_texts() {
  // Built on first use; a function-local static is initialised once, even with several threads.
  static const auto texts = [] {
    std::array<QuarterText, page_quarters> made{};
    for (long long q = 0; q < page_quarters; ++q) {
      QuarterText& t = made[static_cast<std::size_t>(q)];
      t.size = static_cast<std::uint8_t>(write_any_quarters(t.text.data(), q) - t.text.data());
    }
    return made;
  }();
  return texts;
}

// As write_any_quarters(); the caller leaves room for 7 characters.
char* write_quarters(char* out, long long quarters) {
  if (quarters < 0 || quarters >= page_quarters) return write_any_quarters(out, quarters);
  const QuarterText& t = quarter_texts()[static_cast<std::size_t>(quarters)];
  // All seven characters are copied whatever the text's length; those past t.size are overwritten
  // by what follows.
  std::copy_n(t.text.data(), t.text.size(), out);  // a fixed size: no call
  return out + t.size;
}

// std::round() without a library call: halves away from zero.
double rounded(double v) {
  constexpr double whole_beyond = 1LL << 52;  // every double this large is whole
  // NaN fails the comparison and comes back unchanged, as do values too large to hold a fraction.
  if (!(std::fabs(v) < whole_beyond)) return v;
  // The cast truncates toward zero, so rest lies strictly between −1 and 1: 2.5 gives 3, −2.5
  // gives −3, 2.49 gives 2.
  const double whole = static_cast<double>(static_cast<long long>(v));
  const double rest = v - whole;
  // Without branches: which way a point rounds follows no pattern.
  return whole + static_cast<double>(rest >= 0.5) - static_cast<double>(rest <= -0.5);
}

// Accepts only counts that write_quarters can take: whole and within the ±4e9 that
// write_any_quarters allows.
bool whole_quarters(double quarters) { return std::fabs(quarters) <= 4e9 && quarters == std::trunc(quarters); }

}  // namespace

char* write_decimal(char* out, double value, int decimals) {
  static constexpr long long powers[] = {1, 10, 100, 1000};
  const long long unit = powers[std::clamp(decimals, 0, 3)];
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -1e9, 1e9);
  // Rounds to a whole count of units: 12.5 with 2 decimals is 1250, and −0.004 rounds to 0, so no
  // "-0" is written.
  long long n = std::llround(value * static_cast<double>(unit));
  if (n < 0) {
    *out++ = '-';
    n = -n;
  }
  char* end = std::to_chars(out, out + 20, n / unit).ptr;
  long long fraction = n % unit;
  // The fraction 50 of 1250 drops its zero to 5 with one place, giving "12.5"; 305 keeps 5 with
  // two places, filled from the last place back as "3.05".
  if (fraction != 0) {
    int places = decimals;
    while (fraction % 10 == 0) fraction /= 10, --places;
    *end++ = '.';
    char* last = end + places;
    for (char* p = last - 1; p >= end; --p, fraction /= 10) *p = static_cast<char>('0' + fraction % 10);
    end = last;
  }
  return end;
}

void append_decimal(std::string& out, double value, int decimals) {
  char text[longest_decimal];
  out.append(text, write_decimal(text, value, decimals));
}

void PostscriptWriter::decimal(double value, int decimals) {
  buffer_.commit(write_decimal(buffer_.room(longest_decimal), value, decimals));
}

std::string title_comment(std::string_view file_name) {
  constexpr std::size_t longest = 60;
  std::string line = "%%Title: ";
  for (char c : file_name) line += c >= ' ' && c <= '~' ? c : '?';
  line.resize(std::min(line.size(), longest));
  return line + " (Portrait A 4)";
}

std::string creation_date_comment(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[64];
  // "%%%%" stands for a literal "%%" in a strftime format.
  std::strftime(text, sizeof text, "%%%%CreationDate: %Y/%m/%d   %H.%M", &local);
  return text;
}

PostscriptWriter::PostscriptWriter(std::ostream& out, double page_width, double page_height,
                                   std::string_view file_name)
    : out_(out), page_width_(page_width), page_height_(page_height) {
  // The sheet size goes into the header in whole points.
  const std::string width = std::to_string(std::lround(page_width));
  const std::string height = std::to_string(std::lround(page_height));
  buffer_ += "%!PS-Adobe-3.0\n";
  if (!file_name.empty()) buffer_ += title_comment(file_name) + "\n";
  buffer_ += "%%Creator: higz\n" + creation_date_comment(std::time(nullptr)) + "\n";
  buffer_ += "%%LanguageLevel: 3\n%%DocumentData: Clean7Bit\n";
  buffer_ += "%%DocumentMedia: A4 " + width + " " + height + " 0 () ()\n";
  // The bounding box and page count are not known until the end; end_document() writes them in the
  // trailer.
  buffer_ += "%%BoundingBox: (atend)\n%%Pages: (atend)\n%%EndComments\n";
  buffer_ += prolog;
  buffer_ += "%%BeginSetup\n%%BeginFeature: *PageSize A4\n<</PageSize[" + width + " " + height +
             "]>>setpagedevice\n%%EndFeature\n%%EndSetup\n";
}

void PostscriptWriter::begin_page() {
  ++pages_;
  const std::string number = std::to_string(pages_);
  // The page label and ordinal are both the running count; the setup moves the origin to the top
  // and turns y over, so drawing coordinates are points down from the top.
  buffer_ += "%%Page: " + number + " " + number + "\n%%BeginPageSetup\nsave HZdict begin 0 ";
  decimal(page_height_, 2);
  buffer_ += " translate 1 -1 scale\n%%EndPageSetup\n";
  page_open_ = true;
}

void PostscriptWriter::end_page() {
  // end and restore match begin_page's save and begin; restore also drops any gsave left open on
  // the page, such as a clip.
  buffer_ += "end restore showpage\n";
  page_open_ = false;
  if (buffer_.size() > flush_size) flush();
}

void PostscriptWriter::end_document() {
  if (page_open_) end_page();
  // A document needs at least one page, so an empty one is made.
  if (pages_ == 0) {
    begin_page();
    end_page();
  }
  buffer_ += "%%Trailer\n%%BoundingBox: ";
  // No point was ever written, so the low bounds still exceed the high ones.
  if (ink_x0_ > ink_x1_) {
    buffer_ += "0 0 0 0\n";
  } else {
    // Whole points, outward; y up from the bottom of the page.
    const double top = std::round(page_height_);
    const long x0 = std::max(0L, std::lround(std::floor(ink_x0_ - ink_margin_)));
    const long y0 = std::max(0L, std::lround(std::floor(top - ink_y1_ - ink_margin_)));
    const long x1 = std::min(std::lround(page_width_), std::lround(std::ceil(ink_x1_ + ink_margin_)));
    const long y1 = std::min(std::lround(top), std::lround(std::ceil(top - ink_y0_ + ink_margin_)));
    // Clamping to the sheet can push a low edge past the high one when the ink lies off the sheet;
    // max keeps the box from turning inside out.
    buffer_ += std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(std::max(x0, x1)) +
               " " + std::to_string(std::max(y0, y1)) + "\n";
  }
  buffer_ += "%%Pages: " + std::to_string(pages_) + "\n%%EOF\n";
  flush();
}

void PostscriptWriter::flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
  out_.flush();
}

void PostscriptWriter::point(double x, double y) { buffer_.commit(write_point(buffer_.room(longest_point), x, y)); }

void PostscriptWriter::vertex(double x, double y, std::string_view name) {
  // Room for the point, the name and the line end is asked for at once, and the characters are
  // written straight into it.
  char* end = write_point(buffer_.room(longest_point + name.size() + 1), x, y);
  for (char c : name) *end++ = c;
  *end++ = '\n';
  buffer_.commit(end);
  if (buffer_.size() > flush_size) flush();
}

// "x y " at `out` for a point on the grid; the end.
char* PostscriptWriter::write_point(char* out, double x, double y) {
  // Both offsets are taken in quarters from the grid's origin and rounded there: x = 50.3 gives
  // (50.3 − 20) × 4 = 121.2, rounded to 121.
  const double right = rounded((x - grid_left) * grid_steps);
  const double down = rounded((page_height_ - grid_bottom - y) * grid_steps);
  x = grid_left + right * (1 / grid_steps);  // a power of two: exact
  y = page_height_ - grid_bottom - down * (1 / grid_steps);
  // The bounds take the snapped point, so the bounding box matches what is drawn.
  ink_x0_ = std::min(ink_x0_, x), ink_x1_ = std::max(ink_x1_, x);
  ink_y0_ = std::min(ink_y0_, y), ink_y1_ = std::max(ink_y1_, y);
  // Back to quarters from the page's own origin: 80 + 121 = 201, written "50.25"; up is likewise
  // the y value, down from the top, in quarters.
  const double across = grid_left * grid_steps + right;
  const double up = (page_height_ - grid_bottom) * grid_steps - down;
  // Points far out or not finite go out as decimals, with NaN written as 0.
  if (!whole_quarters(across) || !whole_quarters(up)) {
    out = write_decimal(out, x, 2);
    *out++ = ' ';
    out = write_decimal(out, y, 2);
    *out++ = ' ';
    return out;
  }
  out = write_quarters(out, static_cast<long long>(across));
  *out++ = ' ';
  out = write_quarters(out, static_cast<long long>(up));
  *out++ = ' ';
  return out;
}

void PostscriptWriter::length(double points) {
  decimal(points, 2);
  buffer_ += ' ';
}

void PostscriptWriter::colour(const Colour& c) {
  // A picture uses few colours, often in turn: each is written out once.
  auto known = std::find_if(colour_texts_.begin(), colour_texts_.end(),
                            [&](const ColourText& t) { return !t.text.empty() && t.colour == c; });
  if (known == colour_texts_.end()) {
    // When no slot holds the colour, the slots are refilled in turn, the oldest filled first,
    // however recently it was used.
    known = colour_texts_.begin() + static_cast<std::ptrdiff_t>(next_colour_text_);
    next_colour_text_ = (next_colour_text_ + 1) % colour_texts_.size();
    known->colour = c;
    known->text.clear();
    for (double component : {c.r, c.g, c.b}) {
      // Three decimals per component: (1, 0.5, 0.25) becomes "1 0.5 0.25 ".
      append_decimal(known->text, component, 3);
      known->text += ' ';
    }
  }
  buffer_ += std::string_view(known->text);
}

void PostscriptWriter::op(std::string_view name) {
  buffer_ += name;
  buffer_ += '\n';
  if (buffer_.size() > flush_size) flush();
}

// Only the widest margin asked for is kept, and end_document() applies it to the whole box.
void PostscriptWriter::widen_ink(double points) { ink_margin_ = std::max(ink_margin_, points); }

void PostscriptWriter::begin_mesh() {
  // The shading's vertices follow as hex digits directly after shfill in the file, read through
  // ASCIIHexDecode until end_mesh() writes '>'.
  buffer_ += "<</ShadingType 4/ColorSpace/DeviceRGB/BitsPerCoordinate 24/BitsPerComponent 8"
             "/BitsPerFlag 8/Decode[";
  // Decode maps the 24-bit x and y back to −2000…3000 points and each 8-bit component to 0…1.
  for (int k = 0; k < 2; ++k) {
    decimal(mesh_low, 0);
    buffer_ += ' ';
    decimal(mesh_high, 0);
    buffer_ += ' ';
  }
  buffer_ += "0 1 0 1 0 1]/DataSource currentfile/ASCIIHexDecode filter>>shfill\n";
}

void PostscriptWriter::mesh_vertex(int flag, double x, double y, const Colour& c) {
  // Shading vertices are not snapped to the grid, and their own positions widen the ink bounds.
  ink_x0_ = std::min(ink_x0_, x), ink_x1_ = std::max(ink_x1_, x);
  ink_y0_ = std::min(ink_y0_, y), ink_y1_ = std::max(ink_y1_, y);
  auto coordinate = [](double v) {
    const double t = std::clamp((v - mesh_low) / (mesh_high - mesh_low), 0.0, 1.0);
    // E.g. x = 500: t = 2500 / 5000 = 0.5, and 0.5 × 16777215 rounds to 8388608.
    return static_cast<std::uint32_t>(std::lround(t * mesh_steps));
  };
  auto component = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  // Each vertex takes 20 hex digits: a flag byte, three bytes each for x and y, and one byte per
  // colour component.
  hex(static_cast<std::uint32_t>(flag), 1);
  hex(coordinate(x), 3);
  hex(coordinate(y), 3);
  hex(component(c.r) << 16 | component(c.g) << 8 | component(c.b), 3);
  // A line ends after each vertex with a nonzero flag; the device gives corner 3 of each quad flag
  // 2, so each quad takes one line.
  if (flag != 0) buffer_ += '\n';
}

void PostscriptWriter::end_mesh() {
  buffer_ += ">\n";
  if (buffer_.size() > flush_size) flush();
}

void PostscriptWriter::hex(std::uint32_t value, int bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  // Writes the most significant digit first, two digits per byte.
  for (int shift = 8 * bytes - 4; shift >= 0; shift -= 4) buffer_ += digits[(value >> shift) & 0xF];
}

}  // namespace higz
