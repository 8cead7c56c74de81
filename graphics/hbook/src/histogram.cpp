/*
 * Maps values to channels on equal-bin axes and sums weighted fills in one flat float array that
 * includes under- and overflow channels, with x varying fastest. fill finds a channel per axis and
 * index checks and flattens the pair.
 */
#include "hbook/histogram.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "fieldio/float_math.hpp"

namespace hbook {

float Axis::edge(std::int32_t i) const {
    // Returning high itself for the last edge keeps it from drifting through the rounding of low +
    // bins * width.
    if (i >= bins) return high;
    return low + float(i) * width();
}

std::int32_t Axis::channel(float v) const {
    if (v < low) return 0;
    // The negated test also sends NaN, which fails every comparison, to overflow.
    if (!(v < high)) return bins + 1;
    const std::int32_t c = fmath::to_int((v - low) * factor()) + 1;
    // Rounding may carry a value just below high past the last bin.
    return c > bins ? bins : c;
}

Histogram::Histogram(std::int32_t id, std::string title, Axis x)
    : id_(id), kind_(Kind::one_d), title_(std::move(title)), x_(x),
      contents_(std::size_t(x.bins) + 2, 0.0f) {}

Histogram::Histogram(std::int32_t id, std::string title, Axis x, Axis y)
    : id_(id), kind_(Kind::two_d), title_(std::move(title)), x_(x), y_(y),
      contents_((std::size_t(x.bins) + 2) * (std::size_t(y.bins) + 2), 0.0f) {}

std::size_t Histogram::index(std::int32_t i, std::int32_t j) const {
    // For a 1-D histogram only j = 0 is accepted.
    const std::int32_t ny = kind_ == Kind::one_d ? 0 : y_.bins + 1;
    if (i < 0 || i > x_.bins + 1 || j < 0 || j > ny)
        throw std::out_of_range("histogram channel out of range");
    return std::size_t(i) + (std::size_t(x_.bins) + 2) * std::size_t(j);
}

float Histogram::content(std::int32_t i) const { return contents_[index(i, 0)]; }

float Histogram::content(std::int32_t i, std::int32_t j) const { return contents_[index(i, j)]; }

void Histogram::fill(float x, float y, float weight) {
    const std::int32_t i = x_.channel(x);
    const std::int32_t j = kind_ == Kind::one_d ? 0 : y_.channel(y);
    contents_[index(i, j)] += weight;
    // Every fill is counted, whatever channel it lands in.
    ++entries_;
}

}  // namespace hbook
