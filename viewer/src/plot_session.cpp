/*
 * Helpers that prepare the graphics library for a plot: padded statistics text, the date option,
 * and the two-dimensional colours and scale. open_two_dim_plot runs them in order for one
 * histogram.
 */
#include "viewer/plot_session.hpp"

namespace viewer {
namespace {

constexpr std::size_t kStatisticsTextLength = 40;
constexpr float kDatePosition = 2.0f;

}  // namespace

std::string statistics_text(std::string_view label, const std::string& value) {
  std::string text(label);
  text += value;
  // Pads with spaces or cuts to 40 characters, so "Mean " plus "1.5" becomes 8 characters followed
  // by 32 spaces.
  text.resize(kStatisticsTextLength, ' ');
  return text;
}

void date_option(Graphics& graphics) {
  graphics.hplopt("DATE", 1);
  graphics.hplset("DATE", kDatePosition);
}

void two_dim_colours(Graphics& graphics, const Filcol& colours) {
  // Only colour mode C uses the second colour set; any other mode sets all three to 0.
  const bool coloured = colours.colmod == 'C';
  graphics.hplset("PCOL", coloured ? static_cast<float>(colours.pcol2) : 0.0f);
  graphics.hplset("HCOL", coloured ? static_cast<float>(colours.hcol2) : 0.0f);
  graphics.hplset("BCOL", coloured ? static_cast<float>(colours.bcol2) : 0.0f);
}

void two_dim_scale(Graphics& graphics, std::string_view scltyp) {
  graphics.hplopt("LINY", 1);
  graphics.hplopt(scltyp == "log" ? "LOGZ" : "LINZ", 1);
}

std::string_view open_two_dim_plot(PlotSession& session, CellGrid& grid, PlotTitle& title,
                                   const TwoDimHistogram& h) {
  grid.set_centres(h);
  session.pages.graopen();
  // The returned view points into the title's own buffer and changes with the next set call.
  const std::string_view text = title.set(h.number, h.scltyp, h.position, h.label);
  grid.book_and_fill(session.graphics, session.page.ionumb.ihist, h);
  date_option(session.graphics);
  session.pages.openps();
  two_dim_colours(session.graphics, session.page.filcol);
  two_dim_scale(session.graphics, h.scltyp);
  return text;
}

}  // namespace viewer
