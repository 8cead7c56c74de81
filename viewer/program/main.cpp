// molvexhist: the histogram viewer.

#include <iostream>

#include "fieldio/orderly_stop.hpp"
#include "library_graphics.hpp"
#include "viewer/builders.hpp"
#include "viewer/print_program.hpp"
#include "viewer/selection_loop.hpp"
#include "viewer/startup.hpp"

namespace {

int molvexhist() {
  fieldio::Terminal terminal(0, std::cout);
  viewer::PageState page;
  viewer::LibraryGraphics graphics(terminal);
  viewer::Pages pages(graphics, page.ionumb, page.scrsize);
  // The normal return and an OrderlyStop both reach graphics.hplend(), the stop rethrown after it;
  // any other exception leaves without it.
  try {
    const std::optional<viewer::HistogramData> data = viewer::start_up(terminal, page, ".");
    // With no data from start_up, the session objects are never built and the program goes
    // straight to hplend.
    if (data) {
      viewer::EndOfPlot end_of_plot(terminal, graphics, pages, page.ionumb, std::cerr, viewer::kPrintProgram);
      viewer::PlotSession session{terminal, graphics, page, pages, end_of_plot, data->bloc2};
      viewer::Builders builders(session);
      viewer::selection_loop(terminal, *data, page, builders);
    }
  } catch (const fieldio::OrderlyStop&) {
    graphics.hplend();
    throw;
  }
  graphics.hplend();
  return 0;
}

}  // namespace

int main() { return fieldio::run_program("molvexhist", molvexhist); }
