// Benchmarks of the attenuation viewer's values: one look-up each way on a 150-point
// material and the 999-row linear equal-interval table (1 to 500 keV by 0.5 keV).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "atten/CoefficientLookup.h"
#include "atten/IntervalTable.h"

namespace {

using namespace quilbo::atten;

// 150 points from 1 keV to 20 MeV, falling coefficients, log-spaced energies.
struct Material {
  // Index 0 stays unused because CoefficientColumns arrays are 1-based, so 150 points need 151
  // entries.
  std::array<double, 151> energy{};
  std::array<std::array<double, 151>, 3> value{};
  Material() {
    for (int i = 1; i <= 150; ++i) {
      // For i = 1 this gives 0.001 MeV (1 keV), and for i = 150 it gives 0.001 × 20000 = 20 MeV,
      // with equal ratios between neighbours.
      const double e = 0.001 * std::pow(20000.0, (i - 1) / 149.0);
      energy[i] = e;
      // The three columns follow the Coefficient order, and their factors and floors keep each one
      // below the one before it at every energy.
      value[0][i] = 1e-2 * std::pow(e, -2.5) + 0.02;
      value[1][i] = 0.9e-2 * std::pow(e, -2.5) + 0.015;
      value[2][i] = 0.85e-2 * std::pow(e, -2.5) + 0.014;
    }
  }
  CoefficientColumns view() const {
    CoefficientColumns c;
    c.energy = energy.data();
    for (int k = 0; k < 3; ++k) c.coefficient[k] = value[k].data();
    c.pointCount = 150;
    return c;
  }
};

// Built once, on the first call, so its construction falls outside every timed loop and all
// benchmarks share the same table.
const Material& material() {
  static const Material m;
  return m;
}

void BM_ForwardLookup(benchmark::State& state) {
  const CoefficientColumns c = material().view();
  for (auto _ : state) benchmark::DoNotOptimize(coefficientsAtEnergy(c, 0.6617));
}
BENCHMARK(BM_ForwardLookup);

void BM_InverseLookup(benchmark::State& state) {
  const CoefficientColumns c = material().view();
  for (auto _ : state) {
    // The absorption column falls to 0.03 near 0.78 MeV, which lies inside the table.
    benchmark::DoNotOptimize(energyForCoefficient(c, Coefficient::Absorption, 0.03, 0.0, 1e6));
  }
}
BENCHMARK(BM_InverseLookup);

void BM_LinearIntervalTable(benchmark::State& state) {
  const CoefficientColumns c = material().view();
  auto table = std::make_unique<IntervalTable>();
  // From 1 to 500 by 0.5 there are (500 − 1) / 0.5 + 1 = 999 rows.
  const double n = checkIntervalRequest(1.0, 500.0, 0.5).pointCount;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fillLinearTable(c, n, 0.5, *table));
    // Without ClobberMemory, the writes into the reused table could be dropped as never read.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LinearIntervalTable);

}  // namespace

BENCHMARK_MAIN();
