// Benchmarks of the attenuation viewer's core: the full read of a supplied element file
// and of a 150-point mixture file with its composition trailer, and the extremes scan.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "atten/CoefficientFile.h"
#include "atten/DisplayedMaterial.h"
#include "text/NumberMask.h"

namespace {

using namespace quilbo::atten;
using quilbo::text::formatNumber;

// A 150-point mixture file from 1 keV to 20 MeV with a 15-element trailer, written once
// into the temporary folder.
const std::string& mixtureFile() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "quilbo-atten-bench.muc3").string();
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << "Benchmark mixture\r\n150\r\n01.234000\r\n";
    for (int i = 0; i < kMaxPoints; ++i) {
      const double e = 0.001 * std::pow(20000.0, static_cast<double>(i) / (kMaxPoints - 1));
      out << formatNumber(e, "0.00000E+00") << formatNumber(1.0 / e, " 0.000E+00")
          << formatNumber(0.8 / e, " 0.000E+00") << formatNumber(0.7 / e, " 0.000E+00") << "\r\n";
    }
    out << "15\r\n";
    for (int k = 1; k <= kMaxConstituents; ++k) {
      out << formatNumber(k, "00") << formatNumber(1.0 / kMaxConstituents, " 0.000000") << "\r\n";
    }
    return p;
  }();
  return path;
}

void BM_FullReadSuppliedElementFile(benchmark::State& state) {
  const std::string path = std::string(QUILBO_SOURCE_DIR) + "/data/mu_ele/82_Pb.mut";
  for (auto _ : state) {
    FullReadResult r = readCoefficientFile(path);
    benchmark::DoNotOptimize(r.material.MassAttenuation[1]);
  }
}
BENCHMARK(BM_FullReadSuppliedElementFile);

void BM_FullRead150PointMixtureWithTrailer(benchmark::State& state) {
  const std::string& path = mixtureFile();
  for (auto _ : state) {
    FullReadResult r = readCoefficientFile(path);
    benchmark::DoNotOptimize(r.material.CompositionWeight[15]);
  }
}
BENCHMARK(BM_FullRead150PointMixtureWithTrailer);

void BM_ApplyAndScanExtremes(benchmark::State& state) {
  const FullReadResult read = readCoefficientFile(mixtureFile());
  DisplayedMaterial shown;
  for (auto _ : state) {
    applyRead(read, shown);
    scanExtremes(shown);
    benchmark::DoNotOptimize(shown.AttenuationMin);
  }
}
BENCHMARK(BM_ApplyAndScanExtremes);

}  // namespace

BENCHMARK_MAIN();
