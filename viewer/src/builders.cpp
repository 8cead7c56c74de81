/*
 * Packs each builder's long positional argument list into one braced record and forwards it
 * unchanged to its own plotter member (hist_, contpl_ or legopl_), so no computation or state
 * lives here.
 */
#include "viewer/builders.hpp"

namespace viewer {

void Builders::hist(std::span<const float> contents, std::int32_t nbin, float xlo, float dx, std::string_view scltyp,
                    std::int32_t icode, std::int32_t idef, float position, std::string_view label, float xm,
                    float xrms, float sum) {
  // The braced list is matched to the record by position, so reordering parameters here or fields
  // in the record swaps values of the same type without any compile error.
  hist_.hist({contents, nbin, xlo, dx, scltyp, icode, idef, position, label, xm, xrms, sum});
}

void Builders::contpl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx,
                      float ylo, std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp,
                      std::int32_t idef, std::string_view typ, float position, std::string_view label) {
  contpl_.contpl({contents, xlo, nx, dx, icodx, ylo, ny, dy, icody, scltyp, idef, typ, position, label});
}

void Builders::legopl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx,
                      float ylo, std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp,
                      std::int32_t idef, std::string_view typ, float position, std::string_view label) {
  legopl_.legopl({contents, xlo, nx, dx, icodx, ylo, ny, dy, icody, scltyp, idef, typ, position, label});
}

}  // namespace viewer
