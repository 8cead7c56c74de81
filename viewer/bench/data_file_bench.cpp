// Reading a data file at every capacity: 100 axis entries, 50000 channels,
// 20 plot entries and the triples. Reports the time per read and the peak of
// heap memory that one read holds (peak_heap_bytes).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "capacity_file.hpp"
#include "viewer/data_file.hpp"

namespace {

std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};

void BM_ReadFullDataFile(benchmark::State& state) {
  const std::string text = viewer::bench::capacity_file();
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use.load();
    heap_peak.store(before);
    viewer::DataFileResult result = viewer::read_data_file(text);
    if (const auto* error = std::get_if<viewer::DataFileError>(&result)) {
      state.SkipWithError(error->message.c_str());
      break;
    }
    benchmark::DoNotOptimize(result);
    peak = std::max(peak, heap_peak.load() - before);
  }
  state.counters["peak_heap_bytes"] = static_cast<double>(peak);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullDataFile)->Unit(benchmark::kMillisecond);

}  // namespace

// Heap accounting for the benchmark binary.
void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t now = heap_in_use += malloc_usable_size(p);
  std::size_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  heap_in_use -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

BENCHMARK_MAIN();
