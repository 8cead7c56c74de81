#pragma once
// Runs of neighbouring cells in a row that share a key (a colour band), so
// that flat pictures fill one polygon per run instead of one per cell.

namespace hplot {

// key(i, j) gives an int; a negative key never joins a run. Calls
// run(i_first, i_last, j, key) for each run, row by row.
template <class Key, class Run>
void for_each_row_run(int nx, int ny, Key&& key, Run&& run) {
  for (int j = 0; j < ny; ++j) {
    int i = 0;
    while (i < nx) {
      const int k = key(i, j);
      int last = i;
      if (k >= 0)
        while (last + 1 < nx && key(last + 1, j) == k) ++last;
      run(i, last, j, k);
      i = last + 1;
    }
  }
}

}  // namespace hplot
