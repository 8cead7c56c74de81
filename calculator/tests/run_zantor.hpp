#pragma once
// Runs the built zantor in a fresh temporary directory with a scripted
// standard input and collects what it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace zantor_test {

struct Transcript {
  std::string out;
  std::string err;
  int status = -1;
};

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path log() const { return path_ / "ZANTOR.LOG"; }

  // Runs zantor here with `input` on its standard input.
  Transcript run(const std::string& input) const;

  // Runs zantor here, answers with `input` and kills it once it has written
  // `prompt` for the n-th time and nothing after it; returns its output.
  std::string run_until_killed(const std::string& input, const std::string& prompt, int n) const;

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
std::vector<std::string> lines_of(const std::string& text);

}  // namespace zantor_test
