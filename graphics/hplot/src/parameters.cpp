/*
 * Sets a plot parameter by name, looking the upper-cased name up in a fixed table of member
 * pointers into Parameters. A value of 0 restores the member's default from a default-constructed
 * Parameters, and the colour entries also rewrite their paired fill style. An unknown name leaves
 * the parameters unchanged and returns false.
 */
#include "hplot/parameters.hpp"

#include <array>
#include <cctype>
#include <string>

namespace hplot {
namespace {

constexpr float hollow = 1000;
constexpr float solid = 2001;

struct Entry {
  std::string_view name;
  float Parameters::*member;
  float Parameters::*fill_style = nullptr;  // a colour's fill style, rewritten with the colour
};

constexpr std::array entries{
    Entry{"XSIZ", &Parameters::xsiz}, Entry{"YSIZ", &Parameters::ysiz},
    Entry{"XMGL", &Parameters::xmgl}, Entry{"XMGR", &Parameters::xmgr},
    Entry{"YMGL", &Parameters::ymgl}, Entry{"YMGU", &Parameters::ymgu},
    Entry{"XWIN", &Parameters::xwin}, Entry{"YWIN", &Parameters::ywin},
    Entry{"XTIC", &Parameters::xtic}, Entry{"YTIC", &Parameters::ytic},
    Entry{"XVAL", &Parameters::xval}, Entry{"YVAL", &Parameters::yval},
    Entry{"XLAB", &Parameters::xlab}, Entry{"YLAB", &Parameters::ylab},
    Entry{"YGTI", &Parameters::ygti}, Entry{"YHTI", &Parameters::yhti},
    Entry{"ASIZ", &Parameters::asiz}, Entry{"CSIZ", &Parameters::csiz},
    Entry{"GSIZ", &Parameters::gsiz}, Entry{"KSIZ", &Parameters::ksiz},
    Entry{"PSIZ", &Parameters::psiz}, Entry{"SSIZ", &Parameters::ssiz},
    Entry{"TSIZ", &Parameters::tsiz}, Entry{"VSIZ", &Parameters::vsiz},
    Entry{"DATE", &Parameters::date},
    Entry{"HCOL", &Parameters::hcol, &Parameters::htyp},
    Entry{"BCOL", &Parameters::bcol, &Parameters::btyp},
    Entry{"PCOL", &Parameters::pcol, &Parameters::ptyp},
    Entry{"HTYP", &Parameters::htyp}, Entry{"BTYP", &Parameters::btyp},
    Entry{"PTYP", &Parameters::ptyp},
    Entry{"NDVX", &Parameters::ndvx}, Entry{"NDVY", &Parameters::ndvy},
    Entry{"NDVZ", &Parameters::ndvz},
    Entry{"HMAX", &Parameters::hmax}, Entry{"DMOD", &Parameters::dmod},
};

std::string upper(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char keeps std::toupper defined for characters with negative char values.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

bool set_parameter(Parameters& parameters, std::string_view name, float value) {
  const std::string key = upper(name);
  // Built once, on the first call, from Parameters' own member initialisers.
  static const Parameters defaults;
  for (const Entry& e : entries) {
    if (e.name != key) continue;
    // Zero means "back to the default", so a parameter can never be set to exactly 0 here.
    parameters.*e.member = value == 0 ? defaults.*e.member : value;
    // The stored value decides: HCOL 1001 gives HTYP 2001 (solid), HCOL 5 gives HTYP 1000
    // (hollow), and HCOL 0 decides from the default HCOL.
    if (e.fill_style) parameters.*e.fill_style = parameters.*e.member > 1000 ? solid : hollow;
    return true;
  }
  return false;
}

}  // namespace hplot
