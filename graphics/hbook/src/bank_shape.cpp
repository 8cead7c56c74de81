/*
 * Computes a histogram's two bank sizes; title_words rounds the trimmed title up to four-character
 * words.
 */
#include "bank_shape.hpp"

namespace hbook {

std::int32_t title_words(std::string_view title) {
    const auto last = title.find_last_not_of(' ');
    const auto length = last == std::string_view::npos ? 0 : std::int32_t(last) + 1;
    return (length + 3) / 4;
}

BankShape top_bank(Kind kind, std::int32_t ntitle_words) {
    if (kind == Kind::one_d) return {1, 1, 1, 9 + ntitle_words};
    return {2, 7, 7, 11 + ntitle_words};
}

BankShape contents_bank(Kind kind, std::int64_t nx, std::int64_t ny) {
    if (kind == Kind::one_d) return {1, 2, 2, nx + 10};
    // Under- and overflow count on both axes: nx = ny = 10 gives 12 * 12 + 2 = 146 data words.
    return {0, 2, 2, (nx + 2) * (ny + 2) + 2};
}

}  // namespace hbook
