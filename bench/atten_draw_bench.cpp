// Drawing the attenuation viewer's coefficient chart and ratio chart, one addition to the
// enlarged view and one mouse read-out, on a material of the full 150 points (1 keV to
// 20 MeV). Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form7.h"
#include "atten_viewer/Module1.h"
#include "ViewerBench.h"
#include "text/DecimalText.h"

using quilbo::atten_viewer::Module1;

namespace {

void loadFullMaterial() {
  quilbo::atten::DisplayedMaterial& m = Module1::Material;
  m = quilbo::atten::DisplayedMaterial();
  m.MaterialName = "Benchmark material";
  m.PointCount = quilbo::atten::kMaxPoints;
  for (int i = 1; i <= m.PointCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double e = 0.001 * std::pow(2e4, (i - 1) / 149.0);  // 1 keV to 20 MeV
    m.Energy[k] = e;
    m.MassAttenuation[k] = 2e-3 / (e * e * e) + 0.2 / (1.0 + e);
    m.MassEnergyTransfer[k] = 2e-3 / (e * e * e) + 0.05 * e / (1.0 + e);
    m.MassEnergyAbsorption[k] = 0.95 * m.MassEnergyTransfer[k];
    m.DataLines[k] = quilbo::text::printfText("%11.5E  %9.3E  %9.3E  %9.3E", e, m.MassAttenuation[k],
                                              m.MassEnergyTransfer[k], m.MassEnergyAbsorption[k]);
  }
  Module1::form7()->prepareForMaterial();
  Module1::form7()->fillList(m);
}

void BM_DrawBothCharts(benchmark::State& state) {
  loadFullMaterial();
  auto* graph = Module1::form2();
  for (auto _ : state) {
    graph->DrawCoefficientChart();
    graph->DrawRatioChart();
  }
}
BENCHMARK(BM_DrawBothCharts)->Unit(benchmark::kMillisecond);

void BM_AddToEnlargedView(benchmark::State& state) {
  loadFullMaterial();
  Module1::ResetEnlargedView();
  Module1::EnlargedViewUsed = 1;  // every addition with marks
  for (auto _ : state) Module1::AddToEnlargedView();
  Module1::ResetEnlargedView();
}
BENCHMARK(BM_AddToEnlargedView)->Unit(benchmark::kMillisecond);

// One pointer move over the coefficient chart, alternating between two points so that
// each move selects another row of the values-at-one-energy window.
void BM_MouseReadout(benchmark::State& state) {
  loadFullMaterial();
  auto* graph = Module1::form2();
  graph->DrawCoefficientChart();
  quilbo::bench::alternatingReadout(state, graph);
}
BENCHMARK(BM_MouseReadout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return quilbo::bench::runViewerBenchmarks<Module1>(argc, argv);
}
