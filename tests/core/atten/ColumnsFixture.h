#pragma once
#include <array>
#include <vector>

#include "atten/CoefficientColumns.h"

namespace quilbo::test {

// A small coefficient table held in 1-based arrays, with a view for the core functions.
struct ColumnsFixture {
  struct Pt {
    double e, mu, tr, en;
  };

  std::array<double, 151> energy{};
  std::array<std::array<double, 151>, 3> coefficient{};
  int n = 0;

  explicit ColumnsFixture(const std::vector<Pt>& points) {
    for (const Pt& p : points) {
      ++n;
      energy[n] = p.e;
      coefficient[0][n] = p.mu;
      coefficient[1][n] = p.tr;
      coefficient[2][n] = p.en;
    }
  }

  atten::CoefficientColumns view() const {
    atten::CoefficientColumns c;
    c.energy = energy.data();
    for (int k = 0; k < 3; ++k) c.coefficient[k] = coefficient[k].data();
    c.pointCount = n;
    return c;
  }

  double minimum(int k) const {
    double m = 100000;
    for (int i = 1; i <= n; ++i) m = coefficient[k][i] < m ? coefficient[k][i] : m;
    return m;
  }
  double maximum(int k) const {
    double m = 0;
    for (int i = 1; i <= n; ++i) m = coefficient[k][i] > m ? coefficient[k][i] : m;
    return m;
  }
};

// 1 keV to 20 MeV with an absorption edge at 1.5 keV (values below the edge first).
inline ColumnsFixture edgeTable() {
  return ColumnsFixture({
      {0.001, 4000, 3900, 3800},
      {0.0015, 1500, 1450, 1400},
      {0.0015, 5000, 4800, 4600},
      {0.01, 30, 25, 20},
      {0.1, 0.5, 0.1, 0.09},
      {1, 0.07, 0.03, 0.028},
      {20, 0.03, 0.02, 0.015},
  });
}

}  // namespace quilbo::test
