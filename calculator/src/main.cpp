// zantor, the scattering calculator.

#include <unistd.h>

#include <iostream>

#include "dialogue.hpp"
#include "fieldio/orderly_stop.hpp"
#include "fieldio/terminal.hpp"
#include "log_file.hpp"

int main() {
  return fieldio::run_program("zantor", [] {
    zantor::LogFile log(zantor::kLogName);
    fieldio::Terminal terminal(STDIN_FILENO, std::cout);
    const int status = zantor::run_dialogue(terminal, log);
    // This flush writes any lines still buffered when the dialogue returns; the log is declared
    // first, so it outlives the terminal.
    log.flush();
    return status;
  });
}
