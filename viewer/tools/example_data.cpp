/*
 * Builds the text of an example histogram data file from a fixed-seed beam of rays. start_rays
 * draws the rays once, and make_example_data maps them through each beam line position with that
 * position's linear maps. FileBuilder appends each histogram's channels to one shared block and
 * records its first channel, moments, position and label in parallel tables. entry and plot must
 * follow the one_dim or two_dim call whose returned channel they record. The text is written as
 * header counts, channel block, moments, positions, labels, envelope triples, factors, unit and
 * name lines, axis lines and plot lines.
 */
#include "example_data.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fieldio/write.hpp"

namespace viewer::example {
namespace {

constexpr std::uint32_t kSeed = 5050;
constexpr int kRays = 20000;
constexpr int kTriples = 9998;

// One ray: transverse positions in m, angles in rad, momentum deviation.
struct Ray {
  double x, xp, y, yp, dp;
};

// Approximately normal numbers from a fixed-seed generator, with integer
// arithmetic and sums only, so that the file is the same on every machine.
class Gauss {
 public:
  double operator()() {
    double sum = 0.0;
    // Dividing by 2^32 maps each 32-bit output into [0, 1); twelve such values sum to mean 6 and
    // variance 12 * 1/12 = 1, so subtracting 6 gives mean 0, variance 1 and a range inside (-6,
    // 6).
    for (int k = 0; k < 12; ++k) sum += static_cast<double>(engine_()) / 4294967296.0;
    return sum - 6.0;
  }

 private:
  // Each Gauss restarts from kSeed, and start_rays builds one per call, so the rays are identical
  // on every call.
  std::mt19937 engine_{kSeed};
};

// A position of the beam line: its distance, label and the linear map of
// each transverse plane from the start.
struct Position {
  double z;
  const char* label;
  std::array<double, 4> mx;  // x' = m0 x + m1 xp, xp' = m2 x + m3 xp
  std::array<double, 4> my;
};

// The first map is the identity, so the BEG histograms show the start distribution itself.
constexpr std::array<Position, 3> kPositions{{
    {0.0, "BEG ", {1, 0, 0, 1}, {1, 0, 0, 1}},
    {4.5, "QF1 ", {0.6, 3.2, -0.2, 0.6}, {1.4, 4.1, 0.1, 1.0}},
    {12.0, "END ", {-0.4, 2.5, -0.336, -0.4}, {0.8, 5.0, -0.2, 0.0}},
}};

struct Axis {
  int code;
  int nbin;
  double low;
  double width;
};

// Channel block and the tables that point into it.
struct FileBuilder {
  std::vector<double> channels;
  std::vector<double> moment1, moment2, zpos;
  std::vector<std::string> labels, axis_lines, plot_lines;

  // Returns -1 below low, nbin at or above the top edge, else the floored index; with low -0.01
  // and width 0.0005, v = 0.0013 gives u = 22.6, bin 22, and v = 0.01 gives u = 40, the overflow.
  static int bin_of(double v, const Axis& a) {
    const double u = (v - a.low) / a.width;
    if (u < 0) return -1;
    return u >= a.nbin ? a.nbin : static_cast<int>(u);
  }

  // Bins, underflow, overflow, total; returns the first channel (from 1).
  int one_dim(const std::vector<double>& values, const Axis& a, double& m1, double& m2) {
    // Channels are numbered from 1, so the first new channel is the current size plus one.
    const int first = static_cast<int>(channels.size()) + 1;
    // Layout is nbin bins, underflow at index nbin, overflow at nbin + 1, and the total last.
    std::vector<double> c(static_cast<std::size_t>(a.nbin) + 3, 0.0);
    m1 = m2 = 0.0;
    for (double v : values) {
      const int b = bin_of(v, a);
      if (b < 0) ++c[static_cast<std::size_t>(a.nbin)];
      else if (b == a.nbin) ++c[static_cast<std::size_t>(a.nbin) + 1];
      else {
        ++c[static_cast<std::size_t>(b)];
        // The moments are raw sums over in-range values only, not divided by any count.
        m1 += v;
        m2 += v * v;
      }
    }
    // The total counts every value, including underflow and overflow.
    c.back() = static_cast<double>(values.size());
    channels.insert(channels.end(), c.begin(), c.end());
    return first;
  }

