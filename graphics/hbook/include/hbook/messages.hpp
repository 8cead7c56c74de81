#pragma once
// The library's terminal messages, one line each, every one ending in a blank:
//   " ***** ERROR in <ROUTINE> : <text> : ID=<id in 8 columns> "
//   " ***** ERROR in <ROUTINE> : <text> :  "                 without an identifier
//   " *** WARNING in <ROUTINE> : <text> : ..."              likewise
// and those of the drawing layer (IGTABL and the like), with no identifier part:
//   " ***** ERROR in <ROUTINE> : <text> "

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace hbook {

void report_error(std::ostream& terminal, std::string_view routine, std::string_view text,
                  std::optional<std::int32_t> id = std::nullopt);
void report_warning(std::ostream& terminal, std::string_view routine, std::string_view text,
                    std::optional<std::int32_t> id = std::nullopt);
void report_drawing_error(std::ostream& terminal, std::string_view routine, std::string_view text);

}  // namespace hbook
