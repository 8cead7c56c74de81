// Reading and writing 13-column real fields.
#include <benchmark/benchmark.h>

#include <string>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"

namespace {

void BM_ReadExp13_5(benchmark::State& state) {
  const std::string line = "  0.12345E+02 -0.98765E-03  0.55555E+01  0.10000E+00  0.31416E+01 -0.27183E+04";
  for (auto _ : state) {
    fieldio::FieldReader reader(line);
    for (int i = 0; i < 6; ++i) benchmark::DoNotOptimize(reader.real(13, 5));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ReadExp13_5);

void BM_WriteExp13_5(benchmark::State& state) {
  float value = 12.345f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fieldio::expo(value, 13, 5));
    value += 0.001f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteExp13_5);

void BM_WriteFixed13_3(benchmark::State& state) {
  float value = 12.345f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fieldio::fixed(value, 13, 3));
    value += 0.001f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFixed13_3);

}  // namespace

BENCHMARK_MAIN();
