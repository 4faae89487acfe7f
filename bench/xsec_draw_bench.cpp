// Drawing the cross-section viewer's charts and one mouse read-out, on a material of the
// full 150 points (1 keV to 100 MeV). Runs on the offscreen platform unless another is
// set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "xsec_viewer/Module1.h"
#include "ViewerBench.h"
#include "text/DecimalText.h"

using quilbo::xsec_viewer::Module1;

namespace {

void loadFullMaterial() {
  quilbo::xsec::DisplayedMaterial& m = Module1::Material;
  m = quilbo::xsec::DisplayedMaterial();
  m.MaterialName = "Benchmark material";
  m.PointCount = quilbo::xsec::kMaxPoints;
  for (int i = 1; i <= m.PointCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double e = 0.001 * std::pow(1e5, (i - 1) / 149.0);  // 1 keV to 100 MeV
    m.Energy[k] = e;
    m.Coherent[k] = 0.01 / (e + 0.01);
    m.Incoherent[k] = 0.2 * e / (e + 0.05) / (1.0 + e);
    m.PhotoElectric[k] = 2e-3 / (e * e * e);
    m.PairNuclear[k] = e > 1.022 ? 1e-3 * std::log(e / 1.022) : 0.0;
    m.PairElectron[k] = e > 2.044 ? 2e-4 * std::log(e / 2.044) : 0.0;
    m.TotalAttenuation[k] =
        (((m.Coherent[k] + m.Incoherent[k]) + m.PhotoElectric[k]) + m.PairNuclear[k]) +
        m.PairElectron[k];
    const double t = m.TotalAttenuation[k];
    m.CoherentFraction[k] = m.Coherent[k] / t;
    m.IncoherentFraction[k] = m.Incoherent[k] / t;
    m.PhotoElectricFraction[k] = m.PhotoElectric[k] / t;
    m.PairNuclearFraction[k] = m.PairNuclear[k] / t;
    m.PairElectronFraction[k] = m.PairElectron[k] / t;
    m.DataLines[k] = quilbo::text::printfText("%9.3E %9.3E %9.3E %9.3E %9.3E %9.3E", e, m.Coherent[k],
                                              m.Incoherent[k], m.PhotoElectric[k], m.PairNuclear[k],
                                              m.PairElectron[k]);
  }
  Module1::form10()->fillList(m);
}

void BM_DrawBothCharts(benchmark::State& state) {
  loadFullMaterial();
  auto* graph = Module1::form2();
  for (auto _ : state) {
    graph->DrawCrossSectionChart();
    graph->HideCursorLines();
    graph->DrawFractionChart();
  }
}
BENCHMARK(BM_DrawBothCharts)->Unit(benchmark::kMillisecond);

void BM_AddToEnlargedView(benchmark::State& state) {
  loadFullMaterial();
  Module1::ResetEnlargedView();
  Module1::AddToEnlargedView();  // from the second addition on, with rings
  for (auto _ : state) Module1::AddToEnlargedView();
  Module1::form3()->hide();
}
BENCHMARK(BM_AddToEnlargedView)->Unit(benchmark::kMillisecond);

// One pointer move over the cross-section chart, alternating between two points so that
// each move selects another row of the values-at-one-energy window.
void BM_MouseReadout(benchmark::State& state) {
  loadFullMaterial();
  auto* graph = Module1::form2();
  graph->DrawCrossSectionChart();
  quilbo::bench::alternatingReadout(state, graph);
}
BENCHMARK(BM_MouseReadout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return quilbo::bench::runViewerBenchmarks<Module1>(argc, argv);
}
