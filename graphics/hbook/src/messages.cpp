/*
 * Formats terminal messages. start writes a blank, the level, the routine and the text followed by
 * a blank. report then adds a colon, the optional identifier, a closing blank and a newline, while
 * drawing errors end straight after start. Each message is flushed at once.
 */
#include "hbook/messages.hpp"

#include <string>

#include "fieldio/write.hpp"

namespace hbook {
namespace {

constexpr std::string_view error_level = "***** ERROR";
constexpr std::string_view warning_level = "*** WARNING";

void start(std::ostream& terminal, std::string_view level, std::string_view routine, std::string_view text) {
    terminal << ' ' << level << " in " << routine << " : " << text << ' ';
}

void report(std::ostream& terminal, std::string_view level, std::string_view routine, std::string_view text,
            std::optional<std::int32_t> id) {
    start(terminal, level, routine, text);
    // report_error(t, "HROUT", "Unknown histogram", 7) writes " ***** ERROR in HROUT : Unknown
    // histogram : ID=       7 " and a newline; without an id the colon is followed by two blanks.
    terminal << ": " << (id ? "ID=" + fieldio::integer(*id, 8) : std::string()) << " \n" << std::flush;
}

}  // namespace

void report_error(std::ostream& terminal, std::string_view routine, std::string_view text,
                  std::optional<std::int32_t> id) {
    report(terminal, error_level, routine, text, id);
}

void report_warning(std::ostream& terminal, std::string_view routine, std::string_view text,
                    std::optional<std::int32_t> id) {
    report(terminal, warning_level, routine, text, id);
}

void report_drawing_error(std::ostream& terminal, std::string_view routine, std::string_view text) {
    start(terminal, error_level, routine, text);
    terminal << '\n' << std::flush;
}

}  // namespace hbook
