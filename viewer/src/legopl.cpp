/*
 * Draws a two-dimensional histogram as a lego or surface plot. It asks for viewing angles, copies
 * the cells unchanged and opens the plot. It then looks up the library option for the
 * two-character style in h.typ and draws with the angles. The x caption, title and optional
 * statistics follow before end_of_plot.graclose, and phi_ and tet_ persist between calls as the
 * offered defaults.
 */
#include "viewer/legopl.hpp"

#include <algorithm>
#include <string_view>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"
#include "viewer/coordinate_codes.hpp"
#include "viewer/statistics.hpp"

namespace viewer {
namespace {

constexpr float kYLabel = 0.8f;
constexpr float kLeftColumn = 13.0f;  // text sizes from the right column to the left one
constexpr float kOneZoneShiftX = 6.0f;
constexpr float kOneZoneShiftY = 4.0f;

struct StyleOption {
  std::string_view style;
  std::string_view option;
};
// Single-letter styles carry a trailing blank, and h.typ must match a style exactly.
constexpr StyleOption kOptions[] = {
    {"L ", "LEGO"}, {"L1", "LEGO1"}, {"L2", "LEGO2"}, {"S ", "SURF"},
    {"S1", "SURF1"}, {"S2", "SURF2"}, {"S3", "SURF3"}, {"S4", "SURF4"},
};

}  // namespace

void Legopl::legopl(const TwoDimHistogram& h) {
  if (!fits_cell_grid(h, session_.terminal.out())) return;
  Graphics& g = session_.graphics;
  ask_angles();
  grid_.copy_cells(h, CellGrid::Transform::none);
  const std::string_view title = open_two_dim_plot(session_, grid_, titel_, h);
  const std::int32_t id = session_.page.ionumb.ihist;
  // The angle parameters go theta first, then phi.
  const float par[] = {tet_, phi_, 0.0f};
  g.hplset("YLAB", kYLabel);
  session_.pages.checkzone();
  const auto style = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const StyleOption& s) { return s.style == h.typ; });
  // A typ missing from kOptions draws nothing, yet the texts are still written and graclose still
  // runs.
  if (style != std::end(kOptions)) g.hpltab(id, 3, par, style->option);
  write_axis_title(h);
  g.hplcom(session_.page.ionumb.xtit, session_.page.ionumb.ytit, title);
  write_statistics(h);
  session_.end_of_plot.graclose();
}

void Legopl::ask_angles() {
  for (;;) {
    const std::string line = session_.terminal.ask("Enter Phi (D =" + fieldio::fixed(phi_, 5, 0) +
                                                   ") and Theta (D =" + fieldio::fixed(tet_, 5, 0) + ") ");
    fieldio::FieldReader answer(line);
    const auto par1 = answer.real(5, 0);
    const auto par2 = answer.real(5, 0);
    // If either field is unreadable the question is asked again, and 0 keeps the current angle.
    if (!par1 || !par2) continue;
    if (*par1 != 0.0f) phi_ = *par1;
    if (*par2 != 0.0f) tet_ = *par2;
    // After clamping, phi 400 becomes 359 and theta 95 becomes 89.
    phi_ = std::min(std::max(phi_, 1.0f), 359.0f);
    tet_ = std::min(std::max(tet_, 1.0f), 89.0f);
    return;
  }
}

void Legopl::write_axis_title(const TwoDimHistogram& h) {
  const Ionumb& z = session_.page.ionumb;
  const std::string xachse = xcap(session_.units, h.icodx);
  // The x caption goes on the axis only when either zone count is 2 or less, and the y title stays
  // blank.
  if (z.nzonx <= 2 || z.nzony <= 2) session_.graphics.hplax(xachse, " ");
}

void Legopl::write_statistics(const TwoDimHistogram& h) {
  if (session_.page.statis.statis == 0) return;
  float sum = 0, xm = 0, xrms = 0, ym = 0, yrms = 0, r12 = 0, eps = 0;
  std::int32_t ier = 0;
  ellips(h.contents, h.xlo, h.nx, h.dx, h.ylo, h.ny, h.dy, sum, xm, xrms, ym, yrms, r12, eps, ier);
  if (ier != 0 || !(sum > 0.0f)) return;

  Graphics& g = session_.graphics;
  const Ionumb& z = session_.page.ionumb;
  const bool one_zone = z.nzonx == 1 && z.nzony == 1;
  // On a single zone the whole block moves right 6 and up 4 character sizes (1.68 and 1.12 for
  // chsize 0.28) and gains a Sum line below the right column.
  const float shift_x = one_zone ? kOneZoneShiftX * z.chsize : 0.0f;
  const float shift_y = one_zone ? kOneZoneShiftY * z.chsize : 0.0f;
  if (one_zone) {
    g.hplcom(z.xstat + shift_x, (z.ystat - 4.5f * z.chsize) + shift_y,
             statistics_text("Sum=", fieldio::general(sum, 8, 3)));
  }
  const float right = z.xstat + shift_x;
  const float left = (z.xstat - kLeftColumn * z.chsize) + shift_x;
  const float first = z.ystat + shift_y;
  const float second = (z.ystat - 1.5f * z.chsize) + shift_y;
  const float third = (z.ystat - 3.0f * z.chsize) + shift_y;
  // The right column holds the second-coordinate statistics, and the left holds the first plus
  // Area.
  g.hplcom(right, first, statistics_text("Mean2=", fieldio::fixed(ym, 8, 3)));
  g.hplcom(right, second, statistics_text("RMS2=", fieldio::general1(yrms, 8, 3)));
  g.hplcom(right, third, statistics_text("Corr=", fieldio::fixed(r12, 8, 4)));
  g.hplcom(left, first, statistics_text("Mean1=", fieldio::fixed(xm, 8, 3)));
  g.hplcom(left, second, statistics_text("RMS1=", fieldio::general(xrms, 8, 3)));
  g.hplcom(left, third, statistics_text("Area=", fieldio::general(eps, 8, 3)));
}

}  // namespace viewer
