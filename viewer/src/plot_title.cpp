/*
 * Writes number, scale, position and label into fixed columns of the stored title and returns the
 * prefix that holds the fields in use.
 */
#include "viewer/plot_title.hpp"

#include "fieldio/write.hpp"

namespace viewer {
namespace {

constexpr std::size_t kNumberAt = 10;
constexpr std::size_t kScaleAt = 15;
constexpr std::size_t kPositionAt = 25;
constexpr std::size_t kLabelAt = 36;
constexpr std::size_t kShortLength = 19;
constexpr std::size_t kPositionLength = 35;
constexpr std::size_t kFullLength = 41;

}  // namespace

std::string_view PlotTitle::set(std::int32_t number, std::string_view scale, float position,
                                std::string_view label) {
  titel_.replace(kNumberAt, 3, fieldio::integer(number, 3));
  titel_.replace(kScaleAt, 3, fieldio::text(scale, 3));
  // With kNoPositionLabel only number and scale show (19 characters). Any other label adds the
  // position (35), and a label other than kNoLabel is added as well (41).
  std::size_t nnn = kShortLength;
  if (label != kNoPositionLabel) {
    titel_.replace(kPositionAt, 7, fieldio::fixed(position, 7, 3));
    nnn = kPositionLength;
    if (label != kNoLabel) {
      titel_.replace(kLabelAt, 4, fieldio::text(label, 4));
      nnn = kFullLength;
    }
  }
  return std::string_view(titel_).substr(0, nnn);
}

}  // namespace viewer
