#pragma once
// The width of a text in the lettering every device draws.

#include <string_view>

namespace higz {

// From the start of the first glyph to the end of the last, in cm for a
// text of size `size` (escapes honoured): the width its alignment uses.
double text_width(std::string_view text, double size);

}  // namespace higz
