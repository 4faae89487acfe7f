// Benchmarks of the cross-section viewer's core: reading a full 150-point data file and
// one point look-up each way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/NumberMask.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/MaterialLookup.h"

namespace {

using namespace quilbo::xsec;
using quilbo::text::formatNumber;

// A 150-point material file from 1 keV to 100 GeV with falling partials and pair
// production from 1.022 MeV, written once into the temporary folder.
const std::string& fullFile() {
  // The lambda runs once, on the first call, so the file is written a single time per process and
  // every benchmark reads the same one.
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "quilbo-xsec-bench.mix3").string();
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    // The header lines hold the name, the density and the point count, each ended by CR LF like
    // the point lines.
    out << "Benchmark material\r\n 1.234\r\n150\r\n";
    for (int i = 0; i < kMaxPoints; ++i) {
      // i = 0 gives 0.001 MeV and i = kMaxPoints − 1 gives 0.001 × 10^8 = 1e5 MeV (100 GeV); the
      // 8.0 keeps the exponent a double.
      const double e = 0.001 * std::pow(10.0, 8.0 * i / (kMaxPoints - 1));
      // The pair terms are zero up to 1.022 MeV and grow with the log above it, for example 0.01 ×
      // ln 2 ≈ 0.0069 at 2.044 MeV.
      const double pair = e > 1.022 ? 0.01 * std::log(e / 1.022) : 0.0;
      out << formatNumber(e, "0.000E+00") << formatNumber(0.5 / (1 + 100 * e), " 0.000E+00")
          << formatNumber(0.2 / (1 + e), " 0.000E+00")
          << formatNumber(1.0e-2 * std::pow(e, -3.0) + 1e-8, " 0.000E+00")
          << formatNumber(pair, " 0.000E+00") << formatNumber(0.1 * pair, " 0.000E+00")
          << "\r\n";
    }
    return p;
  }();
  return path;
}

void BM_FullReadOf150Points(benchmark::State& state) {
  const std::string& path = fullFile();
  // The file is read once before timing, so a refused file is reported rather than passing
  // silently.
  if (readCrossSectionFile(path).error != ReadError::None) state.SkipWithError("file refused");
  for (auto _ : state) {
    FullReadResult r = readCrossSectionFile(path);
    benchmark::DoNotOptimize(r.material.MinTotal);
  }
}
BENCHMARK(BM_FullReadOf150Points);

void BM_ForwardLookUp(benchmark::State& state) {
  const FullReadResult r = readCrossSectionFile(fullFile());
  for (auto _ : state) {
    // 12.5 MeV lies inside the table's 1 keV to 100 GeV range.
    LookupResult v = lookUpEnergy(r.material, 12.5);
    benchmark::DoNotOptimize(v.values.total);
  }
}
BENCHMARK(BM_ForwardLookUp);

void BM_InverseLookUp(benchmark::State& state) {
  const FullReadResult r = readCrossSectionFile(fullFile());
  // The geometric mean of two positive totals lies between them; for example, 0.01 and 100 give 1.
  const double total = std::sqrt(r.material.MinTotal * r.material.MaxTotal);
  for (auto _ : state) {
    LookupResult v = lookUpTotal(r.material, total);
    benchmark::DoNotOptimize(v.values.energyMeV);
  }
}
BENCHMARK(BM_InverseLookUp);

}  // namespace

BENCHMARK_MAIN();
