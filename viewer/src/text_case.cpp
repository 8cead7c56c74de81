/*
 * Changes the case of ASCII letters in place; every other byte is left as it is.
 */
#include "viewer/text_case.hpp"

namespace viewer {

void toupper(std::span<char> text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
}

void tolower(std::span<char> text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
}

}  // namespace viewer
