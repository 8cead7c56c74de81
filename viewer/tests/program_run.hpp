#pragma once
// Runs the built molvexhist in a scratch directory with scripted answers,
// and looks at what it left there: its transcript, its files and the pages
// of hist.ps as ghostscript renders them.

#include <filesystem>
#include <string>
#include <vector>

namespace viewer::testing {

struct ProgramRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` in `directory` with `answers` as its standard input; with
// `display` false the program sees no DISPLAY.
ProgramRun run_program(const std::filesystem::path& program, const std::filesystem::path& directory,
                       const std::string& answers, bool display);

std::string read_file(const std::filesystem::path& path);

// A grey page rendered from PostScript, top row first.
struct GreyPage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  // Whether any pixel darker than light grey lies in the rectangle, in cm
  // of an 18 x 24 cm picture centred on the A4 page, from its lower left corner.
  bool ink_in(double x0, double y0, double x1, double y1) const;
};

// Every page of a PostScript file as ghostscript renders it.
std::vector<GreyPage> render_pages(const std::filesystem::path& postscript);

}  // namespace viewer::testing
