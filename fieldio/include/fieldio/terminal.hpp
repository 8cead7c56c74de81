#pragma once
// The terminal dialogue: a prompt without a line end, then one answer line.

#include <ostream>
#include <string>
#include <string_view>

namespace fieldio {

// Something that has events to serve while the dialogue waits for a line
// (a plot window that must repaint, say).
class Waiter {
 public:
  virtual ~Waiter() = default;
  // A descriptor that becomes readable when events arrive.
  virtual int descriptor() const = 0;
  // Serves every pending event without blocking.
  virtual void serve() = 0;
};

class Terminal {
 public:
  // Reads lines from input_fd (not owned) and writes prompts to out.
  Terminal(int input_fd, std::ostream& out) : fd_(input_fd), out_(out) {}

  // Writes the prompt, flushes and returns the next line without CR/LF.
  // The end of input raises the orderly stop.
  std::string ask(std::string_view prompt);

  // The next line without a prompt.
  std::string read_line();

  // Events of `waiter` are served while a line is awaited; nullptr for none.
  void set_waiter(Waiter* waiter) { waiter_ = waiter; }

  std::ostream& out() { return out_; }

 private:
  bool fill_buffer();

  int fd_;
  std::ostream& out_;
  Waiter* waiter_ = nullptr;
  std::string buffer_;
  bool at_end_ = false;
};

}  // namespace fieldio
