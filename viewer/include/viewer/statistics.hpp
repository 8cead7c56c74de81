#pragma once
// Statistics of one histogram from its bin contents and bin centres, summed
// in double precision. `ier` is 0 when they are defined, 1 when not; the
// outputs that an error leaves out keep the values they had on entry.

#include <cstdint>
#include <span>

namespace viewer {

// Sum, mean and rms of `nbin` bins starting at contents[0].
void mean(std::span<const float> contents, float xlo, std::int32_t nbin, float dx, float& sum, float& xm, float& xrms,
          std::int32_t& ier);

// Sum, means, rms values, correlation r12 and area eps of a two-dimensional
// histogram: ny + 1 rows of nx + 1 channels, then five channels that give the
// number of entries (the fifth less the fourth, third, second and first).
void ellips(std::span<const float> contents, float xlo, std::int32_t nx, float dx, float ylo, std::int32_t ny, float dy,
            float& sum, float& xm, float& xrms, float& ym, float& yrms, float& r12, float& eps, std::int32_t& ier);

}  // namespace viewer