  // ny rows of nx + 1 channels (the last one counts the x overflow of the
  // row), nx + 1 channels of y overflow, then x out only, y out only, both
  // out, 0 and the total; returns the first channel.
  int two_dim(const std::vector<double>& xs, const std::vector<double>& ys, const Axis& ax, const Axis& ay) {
    const int first = static_cast<int>(channels.size()) + 1;
    const std::size_t row = static_cast<std::size_t>(ax.nbin) + 1;
    // For 20 by 20 bins this is 21 * 21 + 5 = 446 channels; the fourth trailer channel stays 0.
    std::vector<double> c(row * (static_cast<std::size_t>(ay.nbin) + 1) + 5, 0.0);
    const std::size_t trailer = c.size() - 5;
    for (std::size_t k = 0; k < xs.size(); ++k) {
      const int i = bin_of(xs[k], ax), j = bin_of(ys[k], ay);
      const bool x_in = i >= 0 && i < ax.nbin, y_in = j >= 0 && j < ay.nbin;
      // Row j, column i; the last column of each row takes that row's x overflow.
      if (x_in && y_in) ++c[static_cast<std::size_t>(j) * row + static_cast<std::size_t>(i)];
      else if (y_in) ++c[static_cast<std::size_t>(j) * row + row - 1], ++c[trailer];
      else if (x_in) ++c[static_cast<std::size_t>(ay.nbin) * row + static_cast<std::size_t>(i)], ++c[trailer + 1];
      else ++c[trailer + 2];
    }
    c[trailer + 4] = static_cast<double>(xs.size());
    channels.insert(channels.end(), c.begin(), c.end());
    return first;
  }

  void entry(int kind, int ichan, const Axis& a, double z, const char* label, double m1, double m2) {
    // Fixed-width fields: kind, channel, axis code and bin count as integers, then low edge, high
    // edge (low + nbin * width), width and 0 in exponent form.
    axis_lines.push_back(fieldio::integer(kind, 2) + fieldio::integer(ichan, 6) + fieldio::integer(a.code, 4) +
                         fieldio::integer(a.nbin, 4) + fieldio::expo(a.low, 13, 5) +
                         fieldio::expo(a.low + a.nbin * a.width, 13, 5) + fieldio::expo(a.width, 13, 5) +
                         fieldio::expo(0.0, 13, 5));
    zpos.push_back(z);
    labels.emplace_back(label);
    moment1.push_back(m1);
    moment2.push_back(m2);
  }

  void plot(int ichan, const Axis& x, const Axis* y) {
    auto fields = [](const Axis& a) {
      return fieldio::expo(a.low, 13, 5) + fieldio::expo(a.low + a.nbin * a.width, 13, 5) +
             fieldio::integer(a.nbin, 4) + fieldio::expo(a.width, 13, 5) + fieldio::integer(a.code, 3);
    };
    // A one-dimensional plot gets an all-zero second axis, so every plot line has the same fields.
    plot_lines.push_back(fieldio::integer(ichan, 6) + fieldio::integer(y ? 2 : 1, 2) + fields(x) +
                         (y ? fields(*y) : fields(Axis{0, 0, 0.0, 0.0})));
  }
};

std::string ten_a_line(const std::vector<double>& values, bool exponent) {
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += exponent ? fieldio::expo(values[k], 13, 5) : fieldio::fixed(values[k], 13, 3);
    // A newline follows every tenth value and the last one.
    if (k % 10 == 9 || k + 1 == values.size()) text += "\n";
  }
  // Empty input still yields one empty line.
  return values.empty() ? "\n" : text;
}

std::vector<Ray> start_rays() {
  Gauss gauss;
  std::vector<Ray> rays(kRays);
  for (Ray& r : rays) {
    r.x = 0.002 * gauss();
    r.xp = 0.0005 * gauss();
    r.y = 0.0015 * gauss();
    r.yp = 0.0004 * gauss();
    r.dp = 0.001 * gauss();
  }
  return rays;
}

std::vector<double> triples(const std::vector<Ray>& rays) {
  // The beam envelope every 0.1 m up to the last position: z, rms x, rms y.
  std::vector<double> values;
  for (int step = 0; step <= 120; ++step) {
    const double z = 0.1 * step;
    double sx = 0, sy = 0;
    for (const Ray& r : rays) {
      // Free drift from the start, x + z * xp, independent of the position maps.
      const double x = r.x + z * r.xp, y = r.y + z * r.yp;
      sx += x * x;
      sy += y * y;
    }
    values.push_back(z);
    // The rms in m is multiplied by 100, giving cm.
    values.push_back(std::sqrt(sx / rays.size()) * 100.0);
    values.push_back(std::sqrt(sy / rays.size()) * 100.0);
  }
  // 121 computed triples (363 values) are padded with zeros to kTriples triples.
  values.resize(kTriples * 3, 0.0);
  return values;
}

}  // namespace

