#pragma once
// What "FOR050.DAT" holds once read: the unit table, the counts, the axis
// table, the channel contents, the moment sums, the plot table, and the
// main program's positions, labels, ray count and list of selectable
// histograms. Filled once by the reader and never changed afterwards.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace viewer {

inline constexpr int kMaxEntries = 100;     // axis-table entries
inline constexpr int kMaxChannels = 50000;  // channel values
inline constexpr int kMaxPlots = 20;        // plot-table entries
inline constexpr int kUnitCodes = 12;
inline constexpr int kSpecialNames = 4;

// Unit table: factor, unit name and coordinate name per coordinate, and the
// names of the special coordinate codes. Every name is 4 characters.
struct Bloc2 {
  std::array<float, kUnitCodes> fac{};
  std::array<std::string, kUnitCodes> unit;
  std::array<std::string, kUnitCodes> cname;
  std::array<std::string, kSpecialNames> sname;
};

struct Bloc6 {
  std::int32_t nent = 0;   // axis-table entries
  std::int32_t nsel = 0;   // selectable axis-table entries
  std::int32_t nchan = 0;  // channel values
};

// Axis table, one array per field, entry j at index j-1. The file's two
// further reals of each entry are checked but not kept.
struct Bloc7 {
  std::array<std::int32_t, kMaxEntries> kind{};
  std::array<std::int32_t, kMaxEntries> ichan{};
  std::array<std::int32_t, kMaxEntries> icode{};
  std::array<std::int32_t, kMaxEntries> nbin{};
  std::array<float, kMaxEntries> xlow{};
  std::array<float, kMaxEntries> binw{};
};

// Channel contents; channel k (counted from 1) at index k-1, nchan values.
struct Bloc8 {
  std::vector<float> channels;
};

// Moment sums of each axis-table entry, raw units.
struct Bloc12 {
  std::array<float, kMaxEntries> moment1{};  // sum of content times coordinate
  std::array<float, kMaxEntries> moment2{};  // sum of content times coordinate squared
};

// Plot table: whole histograms with their own x and y axes. A y code of 0
// makes an entry one-dimensional. The fields the viewer does not use are
// checked but not kept.
struct Bloc18 {
  std::int32_t nplot = 0;
  std::array<std::int32_t, kMaxPlots> ichan{};
  std::array<float, kMaxPlots> xlowx{};
  std::array<std::int32_t, kMaxPlots> nbinx{};
  std::array<float, kMaxPlots> binwx{};
  std::array<std::int32_t, kMaxPlots> icodx{};
  std::array<float, kMaxPlots> xlowy{};
  std::array<std::int32_t, kMaxPlots> nbiny{};
  std::array<float, kMaxPlots> binwy{};
  std::array<std::int32_t, kMaxPlots> icody{};
};

struct HistogramData {
  Bloc2 bloc2;
  Bloc6 bloc6;
  Bloc7 bloc7;
  Bloc8 bloc8;
  Bloc12 bloc12;
  Bloc18 bloc18;
  std::array<float, kMaxEntries> zpos{};     // position in m of each entry
  std::array<std::string, kMaxEntries> hlab;  // 4-character label of each entry
  std::int32_t nrays = 0;
  std::array<std::int32_t, kMaxEntries> ilist{};  // histogram number n shows entry ilist[n-1]

  // Number of histograms offered: the selectable axis-table entries and the plot table.
  std::int32_t ntot() const { return bloc6.nsel + bloc18.nplot; }
};

}  // namespace viewer
