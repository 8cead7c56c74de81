#pragma once
// One booked histogram: equal bins on one or two axes, float contents with
// under- and overflow, and the number of fills.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hbook {

enum class Kind { one_d, two_d };

// Equal bins between two edges. Channel 0 is the underflow, bins + 1 the
// overflow; channel i (1..bins) covers [edge(i - 1), edge(i)).
struct Axis {
    std::int32_t bins = 0;
    float low = 0.0f;
    float high = 0.0f;

    // bins / (high - low) in single precision, as the library keeps it.
    float factor() const { return float(bins) / (high - low); }
    float width() const { return (high - low) / float(bins); }
    // Edge i (0..bins): edge(0) is low, edge(bins) is high.
    float edge(std::int32_t i) const;
    // The channel holding v; a NaN counts as overflow.
    std::int32_t channel(float v) const;
};

class Histogram {
public:
    Histogram(std::int32_t id, std::string title, Axis x);           // 1-D
    Histogram(std::int32_t id, std::string title, Axis x, Axis y);   // 2-D

    std::int32_t id() const { return id_; }
    Kind kind() const { return kind_; }
    const std::string& title() const { return title_; }
    const Axis& x() const { return x_; }
    // For a 1-D histogram: zero bins.
    const Axis& y() const { return y_; }
    // Fills counted so far, under- and overflows included.
    std::int32_t entries() const { return entries_; }

    // 1-D: channel i, 0 = underflow .. x().bins + 1 = overflow.
    float content(std::int32_t i) const;
    // 2-D: cell (i, j), each from 0 = underflow to bins + 1 = overflow.
    float content(std::int32_t i, std::int32_t j) const;
    // Every channel or cell, x fastest: index i + (x().bins + 2) * j.
    std::span<const float> contents() const { return contents_; }

    // Adds weight to the channel of x (1-D; y ignored) or the cell of (x, y).
    void fill(float x, float y, float weight);

private:
    std::size_t index(std::int32_t i, std::int32_t j) const;

    std::int32_t id_;
    Kind kind_;
    std::string title_;
    Axis x_;
    Axis y_;
    std::int32_t entries_ = 0;
    std::vector<float> contents_;
};

}  // namespace hbook
