#pragma once
// Writing histograms of the store to an RZ file that the original library
// reads: record length 1024 words, exchange mode (big-endian words), top
// directory "HRPUT", one key (identifier, 0) with cycle 1 per histogram.

#include <cstdint>
#include <ctime>
#include <iostream>
#include <ostream>
#include <string_view>

#include "hbook/store.hpp"

namespace hbook {

// Writes histogram id (0: every histogram) to a new file of the given name,
// taken up to its last non-blank character; an existing file is replaced.
// Only a new file ("N", or any option without "U") is made. A file that
// cannot be created or written is reported on the terminal and removed.
void hrput(const Store& store, std::int32_t id, std::string_view file, std::string_view option,
           std::ostream& terminal = std::cout);

// The same, dated `now` instead of the clock's current time.
void hrput(const Store& store, std::int32_t id, std::string_view file, std::string_view option, std::time_t now,
           std::ostream& terminal);

}  // namespace hbook
