#pragma once
// The log "ZANTOR.LOG". Opened without emptying, so that a run that writes
// nothing leaves an existing log as it was. The first write of the run cuts
// the file to nothing; from then on it holds exactly this run's lines, also
// when the run is killed between passes (lines are buffered and flushed at
// the end of each pass).

#include <string>
#include <string_view>

namespace zantor {

inline constexpr const char* kLogName = "ZANTOR.LOG";

class LogFile {
 public:
  // Opens or creates the file; failure raises the orderly stop.
  explicit LogFile(std::string path);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  void write_line(std::string_view line);

  // Writes the buffered lines to the file; failure raises the orderly stop.
  void flush();

 private:
  [[noreturn]] void fail(std::string_view what) const;

  std::string path_;
  int fd_ = -1;
  bool emptied_ = false;
  std::string pending_;
};

}  // namespace zantor
