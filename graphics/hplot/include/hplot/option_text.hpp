#pragma once
// How the plotter reads the texts it is given: option and parameter names in
// either case with blanks ignored, and titles of blanks only meaning none.

#include <cctype>
#include <string>
#include <string_view>

namespace hplot {

inline std::string upper_trimmed(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

inline bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace hplot
