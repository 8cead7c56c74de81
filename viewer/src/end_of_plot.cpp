/*
 * Ends each plot. After igterm the user picks a metafile (m), a hardcopy (any other non-blank
 * answer, such as p1) or nothing (blank). Then the plot's histogram is deleted and pages_.nextid()
 * is called.
 */
#include "viewer/end_of_plot.hpp"

#include <string>

#include "fieldio/read.hpp"
#include "viewer/print_program.hpp"
#include "viewer/text_case.hpp"

namespace viewer {
namespace {

constexpr int kChoiceLength = 6;
constexpr int kFileNameLength = 30;

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

void EndOfPlot::graclose() {
  graphics_.igterm();
  const std::string answer = terminal_.ask(" Enter p1, p2, p3, p4 for hardcopy m for metafile or CR ");
  std::string strin = fieldio::FieldReader(answer).text(kChoiceLength, kChoiceLength);
  tolower(strin);
  if (strin[0] == 'm') {
    store_in_rz_file();
  } else if (strin[0] != ' ') {
    print(strin);
  }
  // print sets ionumb_.ihist to 0, so after a hardcopy hdelet receives 0.
  graphics_.hdelet(ionumb_.ihist);
  pages_.nextid();
}

void EndOfPlot::store_in_rz_file() {
  const std::string answer = terminal_.ask(" Enter file name (D = metafile.rz) : ");
  std::string fname = fieldio::FieldReader(answer).text(kFileNameLength, kFileNameLength);
  if (fname[0] == ' ') {
    fname = kDefaultRzFile;
    fname.resize(kFileNameLength, ' ');
  }
  graphics_.hrput(0, fname, "N");
}

void EndOfPlot::print(std::string_view choice) {
  pages_.closeps();
  // closeps comes first and the terminal is flushed, so earlier output appears before the print
  // program runs.
  terminal_.out().flush();
  run_print_program(print_program_, without_trailing_blanks(std::string(choice)), kMetafileName, errors_);
  ionumb_.ihist = 0;
}

}  // namespace viewer
