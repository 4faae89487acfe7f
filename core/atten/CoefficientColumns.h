#pragma once
#include <array>

namespace quilbo::atten {

// The three coefficients of a coefficient data file, in the order of its columns.
enum class Coefficient { Attenuation = 0, Transfer = 1, Absorption = 2 };

constexpr int kCoefficientCount = 3;

constexpr int index(Coefficient c) { return static_cast<int>(c); }

// A read-only view of a material table: 1-based arrays of at least pointCount + 1
// entries, energies ascending (MeV), coefficients in cm2/g.
struct CoefficientColumns {
  const double* energy = nullptr;
  std::array<const double*, kCoefficientCount> coefficient{};
  int pointCount = 0;
};

}  // namespace quilbo::atten
