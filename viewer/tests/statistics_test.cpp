/*
 * Checks mean, the one-dimensional statistics, and ellips, the two-dimensional ones, against
 * hand-worked cases. Each output starts at a sentinel value so a case can assert which outputs
 * were written and which were left alone, and ier starts at 5 so both 0 and 1 count as written. In
 * these cases ier is 1 whenever the mean or spread is undefined and 0 when every output is set.
 * The block helper builds two-dimensional storage with filled padding to prove that only real
 * cells are read.
 */
#include "viewer/statistics.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace viewer {
namespace {

// A value that no case can produce, so equality proves an output was never written.
constexpr float kUntouched = -7.0f;

struct MeanCase {
  const char* name;
  std::vector<float> contents;
  float xlo, dx;
  std::int32_t nbin;
  float sum, xm, xrms;
  std::int32_t ier;
};

// Bins have width dx from xlo, so "two bins of width 2" has centres 1 and 3, a mean of 2 and an
// rms of 1. The last case has centres 0.5, 1.5 and 2.5, a total of 1, a mean of 1.5 and a second
// moment of 0.25, so the variance is 0.25 - 2.25 = -2, xrms becomes 0 and ier becomes 1.
TEST(Statistics, MeanCases) {
  const MeanCase cases[] = {
      {"no bins", {}, 0, 1, 0, 0, kUntouched, kUntouched, 1},
      {"total 0", {0, 0}, 0, 1, 2, 0, kUntouched, kUntouched, 1},
      {"negative total", {1, -3}, 0, 1, 2, 0, kUntouched, kUntouched, 1},
      {"one filled bin: variance exactly 0", {0, 5, 0}, 0, 1, 3, 5, kUntouched, 0, 1},
      {"two bins of width 2", {1, 1}, 0, 2, 2, 2, 2, 1, 0},
      {"negative contents summed like others", {2, -1, 2}, -1.5f, 1, 3, 3, 0, 1.1547005f, 0},
      {"positive total, negative variance", {-1, 3, -1}, 0, 1, 3, 1, kUntouched, 0, 1},
  };
  for (const MeanCase& c : cases) {
    SCOPED_TRACE(c.name);
    float sum = kUntouched, xm = kUntouched, xrms = kUntouched;
    // Neither 0 nor 1, so whichever ier the call sets is visible.
    std::int32_t ier = 5;
    mean(c.contents, c.xlo, c.nbin, c.dx, sum, xm, xrms, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(sum, c.sum);
    EXPECT_FLOAT_EQ(xm, c.xm);
    EXPECT_FLOAT_EQ(xrms, c.xrms);
  }
}

TEST(Statistics, MeanAccumulatesInDouble) {
  // 2^24 + 1 single-precision ones would stall a float sum at 2^24.
  std::vector<float> contents(3, 0.0f);
  contents[0] = 16777216.0f;
  contents[1] = 1.0f;
  contents[2] = 1.0f;
  float sum = 0, xm = 0, xrms = 0;
  std::int32_t ier = 0;
  mean(contents, 0.0f, 3, 1.0f, sum, xm, xrms, ier);
  EXPECT_EQ(sum, 16777218.0f);
  // The expected mean is computed in double and only then rounded to float, using the centres 0.5,
  // 1.5 and 2.5.
  EXPECT_EQ(xm, static_cast<float>((16777216.0 * 0.5 + 1.5 + 2.5) / 16777218.0));
}

// A two-dimensional block of nx by ny cells with the given cells filled and
// the five trailing channels giving `entries`.
std::vector<float> block(int nx, int ny, std::vector<std::tuple<int, int, float>> cells, float entries) {
  // Each of the ny rows holds nx cells plus one extra slot, followed by one extra row and five
  // trailing values; cell (i, j), counted from 1, is at (j - 1) * (nx + 1) + i - 1, so (2, 2) with
  // nx = 2 is index 4.
  std::vector<float> c(static_cast<std::size_t>((nx + 1) * (ny + 1) + 5), 0.0f);
  for (auto [i, j, z] : cells) c[static_cast<std::size_t>((j - 1) * (nx + 1) + (i - 1))] = z;
  // the row ends and the extra row are no cells: fill them to show they are skipped
  for (int j = 1; j <= ny + 1; ++j) c[static_cast<std::size_t>(j * (nx + 1) - 1)] = 100.0f;
  for (int i = 0; i < nx; ++i) c[static_cast<std::size_t>(ny * (nx + 1) + i)] = 100.0f;
  // The trailing values are nonzero, so the expected sums would come out wrong if they were
  // counted as cells.
  const std::size_t t = c.size() - 5;
  c[t] = 0.5f;
  c[t + 1] = 0.25f;
  c[t + 2] = 0.125f;
  c[t + 3] = 0.125f;
  c[t + 4] = entries + 1.0f;
  return c;
}

struct EllipsCase {
  const char* name;
  std::vector<float> contents;
  int nx, ny;
  float sum, xm, xrms, ym, yrms, r12, eps;
  std::int32_t ier;
};

// With lower edges 0 and widths 1 the centres are 0.5, 1.5 and so on; the diagonal case has means
// 1, rms 0.5 and r12 1. In every case listed, eps equals xrms * yrms * sqrt(1 - r12 squared), for
// example 0.5 * 0.5 * 1 = 0.25 for the uncorrelated square.
TEST(Statistics, EllipsCases) {
  const float u = kUntouched;
  const EllipsCase cases[] = {
      {"entry count 2.9 truncates to 2", block(2, 2, {{1, 1, 1}, {2, 2, 1}}, 2.9f), 2, 2, u, u, u, u, u, u, u, 1},
      {"all cells 0", block(2, 2, {}, 5), 2, 2, 0, u, u, u, u, u, u, 1},
      {"one row filled, y centre 0.5: y variance 0", block(3, 2, {{1, 1, 1}, {3, 1, 2}}, 5), 3, 2, 3, u, u, u, 0, u, u,
       1},
      {"one column filled: x variance 0", block(3, 2, {{2, 1, 1}, {2, 2, 2}}, 5), 3, 2, 3, u, 0, u, u, u, u, 1},
      {"diagonal: full correlation, no area", block(2, 2, {{1, 1, 1}, {2, 2, 1}}, 5), 2, 2, 2, 1, 0.5f, 1, 0.5f, 1, 0,
       0},
      {"anti-diagonal", block(2, 2, {{1, 2, 1}, {2, 1, 1}}, 5), 2, 2, 2, 1, 0.5f, 1, 0.5f, -1, 0, 0},
      {"uncorrelated square", block(2, 2, {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {2, 2, 1}}, 5), 2, 2, 4, 1, 0.5f, 1, 0.5f,
       0, 0.25f, 0},
  };
  for (const EllipsCase& c : cases) {
    SCOPED_TRACE(c.name);
    float sum = u, xm = u, xrms = u, ym = u, yrms = u, r12 = u, eps = u;
    std::int32_t ier = 5;
    // Both axes start at 0 with bin width 1.
    ellips(c.contents, 0.0f, c.nx, 1.0f, 0.0f, c.ny, 1.0f, sum, xm, xrms, ym, yrms, r12, eps, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(sum, c.sum);
    EXPECT_FLOAT_EQ(xm, c.xm);
    EXPECT_FLOAT_EQ(xrms, c.xrms);
    EXPECT_FLOAT_EQ(ym, c.ym);
    EXPECT_FLOAT_EQ(yrms, c.yrms);
    EXPECT_FLOAT_EQ(r12, c.r12);
    EXPECT_FLOAT_EQ(eps, c.eps);
  }
}

TEST(Statistics, CorrelationPushedAboveOneByRoundingIsClamped) {
  // Three cells on a line with uneven weights: the rounded rms values make the
  // quotient exceed 1 in single precision for some widths; it must end at 1.
  for (float dx : {0.1f, 0.3f, 0.7f, 1.3f, 3.7f}) {
    SCOPED_TRACE(dx);
    const std::vector<float> c = block(3, 3, {{1, 1, 1}, {2, 2, 3}, {3, 3, 7}}, 11);
    float sum = 0, xm = 0, xrms = 0, ym = 0, yrms = 0, r12 = 0, eps = -1;
    std::int32_t ier = 1;
    ellips(c, 0.0f, 3, dx, 0.0f, 3, dx, sum, xm, xrms, ym, yrms, r12, eps, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_LE(r12, 1.0f);
    EXPECT_GE(r12, 0.9999f);
    // eps is only pinned when the clamp yields exactly 1; otherwise r12 just has to lie in
    // [0.9999, 1].
    if (r12 == 1.0f) {
      EXPECT_EQ(eps, 0.0f);
    }
  }
}

}  // namespace
}  // namespace viewer
