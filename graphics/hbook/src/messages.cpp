#include "messages.hpp"

#include "fieldio/write.hpp"

namespace hbook {
namespace {

void report(std::ostream& terminal, std::string_view level, std::string_view routine, std::string_view text,
            std::optional<std::int32_t> id) {
    terminal << ' ' << level << " in " << routine << " : " << text << " : ";
    if (id) terminal << "ID=" << fieldio::integer(*id, 8);
    terminal << '\n' << std::flush;
}

}  // namespace

void report_error(std::ostream& terminal, std::string_view routine, std::string_view text,
                  std::optional<std::int32_t> id) {
    report(terminal, "***** ERROR", routine, text, id);
}

void report_warning(std::ostream& terminal, std::string_view routine, std::string_view text,
                    std::optional<std::int32_t> id) {
    report(terminal, "*** WARNING", routine, text, id);
}

}  // namespace hbook
