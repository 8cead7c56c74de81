// Each plot style on a 100 x 100 histogram of about 20000 and about a
// million entries (and 1-D histograms of 100 and 1000 bins), drawn without a display into hist.ps on a page of one zone,
// so that every plot clears the page and restarts the file: the time from
// the builder's last answer to the end of the hardcopy prompt.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "library_graphics.hpp"
#include "viewer/builders.hpp"
#include "viewer/print_program.hpp"
#include "viewer/page_geometry.hpp"

namespace {

constexpr int kCells = 100;

// A correlated Gaussian peak of `peak` entries per cell: 10 holds about the
// 20000 rays of a usual run, 400 about a million.
std::vector<float> two_dim_contents(float peak) {
  std::vector<float> c((kCells + 1) * (kCells + 1) + 5, 0.0f);
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      const float u = (i - 50) / 15.0f, v = (j - 45) / 20.0f;
      c[j * (kCells + 1) + i] = std::floor(peak * std::exp(-0.5f * (u * u + v * v - 1.2f * u * v)));
    }
  c.back() = 1.0e6f;
  return c;
}

std::vector<float> one_dim_contents(int nbin) {
  std::vector<float> c(nbin);
  for (int i = 0; i < nbin; ++i) {
    const float u = (i - nbin / 2) / (nbin / 8.0f);
    c[i] = std::floor(1000.0f * std::exp(-0.5f * u * u));
  }
  return c;
}

// The viewer after its first plot: the graphics package open, a page of
// one zone; every iteration writes the answers of one plot and draws it.
class PlotRun {
 public:
  PlotRun() : page_(one_zone_page()), terminal_(answers_fd(), sink_), graphics_(terminal_),
              pages_(graphics_, page_.ionumb, page_.scrsize),
              end_of_plot_(terminal_, graphics_, pages_, page_.ionumb, sink_, viewer::kPrintProgram),
              session_{terminal_, graphics_, page_, pages_, end_of_plot_, units_}, builders_(session_) {
    pages_.graopen();
  }
  ~PlotRun() {
    graphics_.hplend();
    ::close(fds_[0]);
    ::close(fds_[1]);
  }

  template <class Draw>
  void run(benchmark::State& state, const std::string& answers, Draw draw) {
    for (auto _ : state) {
      state.PauseTiming();
      if (::write(fds_[1], answers.data(), answers.size()) < 0) throw std::runtime_error("write");
      sink_.str("");
      state.ResumeTiming();
      draw(builders_);
    }
  }

 private:
  static viewer::PageState one_zone_page() {
    ::unsetenv("DISPLAY");
    char name[] = "/tmp/molvexhist-bench.XXXXXX";
    if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp");
    std::filesystem::current_path(name);
    viewer::PageState page;
    page.ionumb.nzonx = page.ionumb.nzony = 1;
    viewer::set_page_geometry(page.scrsize, page.ionumb);
    page.first_zone = viewer::anchors_of(page.ionumb);
    return page;
  }
  int answers_fd() {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe");
    return fds_[0];
  }

  int fds_[2] = {-1, -1};
  std::ostringstream sink_;
  viewer::PageState page_;
  viewer::Bloc2 units_;
  fieldio::Terminal terminal_;
  viewer::LibraryGraphics graphics_;
  viewer::Pages pages_;
  viewer::EndOfPlot end_of_plot_;
  viewer::PlotSession session_;
  viewer::Builders builders_;
};

void BM_OneDim(benchmark::State& state) {
  const std::vector<float> contents = one_dim_contents(static_cast<int>(state.range(0)));
  PlotRun().run(state, "\n\n", [&](viewer::Builders& b) {
    b.hist(contents, static_cast<int>(contents.size()), -5.0f, 10.0f / contents.size(), "lin", 1, 1, 2.5f, "QX1 ",
           0.0f, 1.0f, 1000.0f);
  });
}
BENCHMARK(BM_OneDim)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TwoDim(benchmark::State& state, const char* style) {
  const std::vector<float> contents = two_dim_contents(static_cast<float>(state.range(0)));
  const std::string typ(style);
  const bool contour = typ == "C1" || typ == "C2";
  const bool angles = typ[0] == 'L' || typ[0] == 'S';
  PlotRun().run(state, contour || angles ? "\n\n" : "\n", [&](viewer::Builders& b) {
    if (typ[0] == 'C')
      b.contpl(contents, -1.0f, kCells, 0.02f, 1, -2.0f, kCells, 0.04f, 2, "lin", 5, typ, 2.5f, "QX1 ");
    else
      b.legopl(contents, -1.0f, kCells, 0.02f, 1, -2.0f, kCells, 0.04f, 2, "lin", 5, typ, 2.5f, "QX1 ");
  });
}
BENCHMARK_CAPTURE(BM_TwoDim, C1, "C1")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, C2, "C2")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, CC, "CC")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, CS, "CS")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, L, "L ")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, L1, "L1")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, L2, "L2")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, S, "S ")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, S1, "S1")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, S2, "S2")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, S3, "S3")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TwoDim, S4, "S4")->Arg(10)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
