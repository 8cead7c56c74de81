#pragma once
// What every plot builder works with: the terminal, the graphics calls, the
// page and colour state, the pages and zones, the end-of-plot dialogue and
// the unit table for the captions.

#include "fieldio/terminal.hpp"
#include "viewer/cell_grid.hpp"
#include "viewer/data_blocks.hpp"
#include "viewer/end_of_plot.hpp"
#include "viewer/graphics.hpp"
#include "viewer/page_state.hpp"
#include "viewer/pages.hpp"
#include "viewer/plot_title.hpp"

namespace viewer {

struct PlotSession {
  fieldio::Terminal& terminal;
  Graphics& graphics;
  PageState& page;
  Pages& pages;
  EndOfPlot& end_of_plot;
  const Bloc2& units;
};

// A 40-character statistics text: the label, the value directly after it,
// blanks to the end.
std::string statistics_text(std::string_view label, const std::string& value);

// "DATE" printed at its position 2 on the plot.
void date_option(Graphics& graphics);

// The picture, histogram and box colours of two-dimensional plots in mode
// "C", or 0 for all three in any other mode.
void two_dim_colours(Graphics& graphics, const Filcol& colours);

// "LINY", then "LOGZ" on the logarithmic scale, else "LINZ".
void two_dim_scale(Graphics& graphics, std::string_view scltyp);

// The steps both two-dimensional builders take once their own question is
// answered: cell centres, the graphics opened, the title, the histogram booked
// and filled under the zone's identifier, the date, the page file, colours and
// scale. Returns the title.
std::string_view open_two_dim_plot(PlotSession& session, CellGrid& grid, PlotTitle& title,
                                   const TwoDimHistogram& h);

}  // namespace viewer
