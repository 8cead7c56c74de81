#pragma once
// Case changes of the ASCII letters of a text, in place over its whole
// length; every other byte stays.

#include <span>

namespace viewer {

void toupper(std::span<char> text);
void tolower(std::span<char> text);

}  // namespace viewer
