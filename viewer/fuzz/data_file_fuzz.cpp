// libFuzzer target: any text as "FOR050.DAT". The reader must return a value
// or an error; when it reads, every histogram it offers is selected.
#include <cstdint>
#include <string_view>

#include "select_every_histogram.hpp"
#include "viewer/data_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const viewer::DataFileResult result = viewer::read_data_file(text);
  if (const auto* data = std::get_if<viewer::HistogramData>(&result)) viewer::fuzz::select_every_histogram(*data);
  return 0;
}
