// A 100 x 100 histogram drawn per iteration in each 2-D style, in the first
// zone of a new page of one zone or of 2 x 3 zones (18 x 24 cm), into the
// screen window and the metafile together, and into each alone. The window
// needs a display: run under xvfb-run -a.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "hplot/plotter.hpp"

namespace {

enum Target { window = 1, metafile = 2 };

const char* const kStyles[] = {"SCAT", "CONT", "COL",   "LEGO",  "LEGO1", "LEGO2",
                               "SURF", "SURF1", "SURF2", "SURF3", "SURF4"};

void draw_style(benchmark::State& state) {
  const std::string style = kStyles[state.range(0)];
  const int targets = static_cast<int>(state.range(1));
  const bool six_zones = state.range(2) == 6;
  state.SetLabel(style + (targets == window ? " window" : targets == metafile ? " metafile" : " window+metafile") +
                 (six_zones ? ", 2 x 3 zones" : ", 1 zone"));
  std::ostringstream terminal;
  hbook::Store store(terminal);
  store.hlimit(100000);
  store.hbook2(2, " ", 100, -3, 3, 100, -3, 3, 0);
  for (int j = 0; j < 100; ++j) {
    for (int i = 0; i < 100; ++i) {
      const float x = -3 + (static_cast<float>(i) + 0.5f) * 0.06f;
      const float y = -3 + (static_cast<float>(j) + 0.5f) * 0.06f;
      store.hfill(2, x, y, 100 * std::exp(-(x * x - 1.2f * x * y + y * y) / (2 * (1 - 0.36f))));
    }
  }
  higz::Workstations workstations(terminal);
  hplot::Plotter plotter(store, workstations, terminal);
  plotter.hplint(targets & window ? 1 : 0);
  if ((targets & window) && !workstations.screen()) {
    state.SkipWithError("no display");
    return;
  }
  if (targets & window) workstations.igset("2BUF", 11);  // as the viewer draws: shown by igterm
  std::ofstream sink("/dev/null");
  if (targets & metafile) workstations.igmeta(sink, -111);
  float width = 18, height = 24;
  plotter.hplsiz(width, height, " ");
  plotter.hplset("HCOL", 1107);
  plotter.hplset("BCOL", 1104);
  const float par[] = {30, 45, 0};
  for (auto _ : state) {
    plotter.hplzon(six_zones ? 2 : 1, six_zones ? 3 : 1, 1, " ");
    if (style == "SCAT") {
      plotter.hplot(2, " ", " ", 0);
    } else if (style == "CONT") {
      plotter.hplcon(2, 10, 0);
    } else {
      plotter.hpltab(2, 3, par, style);
    }
    workstations.igterm();
  }
  workstations.igmeta(999, 0);
}

BENCHMARK(draw_style)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 10, 1), {window | metafile, window, metafile}, {1, 6}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
