/*
 * Computes content-weighted statistics from bin centres. mean gives the total, mean and rms of a
 * one-dimensional histogram, and ellips adds the y mean and rms, the correlation r12 and eps for a
 * two-dimensional one. Sums are kept in double; on failure ier is 1 and only some outputs are
 * written.
 */
#include "viewer/statistics.hpp"

#include <cmath>

#include "fieldio/float_math.hpp"

namespace viewer {
namespace {

// Centre of bin i (counted from 1): (i - 1) + 0.5, times the width, plus the lower edge.
float centre(std::int32_t i, float low, float width) { return (static_cast<float>(i - 1) + 0.5f) * width + low; }

// Entry count of a two-dimensional histogram from its five trailing channels.
std::int32_t entry_count(std::span<const float> trailer) {
  // The fifth trailing channel minus the other four.
  return fmath::to_int(trailer[4] - trailer[3] - trailer[2] - trailer[1] - trailer[0]);
}

}  // namespace

void mean(std::span<const float> contents, float xlo, std::int32_t nbin, float dx, float& sum, float& xm, float& xrms,
          std::int32_t& ier) {
  ier = 0;
  double sumd = 0.0, sumx = 0.0, sumxx = 0.0;
  // For xlo 0, dx 2 and contents 1 and 3: the centres are 1 and 3, the sums 4, 10 and 28, the mean
  // 2.5, the variance 7 - 6.25 = 0.75 and the rms about 0.87.
  for (std::int32_t i = 1; i <= nbin; ++i) {
    const float x = centre(i, xlo, dx);
    const float z = contents[static_cast<std::size_t>(i - 1)];
    sumd += z;
    sumx += x * z;
    sumxx += (x * x) * z;
  }
  // No positive total leaves xm and xrms untouched.
  if (sumd <= 0.0) {
    sum = 0.0f;
    ier = 1;
    return;
  }
  const double xmd = sumx / sumd;
  const double xxmd = sumxx / sumd;
  sum = static_cast<float>(sumd);
  const double variance = xxmd - xmd * xmd;
  // Zero spread sets xrms to 0 but leaves xm unwritten.
  if (variance <= 0.0) {
    xrms = 0.0f;
    ier = 1;
    return;
  }
  xrms = static_cast<float>(std::sqrt(variance));
  xm = static_cast<float>(xmd);
}

void ellips(std::span<const float> contents, float xlo, std::int32_t nx, float dx, float ylo, std::int32_t ny, float dy,
            float& sum, float& xm, float& xrms, float& ym, float& yrms, float& r12, float& eps, std::int32_t& ier) {
  ier = 0;
  // Each row carries one extra channel and there is one extra row. The loops read only the first
  // nx channels of each of the first ny rows, and the five trailing channels follow all of them.
  const std::size_t row_length = static_cast<std::size_t>(nx) + 1;
  const std::size_t cells = row_length * (static_cast<std::size_t>(ny) + 1);
  // Two or fewer entries return before any output is written.
  if (entry_count(contents.subspan(cells, 5)) <= 2) {
    ier = 1;
    return;
  }

  double total = 0.0, sumx = 0.0, sumxx = 0.0, sumy = 0.0, sumyy = 0.0, sumxy = 0.0;
  for (std::int32_t j = 1; j <= ny; ++j) {
    const float y = centre(j, ylo, dy);
    for (std::int32_t i = 1; i <= nx; ++i) {
      const float x = centre(i, xlo, dx);
      const float z = contents[static_cast<std::size_t>(j - 1) * row_length + static_cast<std::size_t>(i - 1)];
      total += z;
      sumx += x * z;
      sumxx += (x * x) * z;
      sumy += y * z;
      sumyy += (y * y) * z;
      sumxy += (x * y) * z;
    }
  }
  if (total <= 0.0) {
    sum = 0.0f;
    ier = 1;
    return;
  }
  const double xmd = sumx / total, ymd = sumy / total;
  const double xxm = sumxx / total, yym = sumyy / total, xym = sumxy / total;
  sum = static_cast<float>(total);
  const double xvariance = xxm - xmd * xmd;
  if (xvariance <= 0.0) {
    xrms = 0.0f;
    ier = 1;
    return;
  }
  const double yvariance = yym - ymd * ymd;
  if (yvariance <= 0.0) {
    yrms = 0.0f;
    ier = 1;
    return;
  }
  xm = static_cast<float>(xmd);
  ym = static_cast<float>(ymd);
  xrms = static_cast<float>(std::sqrt(xvariance));
  yrms = static_cast<float>(std::sqrt(yvariance));
  const float covariance = static_cast<float>(xym - xmd * ymd);
  const float spread = xrms * yrms;
  // Variances too small for a single-precision product leave no correlation to speak of.
  r12 = spread == 0.0f ? 0.0f : covariance / spread;
  if (r12 > 1.0f) r12 = 1.0f;
  // Clamping keeps 1 - r12 * r12 from going negative, so eps is xrms * yrms * sqrt(1 - r12 * r12).
  if (r12 < -1.0f) r12 = -1.0f;
  eps = spread * fmath::fsqrt(1.0f - r12 * r12);
}

}  // namespace viewer
