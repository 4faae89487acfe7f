// Pieces both viewers' drawing benchmarks share: the mouse read-out loop and main().
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>

namespace quilbo::bench {

// One pointer move over the graph window's chart per iteration, alternating between two
// points so that each move selects another row of the values-at-one-energy window.
template <class Graph>
void alternatingReadout(benchmark::State& state, Graph* graph) {
  bool left = false;
  for (auto _ : state) {
    left = !left;
    graph->Form2_Picture1_MouseMove(left ? 3.0f : 9.0f, 8.0f);
  }
}

// Runs the benchmarks in a Qt application, on the offscreen platform unless another is
// set; the viewer's windows are destroyed afterwards.
template <class Module1>
int runViewerBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Module1::destroyAll();
  return 0;
}

}  // namespace quilbo::bench
