#pragma once
// The selection loop: the user names a histogram by its number, chooses the
// scale and, for a two-dimensional histogram, the style; the loop looks the
// histogram up, converts its axes to display units, computes the
// one-dimensional statistics and hands it to a plot builder.

#include "fieldio/terminal.hpp"
#include "viewer/data_blocks.hpp"
#include "viewer/page_state.hpp"
#include "viewer/plot_builders.hpp"

namespace viewer {

// Runs requests until a number above the total is given, then returns; the
// caller closes the graphics package.
void selection_loop(fieldio::Terminal& terminal, const HistogramData& data, PageState& page,
                    PlotBuilders& builders);

}  // namespace viewer
