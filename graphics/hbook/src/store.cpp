/*
 * Keeps the booked histograms in a vector in booking order and applies the HBOOK-style calls to
 * it. Bookings are validated, with errors and warnings written to the terminal stream. Space is
 * checked against the word limit by recomputing the footprint of every kept histogram. A booking
 * with an id already in use replaces the old histogram, and there are calls to fill, delete and
 * look up histograms. admit rejects every booking while limit_words_ is 0.
 */
#include "hbook/store.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bank_shape.hpp"
#include "hbook/messages.hpp"
#include "pawc_layout.hpp"

namespace hbook {
namespace {

constexpr std::size_t max_title_length = 80;
constexpr std::int32_t default_bins = 100;

// The footprint used for the space check is computed from the cut title, not the title as given.
std::string cut_title(std::string_view title) { return std::string(title.substr(0, max_title_length)); }

// Limits are usable when both are numbers and low < high.
bool ordered(float low, float high) { return low < high; }

}  // namespace

void Store::hlimit(std::int32_t nwords) {
    // The sign of nwords is ignored, and values below pawc::minimum_words are raised to it.
    const std::int64_t magnitude = std::abs(std::int64_t(nwords));
    limit_words_ = std::int32_t(std::max<std::int64_t>(magnitude, pawc::minimum_words));
}

std::int64_t Store::used_words() const {
    std::int64_t used = 0;
    // Recomputed from every histogram's kind, title and bin counts on each call.
    for (const auto& h : histograms_) used += footprint_words(h.kind(), h.title(), h.x().bins, h.y().bins);
    return used;
}

// Checks that the new banks fit into the pool, counting an existing
// histogram of the same id as freed, and then replaces that histogram. A
// booking that does not fit leaves the store as it was.
bool Store::admit(std::string_view routine, std::int32_t id, std::int64_t words) {
    const Histogram* old = find(id);
    const std::int64_t freed = old ? footprint_words(old->kind(), old->title(), old->x().bins, old->y().bins) : 0;
    // The old histogram's words count as free, so replacing a 500-word histogram with a 700-word
    // one needs only 200 more words.
    if (limit_words_ == 0 || used_words() - freed + words > pawc::histogram_capacity(limit_words_)) {
        report_error(terminal_, routine, "Not enough space in memory", id);
        return false;
    }
    if (old) {
        report_warning(terminal_, routine, "Already existing histogram replaced", id);
        // The replacement is appended by the caller, so a replaced id moves to the end of the
        // booking order.
        std::erase_if(histograms_, [id](const Histogram& h) { return h.id() == id; });
    }
    return true;
}

bool Store::valid_id(std::string_view routine, std::int32_t id) {
    if (id != 0) return true;
    report_error(terminal_, routine, "Invalid histogram identifier", id);
    return false;
}

// vmx is accepted and ignored.
void Store::hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, float /*vmx*/) {
    if (!valid_id("HBOOK1", id)) return;
    // Only hbook1 turns nx 0 into the default 100 channels; hbook2 rejects 0.
    if (nx == 0) nx = default_bins;
    if (nx < 0) {
        report_error(terminal_, "HBOOK1", "Invalid number of channels", id);
        return;
    }
    if (!ordered(xmi, xma)) {
        report_error(terminal_, "HBOOK1", "XMIN >= XMAX", id);
        return;
    }
    std::string kept = cut_title(title);
    if (!admit("HBOOK1", id, footprint_words(Kind::one_d, kept, nx, 0))) return;
    histograms_.emplace_back(id, std::move(kept), Axis{nx, xmi, xma});
}

void Store::hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, std::int32_t ny,
                   float ymi, float yma, float /*vmx*/) {
    if (!valid_id("HBOOK2", id)) return;
    if (nx <= 0 || ny <= 0) {
        report_error(terminal_, "HBOOK2", "Invalid number of channels", id);
        return;
    }
    if (!ordered(xmi, xma)) {
        report_error(terminal_, "HBOOK2", "XMIN >= XMAX", id);
        return;
    }
    if (!ordered(ymi, yma)) {
        report_error(terminal_, "HBOOK2", "YMIN >= YMAX", id);
        return;
    }
    std::string kept = cut_title(title);
    if (!admit("HBOOK2", id, footprint_words(Kind::two_d, kept, nx, ny))) return;
    histograms_.emplace_back(id, std::move(kept), Axis{nx, xmi, xma}, Axis{ny, ymi, yma});
}

// Ids are unique because admit erases duplicates. An unknown id is ignored without any message,
// unlike in hdelet.
void Store::hfill(std::int32_t id, float x, float y, float weight) {
    const auto it = std::find_if(histograms_.begin(), histograms_.end(),
                                 [id](const Histogram& h) { return h.id() == id; });
    if (it != histograms_.end()) it->fill(x, y, weight);
}

void Store::hdelet(std::int32_t id) {
    // Id 0 clears the store without any message, even when it is already empty.
    if (id == 0) {
        histograms_.clear();
        return;
    }
    if (std::erase_if(histograms_, [id](const Histogram& h) { return h.id() == id; }) == 0)
        report_error(terminal_, "HDELET", "Unknown histogram", id);
}

// The pointer points into the vector, so any later booking or deletion can invalidate it.
const Histogram* Store::find(std::int32_t id) const {
    const auto it = std::find_if(histograms_.begin(), histograms_.end(),
                                 [id](const Histogram& h) { return h.id() == id; });
    return it == histograms_.end() ? nullptr : &*it;
}

}  // namespace hbook
