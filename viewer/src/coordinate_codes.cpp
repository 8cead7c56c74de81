/*
 * Turns a histogram coordinate code into a scale factor (hstun) and a fixed-width axis caption
 * (xcap) built from the unit table. The caption holds a four-character name in columns 1-4, " ("
 * in 5-6, up to four unit characters in 7-10, and a closing parenthesis after the unit. Codes
 * 13-15 get a whole caption with no unit, and unhandled codes get an all-blank caption.
 */
#include "viewer/coordinate_codes.hpp"

#include <string_view>

#include "viewer/text_case.hpp"

namespace viewer {
namespace {

constexpr int kUnitPosition = 6;  // positions 7-10 (from 0: 6-9)
constexpr int kUnitLength = 4;
constexpr int kNameLength = 4;

void put(std::string& caption, int position, std::string_view text) {
  // Overwrites text.size() characters in place, so the caption keeps its length.
  caption.replace(static_cast<std::size_t>(position), text.size(), text);
}

// ")" after the last non-blank character of the unit, never before position 8.
void close_parenthesis(std::string& caption) {
  auto blank = [&](int position) { return caption[static_cast<std::size_t>(position - 1)] == ' '; };
  // A unit "m" leaves columns 8-10 blank, so ')' lands at 8 giving "(m)", while a full
  // four-character unit puts it at 11.
  int position = 11;
  if (blank(8) && blank(9) && blank(10)) position = 8;
  else if (blank(9) && blank(10)) position = 9;
  else if (blank(10)) position = 10;
  caption[static_cast<std::size_t>(position - 1)] = ')';
}

void put_unit(std::string& caption, std::string_view unit, bool lower) {
  put(caption, kUnitPosition, unit.substr(0, kUnitLength));
  if (lower) tolower(std::span<char>(caption).subspan(kUnitPosition, kUnitLength));
}

}  // namespace

std::int32_t hstun(const Bloc2& units, std::int32_t icode, float& factor, std::ostream& out) {
  // Codes 1-4, 6, 8, 11 and 12 take fac[icode-1], 21 and 22 take fac[0] and fac[1], and 23 and 24
  // share fac[6]. On a return of 0, factor is left unchanged.
  if ((icode >= 1 && icode <= 6 && icode != 5) || icode == 8 || icode == 11 || icode == 12) {
    factor = units.fac[icode - 1];
  } else if (icode >= 13 && icode <= 15) {
    factor = 1.0f;
  } else if (icode == 21 || icode == 22) {
    factor = units.fac[icode - 21];
  } else if (icode == 23 || icode == 24) {
    factor = units.fac[6];
  } else {
    out << "The coordinate specification on the histogram card "
           "above has no meaning to Molvex. Histogram ignored.\n";
    return 0;
  }
  return 1;
}

std::string xcap(const Bloc2& units, std::int32_t icode) {
  std::string caption(kCaptionLength, ' ');
  if (icode >= 13 && icode <= 15) {
    static constexpr std::string_view kWhole[] = {"[b", "[g", "l.pol"};
    put(caption, 0, kWhole[icode - 13]);
    return caption;
  }
  if (icode >= 1 && icode <= 12) {
    put(caption, 0, std::string_view(units.cname[icode - 1]).substr(0, kNameLength));
    if (icode == 2) put(caption, 0, "x^,!");
    if (icode == 4) put(caption, 0, "y^,!");
    put(caption, 4, " (");
    put_unit(caption, units.unit[icode - 1], icode == 1 || icode == 3);
  } else if (icode >= 21 && icode <= 24) {
    // j runs 1-4 for codes 21-24. Units come from unit[0], unit[1], then unit[6] for both 23 and
    // 24, and only code 21 lowercases its unit.
    const int j = icode - 20;
    static constexpr std::string_view kSpecial[] = {"", "[x]!", "[y]!", "[z]!"};
    put(caption, 0, j == 1 ? std::string_view(units.sname[0]).substr(0, kNameLength) : kSpecial[j - 1]);
    put(caption, 4, " (");
    put_unit(caption, units.unit[j >= 3 ? 6 : j - 1], j == 1);
  } else {
    return caption;
  }
  close_parenthesis(caption);
  return caption;
}

}  // namespace viewer
