#pragma once
// The print program "./printg": started directly, without a shell, and
// waited for.

#include <ostream>
#include <string>
#include <string_view>

namespace viewer {

inline constexpr std::string_view kPrintProgram = "./printg";

// Runs `program` with the arguments `choice` and `file`, each passed as it
// is, and waits for it to end; its exit status is ignored. A program that
// cannot be started is reported as one line on `errors`.
void run_print_program(std::string_view program, std::string_view choice, std::string_view file,
                       std::ostream& errors);

}  // namespace viewer
