/*
 * Builds in memory the whole text of a data file filled to its capacities, for the read benchmark
 * and the file-writing tool. The text starts with a header of four 10-wide integers. Next come the
 * 50000 channel values, four 100-value columns, 29994 triple values and a line of 12 values. Three
 * unit lines follow, then the axis and plot entry lines.
 */
#pragma once
// A data file at every capacity: 100 axis entries, 50000 channels, 20 plot
// entries and the triples.

#include <string>

#include "fieldio/write.hpp"

namespace viewer::bench {

inline std::string capacity_file() {
  using fieldio::expo;
  using fieldio::fixed;
  using fieldio::integer;
  // Puts ten fields on a line and ends the last partial line too, so 25 fields give lines of 10,
  // 10 and 5.
  auto ten_a_line = [](int count, auto field) {
    std::string text;
    for (int k = 0; k < count; ++k) {
      text += field(k);
      if (k % 10 == 9 || k + 1 == count) text += "\n";
    }
    return text;
  };
  std::string t = integer(100, 10) + integer(50000, 10) + integer(20, 10) + integer(123456, 10) + "\n";
  // The values repeat every 977 channels, running from 0 to 976 * 1.25 = 1220.
  t += ten_a_line(50000, [](int k) { return fixed(static_cast<double>(k % 977) * 1.25, 13, 3); });
  t += ten_a_line(100, [](int k) { return expo(k * 0.0123, 13, 5); });
  t += ten_a_line(100, [](int k) { return expo(k * 0.000456, 13, 5); });
  t += ten_a_line(100, [](int k) { return fixed(k * 0.5, 13, 3); });
  // Each label is " L" followed by the 3-wide integer field with its first character removed.
  t += ten_a_line(100, [](int k) { return " L" + integer(k, 3).substr(1); });
  // 9998 * 3 = 29994 values, ten a line.
  t += ten_a_line(9998 * 3, [](int k) { return fixed(k * 0.001, 13, 3); });
  for (int k = 0; k < 12; ++k) t += expo(0.01, 13, 5);
  t += "\n";
  t += "CM   MR   CM   MR   M    %    CM   NS   GEV  MR             \n";
  t += "X    XP   Y    YP   L    DP/P R    T    E    PHI  SX   SY   \n";
  t += "R    XI   ETA  ZETA \n";
  // Axis entries start at channel k * 43 + 1, so the last one starts at 4258.
  for (int k = 0; k < 100; ++k)
    t += integer(1, 2) + integer(k * 43 + 1, 6) + integer(1, 4) + integer(40, 4) + expo(-0.01, 13, 5) +
         expo(0.01, 13, 5) + expo(0.0005, 13, 5) + expo(0, 13, 5) + "\n";
  // Plot entries start at channel k * 446 + 1, so the last one starts at 8475.
  for (int k = 0; k < 20; ++k)
    t += integer(k * 446 + 1, 6) + integer(2, 2) + expo(-0.01, 13, 5) + expo(0.01, 13, 5) + integer(20, 4) +
         expo(0.001, 13, 5) + integer(1, 3) + expo(-0.008, 13, 5) + expo(0.008, 13, 5) + integer(20, 4) +
         expo(0.0008, 13, 5) + integer(3, 3) + "\n";
  return t;
}

}  // namespace viewer::bench