std::string make_example_data() {
  const std::vector<Ray> start = start_rays();
  FileBuilder f;
  const Axis ax{1, 40, -0.01, 0.0005}, axp{2, 40, -0.002, 0.0001};
  const Axis ay{3, 40, -0.008, 0.0004}, ayp{4, 40, -0.0016, 0.00008};
  const Axis ax2{1, 20, -0.01, 0.001}, axp2{2, 20, -0.002, 0.0002};
  const Axis ay2{3, 20, -0.008, 0.0008}, ayp2{4, 20, -0.0016, 0.00016};
  std::vector<double> x, xp, y, yp;
  for (const Position& p : kPositions) {
    x.clear(), xp.clear(), y.clear(), yp.clear();
    for (const Ray& r : start) {
      x.push_back(p.mx[0] * r.x + p.mx[1] * r.xp);
      xp.push_back(p.mx[2] * r.x + p.mx[3] * r.xp);
      y.push_back(p.my[0] * r.y + p.my[1] * r.yp);
      yp.push_back(p.my[2] * r.y + p.my[3] * r.yp);
    }
    // Per position: four one-dimensional entries plus two entries for each of the two 2D
    // histograms, eight axis lines, 24 in all.
    for (auto [values, axis] : {std::pair{&x, &ax}, {&xp, &axp}, {&y, &ay}, {&yp, &ayp}}) {
      double m1 = 0, m2 = 0;
      const int first = f.one_dim(*values, *axis, m1, m2);
      f.entry(1, first, *axis, p.z, p.label, m1, m2);
    }
    const int xxp = f.two_dim(x, xp, ax2, axp2);
    // A 2D histogram takes two axis lines: kind 2 with channel 0 for its x axis, kind 3 with the
    // first channel for its y axis.
    f.entry(2, 0, ax2, p.z, p.label, 0, 0);
    f.entry(3, xxp, axp2, p.z, p.label, 0, 0);
    const int yyp = f.two_dim(y, yp, ay2, ayp2);
    f.entry(2, 0, ay2, p.z, p.label, 0, 0);
    f.entry(3, yyp, ayp2, p.z, p.label, 0, 0);
  }

  // Plot table: momentum deviation and radius at the start, x against y at the end.
  std::vector<double> dp, radius;
  for (const Ray& r : start) {
    dp.push_back(r.dp);
    radius.push_back(std::sqrt(r.x * r.x + r.y * r.y));
  }
  // The moments of the plot histograms are not written.
  double m1 = 0, m2 = 0;
  const Axis adp{6, 50, -0.005, 0.0002}, ar{21, 30, 0.0, 0.0003};
  f.plot(f.one_dim(dp, adp, m1, m2), adp, nullptr);
  f.plot(f.one_dim(radius, ar, m1, m2), ar, nullptr);
  // x and y still hold the values of the last position, END.
  f.plot(f.two_dim(x, y, ax2, ay2), ax2, &ay2);

  // Header: counts of axis lines, channels, plot lines and rays, each in a 10-wide field.
  std::string text = fieldio::integer(static_cast<std::int64_t>(f.axis_lines.size()), 10) +
                     fieldio::integer(static_cast<std::int64_t>(f.channels.size()), 10) +
                     fieldio::integer(static_cast<std::int64_t>(f.plot_lines.size()), 10) +
                     fieldio::integer(kRays, 10) + "\n";
  text += ten_a_line(f.channels, false);
  text += ten_a_line(f.moment1, true);
  text += ten_a_line(f.moment2, true);
  text += ten_a_line(f.zpos, false);
  for (std::size_t k = 0; k < f.labels.size(); ++k) {
    text += " " + f.labels[k];
    if (k % 10 == 9 || k + 1 == f.labels.size()) text += "\n";
  }
  text += ten_a_line(triples(start), false);
  // Twelve factors written on one line, in this fixed order.
  for (double factor : {0.01, 0.001, 0.01, 0.001, 1.0, 0.01, 0.01, 1.0e-9, 1.0, 0.001, 1.0, 1.0})
    text += fieldio::expo(factor, 13, 5);
  text += "\n";
  text += "CM   MR   CM   MR   M    %    CM   NS   GEV  MR             \n";
  text += "X    XP   Y    YP   L    DP/P R    T    E    PHI  SX   SY   \n";
  text += "R    XI   ETA  ZETA \n";
  for (const std::string& line : f.axis_lines) text += line + "\n";
  for (const std::string& line : f.plot_lines) text += line + "\n";
  return text;
}

}  // namespace viewer::example
