/*
 * Starts a print program with two arguments and the current environment, then waits for it to end;
 * a start failure is reported on the error stream.
 */
#include "viewer/print_program.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace viewer {

void run_print_program(std::string_view program, std::string_view choice, std::string_view file,
                       std::ostream& errors) {
  std::string path(program);
  std::string first(choice);
  std::string second(file);
  char* argv[] = {path.data(), first.data(), second.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, hence strerror(failure).
  const int failure = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    errors << "molvexhist: cannot start " << path << ": " << std::strerror(failure) << std::endl;
    return;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace viewer
