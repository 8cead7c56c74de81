#pragma once
// The library's terminal messages:
//   " ***** ERROR in <ROUTINE> : <text> : ID=<id in 8 columns>"
//   " *** WARNING in <ROUTINE> : <text> : ID=<id in 8 columns>"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace hbook {

void report_error(std::ostream& terminal, std::string_view routine, std::string_view text,
                  std::optional<std::int32_t> id = std::nullopt);
void report_warning(std::ostream& terminal, std::string_view routine, std::string_view text,
                    std::optional<std::int32_t> id = std::nullopt);

}  // namespace hbook
