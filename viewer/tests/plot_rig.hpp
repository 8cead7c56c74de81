/*
 * Members of PlotRig are declared in dependency order, because C++ constructs them in that order.
 * The scratch directory becomes the working directory before anything writes a file, and page
 * exists before Pages and EndOfPlot take references into it. Destruction runs in reverse, so the
 * directory is restored and deleted last.
 */
#pragma once
// A plot builder's surroundings for tests: a scratch working directory, a
// scripted terminal, the call log in place of the library, and the page
// state of a page of the given zones after start-up.

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "call_log.hpp"
#include "fixture.hpp"
#include "viewer/builders.hpp"
#include "viewer/page_geometry.hpp"

namespace viewer::testing {

// A fresh directory that is the working directory while the object lives.
class ScratchDirectory {
 public:
  // previous_ is captured before the change of directory so that the destructor can return to it.
  // mkdtemp fills in the XXXXXX of the writable array in place.
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    char name[] = "/tmp/viewer-plot.XXXXXX";
    if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = name;
    std::filesystem::current_path(path_);
  }
  // The destructor leaves the scratch directory before remove_all, so the directory being deleted
  // is never the working directory.
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A non-empty result from set_page_geometry means the zones do not fit, which is treated as a
// setup failure. first_zone is captured right after the geometry is set, so tests can compare
// later resets against it.
inline PageState page_of(std::int32_t nzonx, std::int32_t nzony) {
  PageState page;
  page.ionumb.nzonx = nzonx;
  page.ionumb.nzony = nzony;
  if (!set_page_geometry(page.scrsize, page.ionumb).empty()) throw std::runtime_error("page too small");
  page.first_zone = anchors_of(page.ionumb);
  // Each of the six fill colours is shifted by 1100.
  for (std::int32_t* c : {&page.filcol.hcol1, &page.filcol.bcol1, &page.filcol.pcol1, &page.filcol.hcol2,
                          &page.filcol.bcol2, &page.filcol.pcol2})
    *c += 1100;
  return page;
}

// Twelve unit factors, units and coordinate names, each padded to four characters, plus four names
// in sname.
inline Bloc2 unit_table() {
  Bloc2 units;
  units.fac = {0.01f, 0.001f, 0.01f, 0.001f, 1, 0.01f, 0.01f, 1, 1, 1, 1, 1};
  units.unit = {"CM  ", "MR  ", "CM  ", "MR  ", "M   ", "%   ", "CM  ", "NS  ", "GEV ", "MR  ", "    ", "    "};
  units.cname = {"X   ", "XP  ", "Y   ", "YP  ", "L   ", "DP  ", "R   ", "T   ", "E   ", "PHI ", "SX  ", "SY  "};
  units.sname = {"R   ", "XI  ", "ETA ", "ZET "};
  return units;
}

// Every member refers only to members declared above it. The answers string becomes the terminal's
// scripted input, and output goes to out.
struct PlotRig {
  explicit PlotRig(const std::string& answers, std::int32_t nzonx = 2, std::int32_t nzony = 3,
                   std::string_view print_program = "./printg")
      : input(answers),
        terminal(input.fd(), out),
        page(page_of(nzonx, nzony)),
        pages(graphics, page.ionumb, page.scrsize),
        end_of_plot(terminal, graphics, pages, page.ionumb, errors, print_program),
        units(unit_table()),
        session{terminal, graphics, page, pages, end_of_plot, units},
        builders(session) {}

  ScratchDirectory directory;
  ScriptedInput input;
  std::ostringstream out;
  std::ostringstream errors;
  fieldio::Terminal terminal;
  CallLog graphics;
  PageState page;
  Pages pages;
  EndOfPlot end_of_plot;
  Bloc2 units;
  PlotSession session;
  Builders builders;
};

}  // namespace viewer::testing
