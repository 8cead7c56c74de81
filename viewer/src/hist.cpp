/*
 * Plots a one-dimensional histogram. It rejects bin counts outside 1..kMaxBins, asks for the
 * colour mode and stores the bin centres and contents. It then books and fills a library
 * histogram, sets options and colours, and draws it. Title, caption and optional statistics are
 * written last, before end_of_plot.graclose.
 */
#include "viewer/hist.hpp"

#include <string>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"
#include "viewer/coordinate_codes.hpp"
#include "viewer/text_case.hpp"

namespace viewer {
namespace {

constexpr float kMonochromeHatch = 354.0f;
constexpr float kYLabel = 0.6f;

}  // namespace

void Hist::hist(const OneDimHistogram& h) {
  Graphics& g = session_.graphics;
  if (h.nbin < 1 || h.nbin > kMaxBins) {
    session_.terminal.out() << "This histogram has " << h.nbin << " bins; 1 to " << kMaxBins
                            << " can be drawn. Histogram ignored.\n";
    return;
  }
  ask_colour_mode();
  const bool log_scale = h.scltyp == "log";
  for (std::int32_t i = 0; i < h.nbin; ++i) {
    // On a log scale each bin gets one added, so an empty bin is 1 rather than 0, which a log axis
    // cannot show.
    y_[i] = log_scale ? h.contents[i] + 1.0f : h.contents[i];
    x_[i] = (h.xlo + 0.5f * h.dx) + static_cast<float>(i) * h.dx;
  }
  session_.pages.graopen();
  const std::string_view title = titel_.set(h.number, h.scltyp, h.position, h.label);
  const std::int32_t id = session_.page.ionumb.ihist;
  // The booked range is xlo to xlo + nbin·dx, and each bin is filled once at its centre, so xlo 0,
  // dx 0.5 and 4 bins give centres 0.25 to 1.75.
  g.hbook1(id, " ", h.nbin, h.xlo, static_cast<float>(h.nbin) * h.dx + h.xlo, 0.0f);
  for (std::int32_t i = 0; i < h.nbin; ++i) g.hfill(id, x_[i], 0.0f, y_[i]);
  date_option(g);
  session_.pages.openps();
  set_colours();
  // Any scltyp other than "lin" selects LOGY, but only "log" shifts the contents.
  g.hplopt(h.scltyp == "lin" ? "LINY" : "LOGY", 1);
  g.hplset("YLAB", kYLabel);
  session_.pages.checkzone();
  g.hplot(id, " ", " ", 0);
  write_texts(h, title);
  session_.end_of_plot.graclose();
}

void Hist::ask_colour_mode() {
  Filcol& colours = session_.page.filcol;
  const std::string answer =
      session_.terminal.ask(std::string("Enter M(onochrome) or C(olored) (D = ") + colours.colmod + ") ");
  std::string input = fieldio::FieldReader(answer).text(3, 6);
  toupper(input);
  // Only a lone M or C, in either case, changes the mode; a blank or longer answer keeps the
  // current one.
  if (input == "M     ") colours.colmod = 'M';
  if (input == "C     ") colours.colmod = 'C';
}

void Hist::set_colours() {
  Graphics& g = session_.graphics;
  const Filcol& colours = session_.page.filcol;
  if (colours.colmod == 'C') {
    g.hplset("PCOL", static_cast<float>(colours.pcol1));
    g.hplset("HCOL", static_cast<float>(colours.hcol1));
    g.hplset("BCOL", static_cast<float>(colours.bcol1));
  } else {
    g.hplset("PCOL", 0.0f);
    g.hplset("HCOL", 0.0f);
    g.hplset("HTYP", kMonochromeHatch);
    g.hplset("BCOL", 0.0f);
  }
}

void Hist::write_texts(const OneDimHistogram& h, std::string_view title) {
  Graphics& g = session_.graphics;
  const Ionumb& z = session_.page.ionumb;
  g.hplcom(z.xtit, z.ytit, title);
  g.hplcom(z.xcapx, z.xcapy, xcap(session_.units, h.icode));
  // Statistics need a positive sum and statis switched on, and each line steps down 1.5 chsize.
  if (!(h.sum > 0.0f) || session_.page.statis.statis == 0) return;
  g.hplcom(z.xstat, z.ystat, statistics_text("Mean=", fieldio::fixed(h.xm, 8, 3)));
  g.hplcom(z.xstat, z.ystat - 1.5f * z.chsize, statistics_text("RMS=", fieldio::general(h.xrms, 8, 3)));
  g.hplcom(z.xstat, z.ystat - 3.0f * z.chsize, statistics_text("Sum=", fieldio::general(h.sum, 8, 3)));
}

}  // namespace viewer
