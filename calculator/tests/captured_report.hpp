#pragma once
// A report whose terminal is a string stream and whose log is a file in a
// fresh temporary directory.

#include <filesystem>
#include <sstream>
#include <string>

#include "log_file.hpp"
#include "report.hpp"

namespace zantor_test {

class CapturedReport {
 public:
  CapturedReport();
  ~CapturedReport();

  zantor::Report& report() { return report_; }
  std::string terminal() const { return terminal_.str(); }
  // The log's content after flushing what is buffered.
  std::string log();

 private:
  std::filesystem::path dir_;
  zantor::LogFile log_;
  std::ostringstream terminal_;
  zantor::Report report_;
};

}  // namespace zantor_test
