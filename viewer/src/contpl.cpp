/*
 * Draws a two-dimensional histogram as contours, a coloured table or the plain library plot,
 * chosen by h.typ. The cells go into the grid as log10 of content plus one on a log scale, and C1
 * and C2 first ask for the number of contour levels. The plot is then opened, drawn, labelled and
 * handed to end_of_plot.graclose. The level count nniv_ persists between calls as the offered
 * default.
 */
#include "viewer/contpl.hpp"

#include <string>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"
#include "viewer/coordinate_codes.hpp"
#include "viewer/statistics.hpp"

namespace viewer {
namespace {

constexpr float kYLabel = 0.6f;
constexpr float kLeftColumn = 13.0f;  // text sizes from the right column to the left one

}  // namespace

void Contpl::contpl(const TwoDimHistogram& h) {
  if (!fits_cell_grid(h, session_.terminal.out())) return;
  Graphics& g = session_.graphics;
  grid_.copy_cells(h, h.scltyp == "log" ? CellGrid::Transform::log10_plus_one : CellGrid::Transform::none);
  if (h.typ == "C1" || h.typ == "C2") ask_contour_levels();
  const std::string_view title = open_two_dim_plot(session_, grid_, titel_, h);
  const std::int32_t id = session_.page.ionumb.ihist;
  g.hplset("YLAB", kYLabel);
  session_.pages.checkzone();
  draw(h, id);
  write_texts(h, title);
  session_.end_of_plot.graclose();
}

void Contpl::ask_contour_levels() {
  for (;;) {
    const std::string line =
        session_.terminal.ask("Enter number of contour lines (D =" + fieldio::integer(nniv_, 3) + ") ");
    const auto levels = fieldio::FieldReader(line).integer(3);
    // An unreadable answer asks again, and 0 keeps the current count.
    if (!levels) continue;
    if (*levels != 0) nniv_ = *levels;
    return;
  }
}

void Contpl::draw(const TwoDimHistogram& h, std::int32_t id) {
  Graphics& g = session_.graphics;
  // C1 and C2 differ only in the flag passed to hplcon, and any typ other than C1, C2 or CC falls
  // through to hplot.
  if (h.typ == "C1") {
    g.hplcon(id, nniv_, 1);
  } else if (h.typ == "C2") {
    g.hplcon(id, nniv_, 0);
  } else if (h.typ == "CC") {
    const float par[] = {0.0f};
    g.hpltab(id, 1, par, "COL");
  } else {
    g.hplot(id, " ", " ", 0);
  }
}

void Contpl::write_texts(const TwoDimHistogram& h, std::string_view title) {
  Graphics& g = session_.graphics;
  const Ionumb& z = session_.page.ionumb;
  const std::string yachse = xcap(session_.units, h.icody);
  const std::string xachse = xcap(session_.units, h.icodx);
  // The y caption goes on the axis through hplax, while the x caption is free text at the caption
  // anchor.
  g.hplax(" ", yachse);
  g.hplcom(z.xtit, z.ytit, title);
  g.hplcom(z.xcapx, z.xcapy, xachse);
  if (session_.page.statis.statis == 0) return;

  float sum = 0, xm = 0, xrms = 0, ym = 0, yrms = 0, r12 = 0, eps = 0;
  std::int32_t ier = 0;
  ellips(h.contents, h.xlo, h.nx, h.dx, h.ylo, h.ny, h.dy, sum, xm, xrms, ym, yrms, r12, eps, ier);
  // A non-zero ier or a sum that is not positive (NaN included) leaves the plot without
  // statistics.
  if (ier != 0 || !(sum > 0.0f)) return;
  const float right = z.xstat;
  // With chsize 0.28 the left column starts 3.64 left of xstat, and the rows sit 0.42 and 0.84
  // below ystat.
  const float left = z.xstat - kLeftColumn * z.chsize;
  const float second = z.ystat - 1.5f * z.chsize;
  const float third = z.ystat - 3.0f * z.chsize;
  g.hplcom(right, z.ystat, statistics_text("YMean=", fieldio::fixed(ym, 8, 3)));
  g.hplcom(right, second, statistics_text("YRMS=", fieldio::general(yrms, 8, 3)));
  g.hplcom(right, third, statistics_text("Corr=", fieldio::fixed(r12, 8, 4)));
  g.hplcom(left, z.ystat, statistics_text("XMean=", fieldio::fixed(xm, 8, 3)));
  g.hplcom(left, second, statistics_text("XRMS=", fieldio::general(xrms, 8, 3)));
  g.hplcom(left, third, statistics_text("Area=", fieldio::general(eps, 8, 3)));
}

}  // namespace viewer
