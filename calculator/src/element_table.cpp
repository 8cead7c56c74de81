/*
 * Maps atomic numbers 1 to 92 onto two constant tables and groups them into seven density-effect
 * classes. eion and at index their table at iz - 1. The at() calls raise std::out_of_range for any
 * iz outside 1 to 92. atomic_number_class turns an atomic number into a class 1 to 7, and
 * density_effect_class returns that class's parameter row, so callers go from Z to class to
 * parameters in two calls.
 */
#include "element_table.hpp"

#include <array>

namespace zantor {
namespace {

// Entry iz - 1 belongs to atomic number iz, so the table needs exactly kLastAtomicNumber values.
constexpr std::array<float, kLastAtomicNumber> kEion = {
    19,  42,  47,  63,  75,  79,  86,  99,  119, 135, 141, 149, 162, 159, 169, 179, 170, 180, 189,
    195, 215, 228, 237, 257, 275, 284, 304, 314, 330, 323, 335, 323, 355, 343, 339, 347, 350, 353,
    365, 382, 391, 393, 416, 429, 436, 456, 470, 466, 479, 512, 492, 491, 452, 459, 485, 486, 494,
    513, 520, 540, 537, 546, 547, 567, 577, 578, 612, 583, 629, 637, 655, 663, 682, 695, 714, 727,
    744, 760, 742, 768, 765, 761, 763, 765, 762, 733, 762, 760, 768, 776, 807, 808,
};

constexpr std::array<float, kLastAtomicNumber> kAt = {
    1.008f, 4.003f, 6.94f,  9.013f, 10.82f, 12.01f, 14.01f, 16.f,   19.f,   20.18f, 22.99f, 24.32f,
    26.98f, 28.09f, 30.98f, 32.07f, 35.46f, 39.94f, 39.1f,  40.08f, 44.96f, 47.9f,  50.95f, 52.01f,
    54.94f, 55.85f, 58.94f, 58.69f, 63.54f, 65.38f, 69.72f, 72.6f,  74.91f, 78.96f, 79.92f, 83.8f,
    85.48f, 87.63f, 88.92f, 91.22f, 92.91f, 95.95f, 99.f,   101.1f, 102.9f, 106.7f, 107.9f, 112.4f,
    114.8f, 118.7f, 121.8f, 127.6f, 126.9f, 131.3f, 132.9f, 137.4f, 138.9f, 140.1f, 140.9f, 144.3f,
    145.f,  150.4f, 152.f,  156.9f, 158.9f, 162.5f, 164.9f, 167.2f, 168.9f, 173.f,  175.f,  178.6f,
    181.f,  183.9f, 186.3f, 190.2f, 192.2f, 195.2f, 197.f,  200.6f, 204.4f, 207.2f, 209.f,  210.f,
    210.f,  222.f,  223.f,  226.f,  227.f,  232.f,  231.f,  238.1f,
};

// Row ie - 1 holds class ie, in the field order C, a, m, X1, X0 of DensityEffectClass.
constexpr std::array<DensityEffectClass, 7> kClasses = {{
    {2.83f, 0.413f, 2.82f, 2.f, -0.1f},
    {3.18f, 0.509f, 2.67f, 2.f, -0.05f},
    {4.21f, 0.091f, 3.51f, 3.f, 0.05f},
    {4.38f, 0.107f, 3.39f, 3.f, 0.17f},
    {5.09f, 0.183f, 3.05f, 3.f, 0.02f},
    {6.16f, 0.344f, 2.66f, 3.f, 0.39f},
    {5.89f, 0.318f, 2.66f, 3.f, 0.2f},
}};

// Highest atomic number of classes 1 to 6; class 7 takes the rest.
constexpr std::array<std::int32_t, 6> kClassUpperLimits = {4, 9, 21, 38, 65, 87};

}  // namespace

// at() raises std::out_of_range for iz outside 1 to 92; callers check with in_element_table first.
float eion(std::int32_t iz) { return kEion.at(static_cast<std::size_t>(iz - kFirstAtomicNumber)); }

float at(std::int32_t iz) { return kAt.at(static_cast<std::size_t>(iz - kFirstAtomicNumber)); }

// The class is 1 plus the number of limits iz exceeds: iz = 29 exceeds 4, 9 and 21, so it gives
// class 4; iz = 4 gives 1 and iz = 92 gives 7. Zero or negative iz also gives 1.
int atomic_number_class(std::int32_t iz) {
  int ie = 1;
  for (std::int32_t limit : kClassUpperLimits) {
    if (iz > limit) ++ie;
  }
  return ie;
}

// Only ie from 1 to 7 is valid, which is exactly the range atomic_number_class returns.
const DensityEffectClass& density_effect_class(int ie) { return kClasses.at(static_cast<std::size_t>(ie - 1)); }

}  // namespace zantor
