#pragma once
// The histogram store: booking, filling and deleting histograms in a memory
// pool whose size in 32-bit words hlimit sets. Every call reports its own
// failures on the terminal in the library's words and returns; none throws.

#include <cstdint>
#include <iostream>
#include <ostream>
#include <string_view>
#include <vector>

#include "hbook/histogram.hpp"

namespace hbook {

class Store {
public:
    explicit Store(std::ostream& terminal = std::cout) : terminal_(terminal) {}

    // Sizes the pool: nwords 32-bit words (at least 10000; a negative size
    // counts as its magnitude). Histograms already booked stay.
    void hlimit(std::int32_t nwords);

    // nx equal bins from xmi to xma; nx = 0 books 100 bins. vmx is accepted
    // for the call's sake: every channel holds a full float.
    void hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, float vmx);
    void hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, std::int32_t ny,
                float ymi, float yma, float vmx);

    // Adds weight at x (1-D) or (x, y) (2-D); an unknown id is ignored.
    void hfill(std::int32_t id, float x, float y, float weight);

    // Deletes histogram id; 0 deletes every histogram.
    void hdelet(std::int32_t id);

    // The histogram booked under id, or nullptr.
    const Histogram* find(std::int32_t id) const;
    // Every histogram, in booking order.
    const std::vector<Histogram>& histograms() const { return histograms_; }

    // The pool size in words as hlimit set it (0 before hlimit).
    std::int32_t limit_words() const { return limit_words_; }
    // Words that the booked histograms occupy.
    std::int64_t used_words() const;

private:
    bool valid_id(std::string_view routine, std::int32_t id);
    bool admit(std::string_view routine, std::int32_t id, std::int64_t words);

    std::ostream& terminal_;
    std::int32_t limit_words_ = 0;
    std::vector<Histogram> histograms_;
};

}  // namespace hbook
