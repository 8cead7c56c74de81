/*
 * Checks a record against what enrg0 and the energy loss need: first the mass, then the momentum,
 * then each participating element's atomic number, then whether any element participates. It
 * returns the report line for the first failing check, padded to the report width, or nullopt when
 * all checks pass.
 */
#include "input_check.hpp"

#include "element_table.hpp"
#include "fieldio/float_math.hpp"
#include "fieldio/write.hpp"
#include "report.hpp"

namespace zantor {
namespace {

std::string report_line(std::string text) {
  // Pads with blanks, or cuts, to exactly kReportWidth characters.
  text.resize(kReportWidth, ' ');
  return text;
}

// The value in general 12.5, without the blanks around it.
std::string value(float v) {
  const std::string field = fieldio::general(v, 12, 5);
  const auto first = field.find_first_not_of(' ');
  const auto last = field.find_last_not_of(' ');
  std::string trimmed = " ";
  // Keeps exactly one blank on each side of the number, whatever padding the general format added.
  trimmed.append(field, first, last - first + 1).append(" ");
  return trimmed;
}

}  // namespace

std::optional<std::string> check_computable(const Blnk& blnk) {
  // Written as not-greater-than-zero so that a NaN value also fails the check.
  if (!(blnk.rms0 > 0)) {
    return report_line(" Mass =" + value(blnk.rms0) + "GeV/c2 is not positive: nothing computed on this pass.");
  }
  if (!(blnk.p0 > 0)) {
    return report_line(" p0 =" + value(blnk.p0) + "GeV/c is not positive: nothing computed on this pass.");
  }
  bool any = false;
  for (int j = 0; j < kElements; ++j) {
    if (!takes_part(blnk, j)) continue;
    any = true;
    // Only participating elements are checked, so a zero-proportion element may carry any Z.
    if (!in_element_table(fmath::to_int(blnk.z[j]))) {
      const std::string n = std::to_string(j + 1);
      return report_line(" Z" + n + " =" + value(blnk.z[j]) + "is outside the element table (1 to 92): nothing computed.");
    }
  }
  if (!any) return report_line(" No element has a positive proportion: nothing computed on this pass.");
  return std::nullopt;
}

}  // namespace zantor
