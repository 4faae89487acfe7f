// Speed of the spline worker: resampling a 66-row table with two absorption edges onto
// the 999 grid energies of the preset request (500.0 keV in steps of 0.5 keV), the same
// for every supplied element (their steps beside the edges give each segment several
// curves), and the whole run on the first input, in this process and as the program
// itself.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "spline/CoefficientTable.h"
#include "spline/ResampleResult.h"
#include "spline/SplineResampler.h"
#include "spline/SplineWorker.h"
#include "text/DecimalText.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kCoefficientElementExtension;
using quilbo::workfolder::kCoefficientElementFolder;
using quilbo::workfolder::kRequestFile;

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The bench's coefficient data file in the element folder.
const std::string kBenchTableName = std::string("99_Bn") + kCoefficientElementExtension;
const std::string kBenchTable = quilbo::workfolder::pathIn(kCoefficientElementFolder, kBenchTableName);

// A working folder holding B2F.dat and a 66-row coefficient data file: 64 energies evenly
// spaced on the log scale from 1 keV to 20 MeV plus edges at 1.5 keV and 30 keV, each
// written as the line below and the line above the edge.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quilbo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(path_);
    fs::create_directory(kCoefficientElementFolder);

    quilbo::text::TextFileWriter data;
    data.writeLine("Bench material");
    data.writeLine("066");
    data.writeLine("01.000000");
    const double edgesMeV[2] = {0.0015, 0.03};
    int edge = 0;
    auto writeRow = [&data](double energyMeV, double jump) {
      const double keV = energyMeV * 1000.0;
      const double mu = jump * 4075.0 * std::pow(keV, -2.7) + 0.07 * std::pow(energyMeV, -0.1);
      data.writeLine(quilbo::text::printfText("%.5E %.3E %.3E %.3E", energyMeV, mu, 0.99 * mu, 0.98 * mu));
    };
    double jump = 1.0;
    for (int k = 0; k < 64; ++k) {
      const double e = quilbo::text::decimalToDouble(formatted(0.001 * std::pow(20000.0, k / 63.0)));
      while (edge < 2 && edgesMeV[edge] <= e) {
        writeRow(edgesMeV[edge], jump);
        jump *= 6.0;
        writeRow(edgesMeV[edge], jump);
        ++edge;
      }
      if (e != 0.0015 && e != 0.03) writeRow(e, jump);
    }
    data.save(kBenchTable);
    // The request names the file with the separator the viewer writes.
    quilbo::text::saveFileAtomically(kRequestFile, std::string(kCoefficientElementFolder) + "\\" + kBenchTableName +
                                                       "\r\n500.0\r\n000.5\r\n");
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
  }

 private:
  static std::string formatted(double v) { return quilbo::text::printfText("%.5E", v); }
  std::string path_;
  fs::path previous_;
};

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

void BM_ResampleTable(benchmark::State& state) {
  BenchFolder folder;
  quilbo::spline::CoefficientTable table;
  std::string error;
  if (!quilbo::spline::readCoefficientTable(kBenchTable, table, &error) ||
      table.rows.size() != 66) {
    state.SkipWithError("the bench table cannot be read");
    return;
  }
  for (auto _ : state) {
    quilbo::spline::ResampleResult result;
    const bool ok = quilbo::spline::SplineResampler::resample(table, 500.0f, 0.5f, result, &error);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(result.coefficient.data());
  }
  state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_ResampleTable);

// All 92 supplied element files, read once, each resampled onto the preset grid per
// iteration.
void BM_ResampleSuppliedElements(benchmark::State& state) {
  std::vector<quilbo::spline::CoefficientTable> tables;
  for (const auto& entry : fs::directory_iterator(fs::path(QUILBO_SOURCE_DIR) / "data" / kCoefficientElementFolder)) {
    quilbo::spline::CoefficientTable table;
    std::string error;
    if (!quilbo::spline::readCoefficientTable(entry.path().string(), table, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    tables.push_back(std::move(table));
  }
  for (auto _ : state) {
    for (const auto& table : tables) {
      quilbo::spline::ResampleResult result;
      std::string error;
      const bool ok = quilbo::spline::SplineResampler::resample(table, 500.0f, 0.5f, result, &error);
      benchmark::DoNotOptimize(ok);
      benchmark::DoNotOptimize(result.coefficient.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tables.size()) * 999);
}
BENCHMARK(BM_ResampleSuppliedElements);

void BM_WholeRunInProcess(benchmark::State& state) {
  BenchFolder folder;
  NullBuffer nothing;
  std::ostream quiet(&nothing);
  for (auto _ : state) {
    if (quilbo::spline::SplineWorker::run(quiet, quiet) != 0) {
      state.SkipWithError("the worker failed");
      break;
    }
  }
}
BENCHMARK(BM_WholeRunInProcess);

void BM_WholeProgramRun(benchmark::State& state) {
  BenchFolder folder;
  const std::string program = std::string(QUILBO_BIN_DIR) + "/Quilbo6_sub3";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the worker program failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_WholeProgramRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
