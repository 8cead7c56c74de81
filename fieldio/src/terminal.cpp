/*
 * Implements the prompt-and-answer dialogue over a raw input descriptor. ask writes and flushes
 * the prompt, and read_line then takes the next line from an internal buffer, calling fill_buffer
 * for more bytes when no newline is buffered. When a Waiter is set, fill_buffer first blocks in
 * wait_readable, which serves the waiter's events until input arrives. Read errors, and end of
 * input with nothing buffered, raise OrderlyStop.
 */
#include "fieldio/terminal.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fieldio/orderly_stop.hpp"

namespace fieldio {
namespace {

constexpr const char* kTerminal = "the terminal (standard input)";

// Waits until fd is readable, serving the waiter's events meanwhile. A waiter
// whose descriptor fails (a lost display, say) is left alone for this wait.
void wait_readable(int fd, Waiter& waiter) {
  int events = waiter.descriptor();
  for (;;) {
    // Pending events are served before every poll, including after each wake that brought no
    // input.
    if (events >= 0) waiter.serve();
    pollfd fds[2] = {{fd, POLLIN, 0}, {events, POLLIN, 0}};
    const int n = ::poll(fds, events >= 0 ? 2 : 1, -1);
    // A poll failure other than EINTR ends the wait, and the blocking read that follows proceeds
    // as usual.
    if (n < 0 && errno != EINTR) return;
    if (n > 0 && fds[0].revents != 0) return;
    // Once the waiter's descriptor reports an error or hangup, it is dropped and only the input is
    // polled.
    if (n > 0 && (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) events = -1;
  }
}

}  // namespace

bool Terminal::fill_buffer() {
  // After end of input has been seen, the descriptor is never read again.
  if (at_end_) return false;
  if (waiter_ != nullptr) wait_readable(fd_, *waiter_);
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(n));
      return true;
    }
    if (n == 0) {
      at_end_ = true;
      return false;
    }
    // An interrupted read is retried; any other error stops the program.
    if (errno != EINTR) throw OrderlyStop(std::string("read error on ") + kTerminal + ": " + std::strerror(errno));
  }
}

std::string Terminal::read_line() {
  std::size_t end;
  while ((end = buffer_.find('\n')) == std::string::npos) {
    if (!fill_buffer()) {
      if (buffer_.empty()) throw OrderlyStop(std::string("end of file on ") + kTerminal);
      // A last line without a newline is still returned; end of input fails only when nothing is
      // left in the buffer.
      end = buffer_.size();
      break;
    }
  }
  std::string line = buffer_.substr(0, end);
  // The newline is removed together with the line when one was found.
  buffer_.erase(0, end < buffer_.size() ? end + 1 : end);
  // A trailing CR is dropped, so CRLF input gives the same lines as LF input.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string Terminal::ask(std::string_view prompt) {
  out_ << prompt;
  out_.flush();
  return read_line();
}

}  // namespace fieldio
