/*
 * Tests Terminal, which writes prompts to an output stream and reads lines from a file descriptor,
 * with pipes filled in advance as its input. The tests check that lines end at a newline with a
 * preceding carriage return dropped, that a final unterminated line still counts, and that end of
 * input throws OrderlyStop. They also check that a Waiter given to set_waiter is served while a
 * line is awaited, and that run_program turns OrderlyStop into status 1 and a message on standard
 * error.
 */
#include "fieldio/terminal.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "fieldio/orderly_stop.hpp"

namespace {

// A pipe preloaded with the given bytes, its writing end closed.
class InputPipe {
 public:
  // Closing the writing end after filling means the reader meets end of file once the bytes are
  // consumed.
  explicit InputPipe(const std::string& bytes) {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe");
    if (::write(fds_[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("write");
    ::close(fds_[1]);
  }
  ~InputPipe() { ::close(fds_[0]); }
  int fd() const { return fds_[0]; }

 private:
  int fds_[2];
};

TEST(Terminal, PromptWithoutLineEndThenLines) {
  // "first\r\n" reads as "first", the empty line as "", and the text after the last newline is
  // still returned; the read after it throws.
  InputPipe input("first\r\nsecond\n\nlast without end");
  std::ostringstream out;
  fieldio::Terminal terminal(input.fd(), out);
  EXPECT_EQ(terminal.ask("Enter: "), "first");
  // The prompt is written without a line end, and the input is not echoed.
  EXPECT_EQ(out.str(), "Enter: ");
  EXPECT_EQ(terminal.read_line(), "second");
  EXPECT_EQ(terminal.ask("? "), "");
  EXPECT_EQ(terminal.read_line(), "last without end");
  EXPECT_THROW(terminal.read_line(), fieldio::OrderlyStop);
}

TEST(Terminal, EndOfInputRaisesOrderlyStopNamingEndOfFile) {
  InputPipe input("");
  std::ostringstream out;
  fieldio::Terminal terminal(input.fd(), out);
  try {
    terminal.ask("x ");
    FAIL() << "no orderly stop";
  } catch (const fieldio::OrderlyStop& stop) {
    // The stop message must name both the cause and the device.
    EXPECT_NE(std::string(stop.what()).find("end of file"), std::string::npos);
    EXPECT_NE(std::string(stop.what()).find("terminal"), std::string::npos);
  }
}

class CountingWaiter : public fieldio::Waiter {
 public:
  explicit CountingWaiter(int fd) : fd_(fd) {}
  int descriptor() const override { return fd_; }
  // serve drains every available byte; the writer is closed, so the read loop ends at end of file
  // and serve returns.
  void serve() override {
    char byte;
    while (::read(fd_, &byte, 1) == 1) ++events;
    ++calls;
  }
  int events = 0;
  int calls = 0;

 private:
  int fd_;
};

TEST(Terminal, WaiterEventsAreServedWhileWaitingForALine) {
  int events[2];
  ASSERT_EQ(::pipe(events), 0);
  ASSERT_EQ(::write(events[1], "ab", 2), 2);
  ::close(events[1]);  // the waiter's descriptor stays readable: served, then input read
  InputPipe input("answer\n");
  std::ostringstream out;
  CountingWaiter waiter(events[0]);
  fieldio::Terminal terminal(input.fd(), out);
  terminal.set_waiter(&waiter);
  EXPECT_EQ(terminal.ask("? "), "answer");
  EXPECT_EQ(waiter.events, 2);
  EXPECT_GE(waiter.calls, 1);
  ::close(events[0]);
}

TEST(Terminal, AWaiterWhoseDescriptorFailsIsNotPolledAgain) {
  int events[2];
  ASSERT_EQ(::pipe(events), 0);
  ::close(events[1]);  // hung up from the start: poll would report it at once, every time
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  // The line arrives only after a delay, so Terminal must keep waiting past the waiter's hang-up;
  // if the hung-up waiter were polled again, calls would rise above one.
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::write(input[1], "late\n", 5), 5);
  });
  std::ostringstream out;
  CountingWaiter waiter(events[0]);
  fieldio::Terminal terminal(input[0], out);
  terminal.set_waiter(&waiter);
  EXPECT_EQ(terminal.ask("? "), "late");
  typist.join();
  EXPECT_EQ(waiter.calls, 1);  // served once, then left alone instead of spinning
  ::close(events[0]);
  ::close(input[0]);
  ::close(input[1]);
}

TEST(RunProgram, OrderlyStopBecomesStatusOne) {
  EXPECT_EQ(fieldio::run_program("t", [] { return 0; }), 0);
  testing::internal::CaptureStderr();
  // run_program writes the program name, a colon and the stop message on standard error.
  EXPECT_EQ(fieldio::run_program("t", []() -> int { throw fieldio::OrderlyStop("end of file on x"); }), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "t: end of file on x\n");
}

}  // namespace
