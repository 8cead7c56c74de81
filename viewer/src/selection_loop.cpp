/*
 * Runs the interactive loop that picks histograms from the loaded data and hands them to the plot
 * builders. Each request reads a number, where a negative sign resets to the first zone and an
 * added 1000 toggles statistics, and then reads the vertical scale. The number is resolved through
 * ilist into the axis table or into the plot table. The axes are converted by their unit factors,
 * the channel range is checked, and the histogram is plotted in one or two dimensions. The default
 * number, scale, style code and style title are members, so each answer becomes the next default.
 * The run ends when an answer exceeds the number of histograms or none exist.
 */
#include "viewer/selection_loop.hpp"

#include <optional>
#include <string>

#include "fieldio/float_math.hpp"
#include "fieldio/read.hpp"
#include "fieldio/write.hpp"
#include "viewer/coordinate_codes.hpp"
#include "viewer/plot_styles.hpp"
#include "viewer/statistics.hpp"
#include "viewer/text_case.hpp"

namespace viewer {
namespace {

constexpr std::int32_t kStatisticsToggle = 1000;
constexpr std::int32_t kFirstZone = 10;
constexpr std::int32_t kOneDimTrailer = 3;  // two outside parts and the total after the bins
constexpr std::int32_t kTwoDimTrailer = 5;  // channels that give the entry count
constexpr std::string_view kPlotTableLabel = "&&&&";

// One axis in display units, with the factor that converted it.
struct Axis {
  std::int32_t nbin;
  std::int32_t icode;
  float low;
  float width;
  float factor;
};

// The histogram in hand: its first channel, axes, position and label.
struct Selection {
  std::int32_t ichan;
  Axis x;
  std::optional<Axis> y;  // two-dimensional when present
  float position;
  std::string_view label;
  std::optional<int> moments;  // axis-table entry (from 0) whose moment sums apply
};

class SelectionLoop {
 public:
  SelectionLoop(fieldio::Terminal& terminal, const HistogramData& data, PageState& page, PlotBuilders& builders)
      : terminal_(terminal), data_(data), page_(page), builders_(builders) {}

  void run() {
    idef_ = 0;
    while (request()) {
    }
  }

 private:
  std::ostream& out() { return terminal_.out(); }

  // One request; false when the answer ends the run.
  bool request() {
    const std::int32_t ntot = data_.ntot();
    // The offered default moves one past the last plotted histogram and wraps to 1 past ntot; with
    // ntot 3 and idef_ 3 it becomes 1.
    idef_ = idef_ + 1 > ntot ? 1 : idef_ + 1;
    std::int32_t answer = ask_number();
    // The sign is handled before the toggle: -1005 clears to the first zone, toggles statistics
    // and selects 5. Both effects persist even if the number then ends the run.
    if (answer < 0) {
      answer = -answer;
      page_.ionumb.ihist = kFirstZone;
      set_anchors(page_.ionumb, page_.first_zone);
    }
    if (answer > kStatisticsToggle) {
      answer -= kStatisticsToggle;
      page_.statis.statis = page_.statis.statis != 0 ? 0 : 1;
    }
    if (ntot == 0 || answer > ntot) return false;
    ask_scale();
    if (answer != 0) idef_ = answer;

    // The first nsel numbers go through ilist into the axis table; with nsel 4, number 6 is
    // plot-table entry 2.
    const std::optional<Selection> selection =
        idef_ <= data_.bloc6.nsel ? from_axis_table(data_.ilist[idef_ - 1]) : from_plot_table(idef_ - data_.bloc6.nsel);
    // A rejected axis skips this histogram but keeps the loop going.
    if (!selection) return true;
    if (!channels_in_range(*selection)) {
      out() << "The channels of this histogram lie outside those stored on FOR050.DAT. Histogram ignored.\n";
      return true;
    }
    if (selection->y) plot_two_dimensional(*selection);
    else plot_one_dimensional(*selection);
    return true;
  }

  std::int32_t ask_number() {
    for (;;) {
      out() << "Next entry: Add 1000 to toggle hist statistics on/off\n";
      const std::string line =
          terminal_.ask("Enter Histogram_number [neg -> clear screen] (D =" + fieldio::integer(idef_, 3) + ") ");
      if (const auto answer = fieldio::FieldReader(line).integer(5)) return *answer;
    }
  }

