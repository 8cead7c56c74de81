// Reading and writing 13-column real fields.
#include <benchmark/benchmark.h>

#include <string>

#include "fieldio/read.hpp"
#include "fieldio/write.hpp"

namespace {

// The line holds six 13-column fields of the form "  0.12345E+02". A new reader is made each
// iteration because reading advances its column.
void BM_ReadExp13_5(benchmark::State& state) {
  const std::string line = "  0.12345E+02 -0.98765E-03  0.55555E+01  0.10000E+00  0.31416E+01 -0.27183E+04";
  for (auto _ : state) {
    fieldio::FieldReader reader(line);
    for (int i = 0; i < 6; ++i) benchmark::DoNotOptimize(reader.real(13, 5));
  }
  // Each iteration reads six fields, so items count fields read.
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ReadExp13_5);

// Writes one 13-column field per iteration through `write` (exp 13.5 or fixed 13.3).
void BM_Write13(benchmark::State& state, std::string (*write)(double, int, int), int decimals) {
  // The float widens to double at the call. Stepping it by 0.001 gives each iteration a different
  // value to format.
  float value = 12.345f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(write(value, 13, decimals));
    value += 0.001f;
  }
  state.SetItemsProcessed(state.iterations());
}
// Each capture registers a variant that passes the named writer and its decimal count.
BENCHMARK_CAPTURE(BM_Write13, exp13_5, fieldio::expo, 5);
BENCHMARK_CAPTURE(BM_Write13, fixed13_3, fieldio::fixed, 3);

}  // namespace

BENCHMARK_MAIN();
