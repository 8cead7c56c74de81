/*
 * Builds a Report that writes to an in-memory terminal and to ZANTOR.LOG in a fresh mkdtemp
 * directory. log() flushes and rereads that file, and destruction removes the directory.
 */
#include "captured_report.hpp"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace zantor_test {
namespace {

std::filesystem::path fresh_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zantor-unit.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern becomes the created directory's path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

// Declaration order makes dir_ exist before log_ opens its file inside it, and makes terminal_ and
// log_ exist before report_ takes them.
CapturedReport::CapturedReport()
    : dir_(fresh_directory()), log_((dir_ / "ZANTOR.LOG").string()), report_(terminal_, log_) {}

CapturedReport::~CapturedReport() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string CapturedReport::log() {
  log_.flush();
  std::ifstream in(dir_ / "ZANTOR.LOG", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zantor_test