  void ask_scale() {
    const std::string line =
        terminal_.ask("Enter LIN or LOG for type of vertical scaling (D = " + fieldio::text(scltyp_, 3) + ") ");
    std::string answer = fieldio::FieldReader(line).text(3, 3);
    toupper(answer);
    if (answer == "LIN") scltyp_ = "lin";
    if (answer == "LOG") scltyp_ = "log";
  }

  // The axis in display units, or nothing when the request must end.
  std::optional<Axis> axis(std::int32_t nbin, std::int32_t icode, float xlow, float binw) {
    float factor = 1.0f;
    // hstun writes the factor, and the low edge and width are divided by it, so xlow 10 and binw 2
    // with factor 1000 give 0.01 and 0.002.
    if (hstun(data_.bloc2, icode, factor, out()) == 0) return std::nullopt;
    if (factor == 0.0f) {
      out() << "The unit factor of this coordinate is 0 on FOR050.DAT. Histogram ignored.\n";
      return std::nullopt;
    }
    return Axis{nbin, icode, xlow / factor, binw / factor, factor};
  }

  // Walks from axis-table entry `j` (from 1): x axes (kind 2) are kept until
  // their y axis (kind 3) completes a two-dimensional histogram; any other
  // kind is one-dimensional.
  std::optional<Selection> from_axis_table(std::int32_t j) {
    const Bloc7& t = data_.bloc7;
    std::optional<Axis> saved_x;
    for (;; ++j) {
      if (j > data_.bloc6.nent) {
        out() << "The x axis of this histogram has no y axis on FOR050.DAT. Histogram ignored.\n";
        return std::nullopt;
      }
      const int k = j - 1;
      const std::optional<Axis> a = axis(t.nbin[k], t.icode[k], t.xlow[k], t.binw[k]);
      if (!a) return std::nullopt;
      if (t.kind[k] == 2) {
        saved_x = a;
        continue;
      }
      // The two-dimensional selection takes its channel, position and label from the y entry and
      // carries no moment sums.
      if (t.kind[k] == 3) return Selection{t.ichan[k], *saved_x, a, data_.zpos[k], data_.hlab[k], std::nullopt};
      return Selection{t.ichan[k], *a, std::nullopt, data_.zpos[k], data_.hlab[k], k};
    }
  }

  std::optional<Selection> from_plot_table(std::int32_t entry) {
    const Bloc18& p = data_.bloc18;
    const int k = entry - 1;
    const std::optional<Axis> x = axis(p.nbinx[k], p.icodx[k], p.xlowx[k], p.binwx[k]);
    if (!x) return std::nullopt;
    Selection s{p.ichan[k], *x, std::nullopt, 0.0f, kPlotTableLabel, std::nullopt};
    // icody 0 marks a one-dimensional plot-table entry; plot-table selections always have position
    // 0 and the fixed label.
    if (p.icody[k] == 0) return s;
    s.y = axis(p.nbiny[k], p.icody[k], p.xlowy[k], p.binwy[k]);
    if (!s.y) return std::nullopt;
    return s;
  }

  // Channels of the histogram's layout: bins and three after them, or the
  // rows of cells with their extra channels and five after them.
  static std::int64_t layout_size(const Selection& s) {
    const std::int64_t nx = s.x.nbin;
    // For example, nx 10 alone needs 13 channels, and nx 10 with ny 5 needs 11 * 6 + 5 = 71.
    return s.y ? (nx + 1) * (std::int64_t{s.y->nbin} + 1) + kTwoDimTrailer : nx + kOneDimTrailer;
  }

  // Whether every channel of the histogram's layout lies among those read.
  bool channels_in_range(const Selection& s) const {
    if (s.x.nbin < 0 || (s.y && s.y->nbin < 0)) return false;
    // Sized in 64 bits so that a large first channel or bin count cannot overflow; ichan 1 with 13
    // channels needs an nchan of at least 13.
    return s.ichan >= 1 && std::int64_t{s.ichan} - 1 + layout_size(s) <= data_.bloc6.nchan;
  }

  std::span<const float> channels(const Selection& s) const {
    return std::span<const float>(data_.bloc8.channels)
        .subspan(static_cast<std::size_t>(s.ichan - 1), static_cast<std::size_t>(layout_size(s)));
  }

