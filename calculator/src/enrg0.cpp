#include "enrg0.hpp"

#include "element_table.hpp"
#include "fieldio/float_math.hpp"

namespace zantor {

using fmath::flog;
using fmath::fpow;
using fmath::fsqrt;

void enrg0(float& chia, float& a3, float& a4, float& a5, float& rad, float& delta, const float& m, const float& p0,
           const float& /*e0: not needed*/, const float& bta0, Blnk& blnk) {
  rad = 1e-30f;
  chia = 0;
  a3 = 0;
  a4 = 0;
  float ec = 0, ea = 0, em = 0, ex1 = 0, ex0 = 0;

  for (int j = 0; j < kElements; ++j) {
    if (!takes_part(blnk, j)) continue;
    const float z = blnk.z[j];
    const float prop = blnk.prop[j];
    const std::int32_t iz = fmath::to_int(z);
    // setup's characteristic_angle and nuclear sums read this, so enrg0 has to run before them on
    // each pass.
    blnk.a[j] = at(iz);
    const float a = blnk.a[j];

    const float z82 = z / 82.f;
    rad = rad + 0.0014f * z * (z + 1.f) * flog(183.f / fpow(z, 0.33333f)) * prop / ((1.f + 0.12f * (z82 * z82)) * a);
    const float b3 = prop * z / a;
    a3 = a3 + b3;
    a4 = a4 + flog(eion(iz)) * b3;

    const DensityEffectClass& c = density_effect_class(atomic_number_class(iz));
    ec = ec + c.ce * b3;
    ea = ea + c.ca * b3;
    em = em + c.cm * b3;
    ex1 = ex1 + c.cx1 * b3;
    ex0 = ex0 + c.cx0 * b3;

    // 137 is the inverse fine-structure constant, so alpha is Z times that constant divided by the
    // entrance velocity.
    const float alpha = z / (bta0 * 137.f);
    const float r0 = 4.68e-9f / fpow(z, 0.333333f);
    const float v0 = 1.97327e-14f / (p0 * r0);
    chia = chia + prop * v0 * fsqrt(3.44f * (alpha * alpha) + 0.59f);
  }

  // Dividing by a3 requires at least one participating element; with none, a3 stays 0.
  a4 = a4 / a3;
  a5 = flog(p0 / m);
  ec = ec / a3;
  ea = ea / a3;
  em = em / a3;
  ex1 = ex1 / a3;
  ex0 = ex0 / a3;

  // 0.4343 is 1/ln 10, so x = log10(p0/m). Below X0 delta stays 0, between X0 and X1 it includes
  // the a(X1 - x)^m term, and above X1 it omits it; the last test overrides the one before.
  const float x = 0.4343f * a5;
  if (x < ex1) ea = ea * fpow(ex1 - x, em);
  delta = 0;
  if (x > ex0) delta = 2.f * a5 - ec + ea;
  if (x > ex1) delta = 2.f * a5 - ec;
}

}  // namespace zantor
