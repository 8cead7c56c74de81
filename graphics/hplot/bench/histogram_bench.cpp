// One 1000-bin histogram drawn per iteration, on a page of one zone (so every
// plot starts a new picture): into the screen window, into the metafile, and
// into both. The window needs a display: run under xvfb-run -a.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "hplot/plotter.hpp"

namespace {

enum Target { window = 1, metafile = 2 };

void draw_histogram(benchmark::State& state) {
  const int targets = static_cast<int>(state.range(0));
  std::ostringstream terminal;
  hbook::Store store(terminal);
  store.hlimit(50000);
  store.hbook1(10, " ", 1000, 0, 1000, 0);
  for (int i = 0; i < 1000; ++i) {
    const float x = static_cast<float>(i) + 0.5f;
    store.hfill(10, x, 0, 1000 * std::exp(-0.5f * (x - 500) * (x - 500) / 40000));
  }
  higz::Workstations workstations(terminal);
  hplot::Plotter plotter(store, workstations, terminal);
  plotter.hplint(targets & window ? 1 : 0);
  if ((targets & window) && !workstations.screen()) {
    state.SkipWithError("no display");
    return;
  }
  float w = 18, h = 24;
  plotter.hplsiz(w, h, " ");
  workstations.igset("2BUF", 11);
  int iw = 0, ih = 0, ix = 0, iy = 0;
  workstations.ixgetge(workstations.ixgetwi(1), ix, iy, iw, ih);
  workstations.ixrscwi(workstations.ixgetwi(1), iw * 18 / 20, ih * 24 / 20);
  std::ofstream sink("/dev/null");
  if (targets & metafile) workstations.igmeta(sink, -111);
  plotter.hplset("HCOL", 1102);
  plotter.hplset("BCOL", 1103);
  plotter.hplopt("DATE", 1);
  for (auto _ : state) {
    plotter.hplzon(1, 1, 1, " ");
    plotter.hplot(10, " ", " ", 0);
    plotter.hplcom(1.8f, 22.9f, "Histogram 10 (lin) at z=  2.500 m (AB12)");
    workstations.igterm();
  }
  workstations.igmeta(999, 0);
}

BENCHMARK(draw_histogram)->Arg(window)->Arg(metafile)->Arg(window | metafile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