  void plot_one_dimensional(const Selection& s) {
    const Axis& x = s.x;
    const std::span<const float> bins = channels(s).first(static_cast<std::size_t>(x.nbin));
    float sum = 0.0f, xm = 0.0f, xrms = 0.0f;
    std::int32_t ier = 0;
    if (s.moments) {
      moment_statistics(s, *s.moments, sum, xm, xrms);
    } else {
      mean(bins, x.low, x.nbin, x.width, sum, xm, xrms, ier);
      // If the bins give no positive total or no spread, all three statistics are plotted as 0.
      if (ier != 0) sum = xm = xrms = 0.0f;
    }
    builders_.hist(bins, x.nbin, x.low, x.width, scltyp_, x.icode, idef_, s.position, s.label, xm, xrms, sum);
  }

  // Statistics of an axis-table entry: first from its moment sums, then from
  // its bins as far as they define them.
  void moment_statistics(const Selection& s, int entry, float& sum, float& xm, float& xrms) const {
    const Axis& x = s.x;
    const std::span<const float> all = channels(s);
    const std::size_t n = static_cast<std::size_t>(x.nbin);
    // Channel n + 2 holds the total and channels n and n + 1 hold the two outside parts, so a
    // total of 100 with outside parts 3 and 2 gives 95.
    const float in_range = all[n + 2] - all[n + 1] - all[n];
    // With no entries in range, all statistics stay 0.
    if (in_range == 0.0f) return;
    const float f = x.factor;
    xm = data_.bloc12.moment1[entry] / (in_range * f);
    // The moment sums are in stored units, so the first is divided by the factor and the second by
    // its square.
    float variance = data_.bloc12.moment2[entry] / ((f * f) * in_range) - xm * xm;
    if (variance < 0.0f) variance = 0.0f;
    xrms = fmath::fsqrt(variance);
    std::int32_t ier = 0;
    // mean then overwrites sum from the bins, setting it to 0 if they hold no positive total. It
    // overwrites xm and xrms only when the bins have positive content and spread; with zero spread
    // xrms becomes 0 but the moment mean stays.
    mean(all, x.low, x.nbin, x.width, sum, xm, xrms, ier);
  }

  void plot_two_dimensional(const Selection& s) {
    const std::string line =
        terminal_.ask("Enter C1, C2, CC, CS, L, L1, L2, S, S1, S2, S3, S4 (D = " + fieldio::text(typ_, 2) + ") ");
    std::string answer = fieldio::FieldReader(line).text(3, 3);
    toupper(std::span<char>(answer).first(2));
    // An all-space field keeps the previous style. Otherwise the first two characters, uppercased,
    // become the code, so a padded "l" becomes "L ".
    if (answer != "   ") typ_ = answer.substr(0, 2);
    // title_ keeps its length across calls, and an unknown code leaves the previous title in it.
    gettit(typ_, title_);
    out() << "Selected: " << title_ << "\n";

    const Axis& x = s.x;
    const Axis& y = *s.y;
    const std::span<const float> cells = channels(s);
    switch (style_builder(typ_)) {
      case StyleBuilder::contpl:
        builders_.contpl(cells, x.low, x.nbin, x.width, x.icode, y.low, y.nbin, y.width, y.icode, scltyp_, idef_, typ_,
                         s.position, s.label);
        break;
      case StyleBuilder::legopl:
        builders_.legopl(cells, x.low, x.nbin, x.width, x.icode, y.low, y.nbin, y.width, y.icode, scltyp_, idef_, typ_,
                         s.position, s.label);
        break;
      case StyleBuilder::none:
        break;
    }
  }

  fieldio::Terminal& terminal_;
  const HistogramData& data_;
  PageState& page_;
  PlotBuilders& builders_;

  std::int32_t idef_ = 0;
  std::string scltyp_ = "lin";
  std::string typ_ = "C1";
  std::string title_ = std::string(kStyleTitleLength, '\0');
};

}  // namespace

void selection_loop(fieldio::Terminal& terminal, const HistogramData& data, PageState& page, PlotBuilders& builders) {
  SelectionLoop(terminal, data, page, builders).run();
}

}  // namespace viewer
