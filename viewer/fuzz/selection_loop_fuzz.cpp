// libFuzzer target: tables and channels built straight from the fuzzer's
// bytes (kinds, first channels, bin counts, codes, unit factors), so that
// the selection loop's walks and channel checks meet every shape a file can
// hold; every histogram offered is selected once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "select_every_histogram.hpp"
#include "viewer/data_blocks.hpp"

namespace {

std::int32_t small_int(FuzzedDataProvider& in, std::int32_t low, std::int32_t high) {
  return in.ConsumeIntegralInRange<std::int32_t>(low, high);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider in(bytes, size);
  viewer::HistogramData data;
  for (float& f : data.bloc2.fac) f = in.ConsumeBool() ? 0.0f : in.ConsumeFloatingPoint<float>();
  data.bloc6.nchan = small_int(in, 0, 2000);
  data.bloc8.channels.resize(static_cast<std::size_t>(data.bloc6.nchan));
  for (float& c : data.bloc8.channels) c = in.ConsumeFloatingPoint<float>();
  data.bloc6.nent = small_int(in, 0, viewer::kMaxEntries);
  viewer::Bloc7& t = data.bloc7;
  for (int k = 0; k < data.bloc6.nent; ++k) {
    t.kind[k] = small_int(in, 0, 4);
    t.ichan[k] = small_int(in, -5, 2100);
    t.icode[k] = small_int(in, -1, 26);
    t.nbin[k] = small_int(in, -3, 60);
    t.xlow[k] = in.ConsumeFloatingPoint<float>();
    t.binw[k] = in.ConsumeFloatingPoint<float>();
    data.bloc12.moment1[k] = in.ConsumeFloatingPoint<float>();
    data.bloc12.moment2[k] = in.ConsumeFloatingPoint<float>();
  }
  data.bloc18.nplot = small_int(in, 0, viewer::kMaxPlots);
  viewer::Bloc18& p = data.bloc18;
  for (int k = 0; k < p.nplot; ++k) {
    p.ichan[k] = small_int(in, -5, 2100);
    p.icodx[k] = small_int(in, -1, 26);
    p.nbinx[k] = small_int(in, -3, 60);
    p.xlowx[k] = in.ConsumeFloatingPoint<float>();
    p.binwx[k] = in.ConsumeFloatingPoint<float>();
    p.icody[k] = in.ConsumeBool() ? 0 : small_int(in, -1, 26);
    p.nbiny[k] = small_int(in, -3, 60);
    p.xlowy[k] = in.ConsumeFloatingPoint<float>();
    p.binwy[k] = in.ConsumeFloatingPoint<float>();
  }
  // The list as the reader builds it.
  for (int j = 1; j <= data.bloc6.nent; ++j)
    if (t.kind[j - 1] != 3) data.ilist[data.bloc6.nsel++] = j;
  if (data.bloc6.nent >= 1 && t.kind[data.bloc6.nent - 1] == 2) --data.bloc6.nsel;
  viewer::fuzz::select_every_histogram(data);
  return 0;
}
