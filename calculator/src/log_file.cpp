/*
 * Keeps the log's descriptor and a buffer of pending lines. write_line only appends to the buffer;
 * flush empties the file on its first non-empty call, then writes the buffer out completely. The
 * destructor flushes once more and closes the file. Every system failure goes through fail, which
 * raises OrderlyStop with the path and the errno text.
 */
#include "log_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fieldio/orderly_stop.hpp"

namespace zantor {

LogFile::LogFile(std::string path) : path_(std::move(path)) {
  // No O_TRUNC here: emptying waits for the first flush that has lines, so a run that writes
  // nothing keeps the old log.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) fail("cannot open");
}

LogFile::~LogFile() {
  try {
    // An OrderlyStop from this last flush is swallowed so that close still runs during unwinding.
    flush();
  } catch (const fieldio::OrderlyStop&) {
    // Already unwinding or ending; the file is closed all the same.
  }
  ::close(fd_);
}

void LogFile::write_line(std::string_view line) {
  pending_.append(line);
  pending_.push_back('\n');
}

void LogFile::flush() {
  // With nothing pending the file is left untouched, not even emptied.
  if (pending_.empty()) return;
  if (!emptied_) {
    // A device or pipe named ZANTOR.LOG has no length to cut.
    struct stat status {};
    // ftruncate is attempted only on regular files; a failed fstat skips the cut instead of
    // failing.
    if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd_, 0) != 0) fail("cannot write");
    emptied_ = true;
  }
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    // Interrupted writes are retried, and short writes loop on the remainder.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("cannot write");
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  pending_.clear();
}

void LogFile::fail(std::string_view what) const {
  // errno is saved before the message is built, since building it may change errno.
  const int error = errno;
  throw fieldio::OrderlyStop(std::string(what) + " " + path_ + ": " + std::strerror(error));
}

}  // namespace zantor
