#pragma once
// The limits of the material constants and the energy loss: a positive mass
// and momentum, at least one participating element, and every participating
// element in the element table.

#include <optional>
#include <string>

#include "blnk.hpp"

namespace zantor {

// The report line naming the first value outside those limits, if any.
std::optional<std::string> check_computable(const Blnk& blnk);

}  // namespace zantor
