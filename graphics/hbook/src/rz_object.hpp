#pragma once
// One histogram as an RZ data object: its contents bank and top bank as they
// sit in the store, with a relocation table that tells a reader where.

#include <cstdint>
#include <vector>

#include "hbook/histogram.hpp"

namespace hbook::rz {

// Addresses of a histogram's banks in the store while it is written.
struct Placement {
    std::int32_t contents_first;  // first word of the contents bank; the object's lowest address
    std::int32_t contents_link;   // link address of the contents bank
    std::int32_t top_link;        // link address of the top bank
    std::int32_t end;             // first word after the top bank
    std::int32_t up;              // link address of the library's directory bank
    std::int32_t origin;          // address of the link that points to the top bank
    std::int32_t next;            // link address of the next histogram's top bank, or 0
};

// The object's words: table length, bank words, entry address, the table
// pair, then the contents bank and the top bank.
std::vector<std::uint32_t> histogram_object(const Histogram& histogram, const Placement& placement);

}  // namespace hbook::rz
