#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/FolderSyncFault.h"
#include "support/TestFolder.h"
#include "support/Tolerance.h"
#include "atten/CoefficientFile.h"
#include "spline/FortranNumber.h"
#include "text/DecimalText.h"
#include "workfolder/WorkingFolder.h"

using quilbo::workfolder::kRequestFile;
using quilbo::workfolder::kResultFile;

namespace fs = std::filesystem;
using quilbo::spline::formatEField;
using quilbo::test::TestFolder;

namespace {

const std::string kBanner = " ---  di7_varuzu  ---\n";
const std::string kOlderResult = " .10000E+01  .1111E+01  .1111E+01  .1111E+01\r\n";

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct WorkerRun {
  int status = -1;
  std::string console, errors;
};

// Runs the worker in the current folder; its console output is caught in files outside
// the folder so that the folder holds only what the worker leaves there. A worker that
// hangs is killed after a minute and counts as a run that did not end by itself.
WorkerRun runWorker(const std::string& environment = "") {
  const std::string base = (fs::temp_directory_path() / ("quilbo-worker-" + std::to_string(::getpid()))).string();
  const std::string out = base + ".out", err = base + ".err";
  const std::string command =
      environment + "timeout -s KILL 60 '" + QUILBO_BIN_DIR + "/Quilbo6_sub3' >'" + out + "' 2>'" + err + "'";
  WorkerRun run;
  const int raw = std::system(command.c_str());
  run.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
  run.console = readWhole(out);
  run.errors = readWhole(err);
  fs::remove(out);
  fs::remove(err);
  return run;
}

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Every file below the folder, by relative path, with its contents.
std::map<std::string, std::string> snapshot(const TestFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder.path())) {
    const std::string rel = fs::relative(e.path(), folder.path()).string();
    files[rel] = e.is_regular_file() ? readWhole(e.path().string()) : "<folder>";
  }
  return files;
}

std::string request(const std::string& path, const std::string& upper, const std::string& step) {
  return path + "\r\n" + upper + "\r\n" + step + "\r\n";
}

std::string dataFile(const std::vector<std::string>& lines, int count = -1) {
  char header[32];
  std::snprintf(header, sizeof header, "%03d", count < 0 ? static_cast<int>(lines.size()) : count);
  std::string text = "Test material\r\n" + std::string(header) + "\r\n01.000000\r\n";
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// An element-like table from 1 keV to 20 MeV with an absorption edge at 30 keV.
const std::vector<std::string> kMaterial{
    "1.00000E-03 4.075E+03 4.065E+03 4.064E+03", "1.50000E-03 1.479E+03 1.475E+03 1.475E+03",
    "2.00000E-03 7.205E+02 7.187E+02 7.185E+02", "3.00000E-03 2.615E+02 2.608E+02 2.608E+02",
    "4.00000E-03 1.275E+02 1.271E+02 1.270E+02", "5.00000E-03 7.301E+01 7.277E+01 7.275E+01",
    "6.00000E-03 4.633E+01 4.615E+01 4.613E+01", "8.00000E-03 2.262E+01 2.250E+01 2.250E+01",
    "1.00000E-02 1.300E+01 1.290E+01 1.290E+01", "1.50000E-02 4.783E+00 4.710E+00 4.706E+00",
    "2.00000E-02 2.382E+00 2.317E+00 2.313E+00", "3.00000E-02 9.261E-01 8.672E-01 8.642E-01",
    "3.00000E-02 4.233E+00 4.166E+00 4.162E+00", "4.00000E-02 2.110E+00 2.050E+00 2.047E+00",
    "5.00000E-02 1.247E+00 1.190E+00 1.187E+00", "6.00000E-02 8.234E-01 7.686E-01 7.658E-01",
    "8.00000E-02 4.460E-01 3.937E-01 3.910E-01", "1.00000E-01 2.919E-01 2.410E-01 2.384E-01",
    "1.50000E-01 1.586E-01 1.100E-01 1.076E-01", "2.00000E-01 1.182E-01 7.117E-02 6.881E-02",
    "3.00000E-01 9.203E-02 4.688E-02 4.462E-02", "4.00000E-01 8.308E-02 3.923E-02 3.704E-02",
    "5.00000E-01 7.867E-02 3.579E-02 3.364E-02", "6.00000E-01 7.598E-02 3.388E-02 3.177E-02",
    "8.00000E-01 7.271E-02 3.180E-02 2.975E-02", "1.00000E+00 7.064E-02 3.064E-02 2.864E-02",
    "1.25000E+00 6.882E-02 2.971E-02 2.775E-02", "1.50000E+00 6.745E-02 2.904E-02 2.712E-02",
    "2.00000E+00 6.543E-02 2.810E-02 2.624E-02", "3.00000E+00 6.276E-02 2.692E-02 2.513E-02",
    "4.00000E+00 6.096E-02 2.614E-02 2.440E-02", "5.00000E+00 5.961E-02 2.555E-02 2.385E-02",
    "6.00000E+00 5.852E-02 2.509E-02 2.341E-02", "8.00000E+00 5.686E-02 2.437E-02 2.275E-02",
    "1.00000E+01 5.561E-02 2.383E-02 2.224E-02", "1.50000E+01 5.339E-02 2.288E-02 2.136E-02",
    "2.00000E+01 5.188E-02 2.223E-02 2.075E-02"};

void expectNormalEnd(const WorkerRun& run) {
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.console, kBanner + " --- finished ---\nStop - Program terminated.\n");
  EXPECT_EQ(run.errors, "");
}

// The three coefficients of a record, read back as numbers.
std::array<double, 3> valuesOf(const std::string& record) {
  return {quilbo::text::decimalToDouble(record.substr(11, 11)), quilbo::text::decimalToDouble(record.substr(22, 11)),
          quilbo::text::decimalToDouble(record.substr(33, 11))};
}

TEST(SplineWorker, PresetRequestGives999RecordsFrom1To500KeV) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kMaterial));
  folder.write(kRequestFile, request("mu_ele\\01_X.mut", "500.0", "000.5"));
  folder.write(kResultFile, kOlderResult);
  const WorkerRun run = runWorker();
  expectNormalEnd(run);
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 999u);
  // The first grid energy is the first tabulated one: its record reproduces the data line.
  EXPECT_EQ(lines.front(), " .10000E+01  .4075E+04  .4065E+04  .4064E+04");
  EXPECT_EQ(lines.back().substr(0, 11), " .50000E+03");
  for (std::size_t i = 1; i <= lines.size(); ++i) {
    ASSERT_EQ(lines[i - 1].size(), 44u) << i;
    EXPECT_EQ(lines[i - 1].substr(0, 11), formatEField(1.0 + 0.5 * static_cast<double>(i - 1), 11, 5)) << i;
  }
  // Between 400 and 500 keV the table's own points are reproduced where the grid meets them.
  EXPECT_EQ(lines[798], " .40000E+03  .8308E-01  .3923E-01  .3704E-01");
  EXPECT_EQ(lines[998], " .50000E+03  .7867E-01  .3579E-01  .3364E-01");
  // Only the result was added or changed: no temporary file is left behind.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder.path())) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{kRequestFile, kResultFile, "mu_ele"}));
}

TEST(SplineWorker, Upper100WithStep01Gives991Records) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kMaterial));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "100.0", "000.1"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 991u);
  EXPECT_EQ(lines[1].substr(0, 11), " .11000E+01");
  EXPECT_EQ(lines.back(), " .10000E+03  .2919E+00  .2410E+00  .2384E+00");
}

TEST(SplineWorker, GridEnergyOnAnEdgeTakesTheValueBelowTheEdge) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kMaterial));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "040.0", "000.5"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 79u);
  // 30 keV is grid energy 59: the line below the edge, not the one above.
  EXPECT_EQ(lines[58], " .30000E+02  .9261E+00  .8672E+00  .8642E+00");
  // Half a step above, the values come from the segment above the edge.
  const auto above = valuesOf(lines[59]);
  EXPECT_GT(above[0], 4.0);
  EXPECT_LT(above[0], 4.233);
  EXPECT_EQ(lines[78], " .40000E+02  .2110E+01  .2050E+01  .2047E+01");
}

// Edges at 1.6, 4.7 and 7.2 keV: grid energies that the step 0.1 keV reaches only through
// single-precision arithmetic, which puts them a unit in the last place above the
// tabulated energy. Each must still take the value below its edge.
const std::vector<std::string> kEdgesOnTheFineGrid{
    "1.00000E-03 1.000E+03 9.000E+02 8.000E+02", "1.20000E-03 7.000E+02 6.300E+02 5.600E+02",
    "1.40000E-03 5.000E+02 4.500E+02 4.000E+02", "1.60000E-03 3.621E+02 3.259E+02 2.897E+02",
    "1.60000E-03 3.957E+03 3.561E+03 3.166E+03", "2.00000E-03 2.200E+03 1.980E+03 1.760E+03",
    "3.00000E-03 8.000E+02 7.200E+02 6.400E+02", "4.00000E-03 4.000E+02 3.600E+02 3.200E+02",
    "4.70000E-03 2.700E+02 2.430E+02 2.160E+02", "4.70000E-03 1.100E+03 9.900E+02 8.800E+02",
    "5.00000E-03 9.500E+02 8.550E+02 7.600E+02", "6.00000E-03 6.000E+02 5.400E+02 4.800E+02",
    "7.20000E-03 3.800E+02 3.420E+02 3.040E+02", "7.20000E-03 9.000E+02 8.100E+02 7.200E+02",
    "8.00000E-03 7.000E+02 6.300E+02 5.600E+02", "1.00000E-02 4.000E+02 3.600E+02 3.200E+02",
    "2.00000E+01 1.000E-01 9.000E-02 8.000E-02"};

TEST(SplineWorker, GridEnergyOnAnEdgeReachedInSinglePrecisionTakesTheValueBelow) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kEdgesOnTheFineGrid));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "010.0", "000.1"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 91u);
  EXPECT_EQ(lines[6], " .16000E+01  .3621E+03  .3259E+03  .2897E+03");
  EXPECT_EQ(lines[37], " .47000E+01  .2700E+03  .2430E+03  .2160E+03");
  EXPECT_EQ(lines[62], " .72000E+01  .3800E+03  .3420E+03  .3040E+03");
  // A step further, each value comes from the segment above its edge.
  EXPECT_GT(valuesOf(lines[7])[0], 2200.0);
  EXPECT_GT(valuesOf(lines[38])[0], 950.0);
  EXPECT_GT(valuesOf(lines[63])[0], 700.0);
}

// A table with segments of 3, 2 and 4 points: rows at 1, 2, 3 | 3, 10 | 10, 100, 1000,
// 20000 keV.
const std::vector<std::string> kShortSegments{
    "1.00000E-03 1.000E+03 9.000E+02 8.000E+02", "2.00000E-03 2.000E+02 1.800E+02 1.600E+02",
    "3.00000E-03 5.000E+01 4.500E+01 4.000E+01", "3.00000E-03 4.000E+02 3.600E+02 3.200E+02",
    "1.00000E-02 2.000E+01 1.800E+01 1.600E+01", "1.00000E-02 1.000E+02 9.000E+01 8.000E+01",
    "1.00000E-01 1.000E+00 9.000E-01 8.000E-01", "1.00000E+00 1.000E-01 9.000E-02 8.000E-02",
    "2.00000E+01 5.000E-02 4.500E-02 4.000E-02"};

// The composition trailer of a mixture file: two elements by weight.
const std::string kWaterTrailer = "02\r\n01 0.111900\r\n08 0.888100\r\n";

TEST(SplineWorker, TwoPointSegmentGivesThePowerLawAndThreePointsTheParabola) {
  TestFolder folder;
  folder.write("mu_mix/short.muc3", dataFile(kShortSegments) + kWaterTrailer);
  folder.write(kRequestFile, request("mu_mix/short.muc3", "020.0", "000.5"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 39u);
  const std::array<double, 3> scale{1.0, 0.9, 0.8};
  for (std::size_t i = 1; i <= lines.size(); ++i) {
    const double e = 1.0 + 0.5 * static_cast<double>(i - 1);
    const auto got = valuesOf(lines[i - 1]);
    double expected = 0.0;
    if (e <= 3.0) {
      // The parabola through (ln E, ln c) at 1, 2 and 3 keV.
      const double x = std::log(e), x1 = 0.0, x2 = std::log(2.0), x3 = std::log(3.0);
      const double y1 = std::log(1000.0), y2 = std::log(200.0), y3 = std::log(50.0);
      expected = std::exp(y1 * (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3)) +
                          y2 * (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3)) +
                          y3 * (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2)));
    } else if (e <= 10.0) {
      // The power law through 400 at 3 keV and 20 at 10 keV.
      expected = 400.0 * std::pow(e / 3.0, std::log(20.0 / 400.0) / std::log(10.0 / 3.0));
    } else {
      continue;  // the four-point segment: a cubic, checked by the spline's own tests
    }
    for (std::size_t c = 0; c < 3; ++c) {
      const double want = expected * scale[c];
      // Four written digits: within half a unit of the fourth digit.
      EXPECT_NEAR(got[c], want, 5.5e-4 * want) << "at " << e << " keV, column " << c + 1;
    }
  }
  EXPECT_EQ(lines[4], " .30000E+01  .5000E+02  .4500E+02  .4000E+02");    // below the edge at 3
  EXPECT_EQ(lines[18], " .10000E+02  .2000E+02  .1800E+02  .1600E+02");   // below the edge at 10
}

TEST(SplineWorker, ReadsADataPathOfThirtyCharactersWholeAndDropsThe31st) {
  const std::string path = "mu_mix/abcdefghijklmnopqr.mucm";
  ASSERT_EQ(path.size(), 30u);
  for (const std::string& line : {path, path + "X", path + "   "}) {
    TestFolder folder;
    folder.write(path, dataFile(kMaterial) + kWaterTrailer);
    folder.write(kRequestFile, request(line, "010.0", "001.0"));
    expectNormalEnd(runWorker());
    const auto lines = records(folder.read(kResultFile));
    ASSERT_EQ(lines.size(), 10u) << line;
    EXPECT_EQ(lines[0], " .10000E+01  .4075E+04  .4065E+04  .4064E+04");
  }
}

TEST(SplineWorker, ResultThatCannotBeWrittenEndsWithStatus1) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kMaterial));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "500.0", "000.5"));
  folder.makeFolder(kResultFile);
  const WorkerRun run = runWorker();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console, kBanner);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

// The result is in place but the folder could not be synced after it: the worker says so
// and ends with its own status, not as a failure that left the older result.
TEST(SplineWorker, ResultWrittenButFolderNotSyncedEndsWithStatus2) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(kMaterial));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "010.0", "001.0"));
  folder.write(kResultFile, kOlderResult);
  const WorkerRun run = runWorker(std::string("LD_PRELOAD='") + QUILBO_FOLDER_SYNC_FAULT_LIBRARY + "' " +
                                  quilbo::test::kFailFolderSyncVariable + "=1 ");
  EXPECT_EQ(run.status, 2) << run.errors;
  EXPECT_EQ(run.console, kBanner + " --- finished ---\nStop - Program terminated.\n");
  EXPECT_EQ(run.errors.rfind(std::string("warning: ") + kResultFile +
                                 " was written, but it may not survive a crash: the folder could not be synced: ",
                             0),
            0u)
      << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], " .10000E+01  .4075E+04  .4065E+04  .4064E+04");
}

// Every failure: status 1, the banner and a one-line message, and the folder exactly as it
// was (an older result untouched, no new file of any name).
struct FailureCase {
  const char* name;
  const char* requestText;  // nullptr: no request file
  std::string dataText;
  std::string messagePart;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> replaced(std::vector<std::string> lines, std::size_t index, const std::string& line) {
  lines[index] = line;
  return lines;
}

std::string withLine(const std::vector<std::string>& lines, std::size_t index, const std::string& line) {
  return dataFile(replaced(lines, index, line));
}

std::string swapped(std::vector<std::string> lines, std::size_t a, std::size_t b) {
  std::swap(lines[a], lines[b]);
  return dataFile(lines);
}

std::string withExtraLine(std::vector<std::string> lines, std::size_t index, const std::string& line) {
  lines.insert(lines.begin() + static_cast<long>(index), line);
  return dataFile(lines);
}

std::string firstLines(std::size_t count) {
  return dataFile(std::vector<std::string>(kMaterial.begin(), kMaterial.begin() + static_cast<long>(count)));
}

std::vector<std::string> manyRows(std::size_t count) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < count; ++k) {
    // The writers' mask puts a blank before each coefficient.
    std::string s = quilbo::text::printfText(
        "%.5E %.3E %.3E %.3E",
        0.001 * std::pow(20000.0, static_cast<double>(k) / static_cast<double>(count - 1)), 100.0, 90.0, 80.0);
    s.replace(11, 1, " ");
    lines.push_back(s);
  }
  return lines;
}

class SplineWorkerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SplineWorkerFailure, LeavesTheOlderResultAndEndsWithStatus1) {
  const FailureCase& c = GetParam();
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", c.dataText);
  if (c.requestText) folder.write(kRequestFile, c.requestText);
  folder.write(kResultFile, kOlderResult);
  const auto before = snapshot(folder);
  const WorkerRun run = runWorker();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console, kBanner);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_EQ(run.errors.rfind("error: ", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find(c.messagePart), std::string::npos) << run.errors;
  EXPECT_EQ(snapshot(folder), before);
  EXPECT_EQ(folder.read(kResultFile), kOlderResult);
}

const std::string kGood = dataFile(kMaterial);
const char* const kRequest = "mu_ele/01_X.mut\r\n500.0\r\n000.5\r\n";
// Requests with a number standing across column 256, the last one the worker reads.
const std::string kStepAcrossColumn256 = "mu_ele/01_X.mut\r\n020.0\r\n" + std::string(253, ' ') + "0.15\r\n";
const std::string kUpperEnergyAcrossColumn256 =
    "mu_ele/01_X.mut\r\n" + std::string(254, ' ') + "100.0\r\n000.5\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, SplineWorkerFailure,
    ::testing::Values(
        FailureCase{"NoRequest", nullptr, kGood, std::string(kRequestFile) + ": cannot be read"},
        FailureCase{"EmptyRequest", "", kGood, "ends before the data path"},
        FailureCase{"RequestWithoutStep", "mu_ele/01_X.mut\r\n500.0\r\n", kGood, "ends before the energy step"},
        FailureCase{"UpperEnergyNotANumber", "mu_ele/01_X.mut\r\nfive\r\n000.5\r\n", kGood, "not a number"},
        FailureCase{"StepNotANumber", "mu_ele/01_X.mut\r\n500.0\r\n\r\n", kGood, "not a number"},
        FailureCase{"StepZero", "mu_ele/01_X.mut\r\n500.0\r\n000.0\r\n", kGood, "step is not above 0"},
        FailureCase{"GridAboveTheLimit", "mu_ele/01_X.mut\r\n999.9\r\n000.1\r\n", kGood, "more than 5000"},
        FailureCase{"EmptyPath", "   \r\n500.0\r\n000.5\r\n", kGood, "data path is empty"},
        FailureCase{"MissingDataFile", "mu_ele/02_Y.mut\r\n500.0\r\n000.5\r\n", kGood,
                    "The file \"mu_ele/02_Y.mut\" cannot be read."},
        FailureCase{"PathCutAfter30Characters", "mu_ele/01_X.mut_______________X\r\n500.0\r\n000.5\r\n",
                    kGood, "The file \"mu_ele/01_X.mut_______________\" cannot be read."},
        FailureCase{"DataFileWithoutCount", kRequest, "Test material\r\n",
                    "The file \"mu_ele/01_X.mut\" does not hold the name, point-count and density lines."},
        FailureCase{"DataFileEndsEarly", kRequest, dataFile(kMaterial, 40), "The file \"mu_ele/01_X.mut\" ends before its point line 38."},
        FailureCase{"CountNotANumber", kRequest, "Test material\r\nabc\r\n01.000000\r\n",
                    "The file \"mu_ele/01_X.mut\" does not give a point count from 1 to 150 (line 2)."},
        FailureCase{"CountZero", kRequest, dataFile({}, 0), "a point count from 1 to 150 (line 2)"},
        FailureCase{"CountAbove150", kRequest, dataFile(manyRows(151)), "a point count from 1 to 150 (line 2)"},
        FailureCase{"DensityNotANumber", kRequest, "Test material\r\n037\r\nheavy\r\n",
                    "The file \"mu_ele/01_X.mut\" has a field without a number on line 3."},
        FailureCase{"FieldNotANumber", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.3x1E+01 7.277E+01 7.275E+01"),
                    "a field with characters after its number at point 6 (line 9)"},
        FailureCase{"ShortDataLine", kRequest, withLine(kMaterial, 5, "5.00000E-03 7.301E+01 7.277E+01"),
                    "a line with a field missing at point 6 (line 9)"},
        FailureCase{"CoefficientZero", kRequest,
                    withLine(kMaterial, 2, "2.00000E-03 7.205E+02 0.000E+00 7.185E+02"),
                    "a coefficient that is not a positive number at point 3 (line 6)"},
        FailureCase{"DescendingEnergies", "mu_ele/01_X.mut\r\n010.0\r\n000.5\r\n",
                    dataFile({"1.00000E-03 4.075E+03 4.065E+03 4.064E+03",
                              "3.00000E-03 2.615E+02 2.608E+02 2.608E+02",
                              "2.00000E-03 7.205E+02 7.187E+02 7.185E+02",
                              "3.00000E-03 2.615E+02 2.608E+02 2.608E+02",
                              "2.00000E+01 5.188E-02 2.223E-02 2.075E-02"}),
                    "an energy below the one before it at point 3 (line 6)"},
        FailureCase{"SwappedRecords", kRequest, swapped(kMaterial, 4, 5),
                    "an energy below the one before it at point 6 (line 9)"},
        FailureCase{"ThreeEqualEnergies", kRequest, withExtraLine(kMaterial, 12, kMaterial[12]),
                    "a third point at the same energy at point 14 (line 17)"},
        FailureCase{"FieldWithoutAnyDigit", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 xx.xxE-01 7.277E+01 7.275E+01"),
                    "a coefficient that is not a positive number at point 6 (line 9)"},
        FailureCase{"CoefficientOverflows", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 9.99E+999 7.277E+01 7.275E+01"),
                    "a number too large to use at point 6 (line 9)"},
        FailureCase{"EnergyOverflows", kRequest,
                    withLine(kMaterial, 36, "9.99999E+99 5.188E-02 2.223E-02 2.075E-02"),
                    "The file \"mu_ele/01_X.mut\" has a number beyond the range of single precision at point 37 (line 40)."},
        FailureCase{"CoefficientBelowSinglePrecision", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.301E+01 7.277E+01 7.275E-99"),
                    "has a number beyond the range of single precision at point 6 (line 9)"},
        FailureCase{"EnergiesOneInSinglePrecision", kRequest,
                    withLine(replaced(kMaterial, 25, "1.000000000 7.064E-02 3.064E-02 2.864E-02"), 26,
                             "1.000000001 6.882E-02 2.971E-02 2.775E-02"),
                    "has an energy that single precision does not tell apart from the one before it at "
                    "point 27 (line 30)"},
        FailureCase{"CoefficientNotANumber", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.301E+01       nan 7.275E+01"),
                    "a coefficient that is not a positive number at point 6 (line 9)"},
        FailureCase{"NegativeCoefficient", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.301E+01 7.277E+01-7.275E+01"),
                    "a field with characters after its number at point 6 (line 9)"},
        FailureCase{"NegativeEnergy", kRequest,
                    withLine(kMaterial, 0, "-1.0000E-03 4.075E+03 4.065E+03 4.064E+03"),
                    "no positive energy at point 1 (line 4)"},
        FailureCase{"UpperEnergyOverflows", "mu_ele/01_X.mut\r\n9.99E+999\r\n000.5\r\n", kGood,
                    "line 2, the upper energy, is not a number"},
        FailureCase{"StepWithoutAnyDigit", "mu_ele/01_X.mut\r\n500.0\r\nxx.x\r\n", kGood,
                    "line 3, the energy step, is not a number"},
        FailureCase{"UpperEnergyAboveTheTable", kRequest, firstLines(20), "above the table's last energy"},
        // A number standing across column 256, the last one read: "0.15" would be read as
        // 0.1, "100.0" as 10.
        FailureCase{"StepAcrossColumn256", kStepAcrossColumn256.c_str(), kGood,
                    "line 3, the energy step, is longer than the 256 characters read"},
        FailureCase{"UpperEnergyAcrossColumn256", kUpperEnergyAcrossColumn256.c_str(), kGood,
                    "line 2, the upper energy, is longer than the 256 characters read"},
        // A line shifted by one leading blank: "0 7.064E-0" is not 7.064.
        FailureCase{"LineShiftedByALeadingBlank", kRequest,
                    withLine(kMaterial, 25, " 1.00000E+00 7.064E-02 3.064E-02 2.864E-02"),
                    "The file \"mu_ele/01_X.mut\" has a field with characters after its number at point 26 (line 29)."},
        FailureCase{"BlankInsideANumber", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.3 1E+01 7.277E+01 7.275E+01"),
                    "a field with characters after its number at point 6 (line 9)"},
        FailureCase{"FileCutInsideItsLastRecord", kRequest,
                    withLine(kMaterial, 36, "2.00000E+01 5.188E-02 2.223E-02 2.075E-"),
                    "a field with characters after its number at point 37 (line 40)"},
        FailureCase{"NulInPlaceOfAnExponentDigit", kRequest,
                    withLine(kMaterial, 5, std::string("5.00000E-03 7.301E+0\0 7.277E+01 7.275E+01", 41)),
                    "a field with characters after its number at point 6 (line 9)"},
        FailureCase{"RecordCutByALoneCr", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.301E+01\r7.277E+01 7.275E+01"),
                    "a line with a field missing at point 6 (line 9)"},
        FailureCase{"CharactersAfterTheLastField", kRequest,
                    withLine(kMaterial, 5, "5.00000E-03 7.301E+01 7.277E+01 7.275E+01 x"),
                    "a field with characters after its number at point 6 (line 9)"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Files that are not plain data: the worker looks at what a path names before it reads,
// and reads no more than the lines it uses. Each run must end by itself with status 1 and
// leave the folder as it was.
struct UnusualFileCase {
  const char* name;
  void (*prepare)(const TestFolder& folder);
  std::string messagePart;
};

void PrintTo(const UnusualFileCase& c, std::ostream* os) { *os << c.name; }

constexpr std::uintmax_t kSixtyMegabytes = 60u * 1024u * 1024u;

void makePipe(const TestFolder& folder, const std::string& relativePath) {
  ASSERT_EQ(::mkfifo((folder.path() + "/" + relativePath).c_str(), 0644), 0);
}

// A file of 60 MB of zero bytes (no line end), made without writing them.
void makeLargeFile(const TestFolder& folder, const std::string& relativePath, const std::string& start) {
  folder.write(relativePath, start);
  fs::resize_file(folder.path() + "/" + relativePath, kSixtyMegabytes);
}

class SplineWorkerUnusualFile : public ::testing::TestWithParam<UnusualFileCase> {};

TEST_P(SplineWorkerUnusualFile, EndsAtOnceWithStatus1AndLeavesTheOlderResult) {
  const UnusualFileCase& c = GetParam();
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", kGood);
  folder.write(kResultFile, kOlderResult);
  c.prepare(folder);
  const auto before = snapshot(folder);
  const WorkerRun run = runWorker();
  EXPECT_EQ(run.status, 1) << "a status other than 1 (-1: killed) means the worker did not end by itself";
  EXPECT_EQ(run.console, kBanner);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_NE(run.errors.find(c.messagePart), std::string::npos) << run.errors;
  EXPECT_EQ(snapshot(folder), before);
  EXPECT_EQ(folder.read(kResultFile), kOlderResult);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineWorkerUnusualFile,
    ::testing::Values(
        UnusualFileCase{"RequestIsAPipe", [](const TestFolder& f) { makePipe(f, kRequestFile); },
                        std::string(kRequestFile) + ": cannot be read (it is not a regular file)"},
        UnusualFileCase{"RequestIsTheZeroDevice",
                        [](const TestFolder& f) { fs::create_symlink("/dev/zero", f.path() + "/" + kRequestFile); },
                        std::string(kRequestFile) + ": cannot be read (it is not a regular file)"},
        UnusualFileCase{"RequestIsAFolder", [](const TestFolder& f) { f.makeFolder(kRequestFile); },
                        std::string(kRequestFile) + ": cannot be read (it is a folder)"},
        UnusualFileCase{"RequestOf60MB",
                        [](const TestFolder& f) { makeLargeFile(f, kRequestFile, "mu_ele/01_X.mut\r\n"); },
                        "line 2, the upper energy, is longer than the 256 characters read"},
        UnusualFileCase{"DataPathNamesAPipe",
                        [](const TestFolder& f) {
                          makePipe(f, "mu_ele/02_Y.mut");
                          f.write(kRequestFile, "mu_ele/02_Y.mut\r\n500.0\r\n000.5\r\n");
                        },
                        "The file \"mu_ele/02_Y.mut\" cannot be read."},
        UnusualFileCase{"DataPathNamesTheZeroDevice",
                        [](const TestFolder& f) { f.write(kRequestFile, "/dev/zero\r\n500.0\r\n000.5\r\n"); },
                        "The file \"/dev/zero\" cannot be read."},
        UnusualFileCase{"DataFileOf60MB",
                        [](const TestFolder& f) {
                          makeLargeFile(f, "mu_ele/02_Y.mut", "");
                          f.write(kRequestFile, "mu_ele/02_Y.mut\r\n500.0\r\n000.5\r\n");
                        },
                        "The file \"mu_ele/02_Y.mut\" has a line longer than its format allows on line 1."},
        UnusualFileCase{"ReadOnlyResult",
                        [](const TestFolder& f) {
                          f.write(kRequestFile, "mu_ele/01_X.mut\r\n010.0\r\n001.0\r\n");
                          fs::permissions(f.path() + "/" + kResultFile, fs::perms::owner_read | fs::perms::group_read);
                        },
                        std::string(kResultFile) + " cannot be written: it is read-only"},
        UnusualFileCase{"FolderTakesNoNewFile",
                        [](const TestFolder& f) {
                          f.write(kRequestFile, "mu_ele/01_X.mut\r\n010.0\r\n001.0\r\n");
                          fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
                        },
                        std::string(kResultFile) + " cannot be written: the working folder is read-only"}),
    [](const ::testing::TestParamInfo<UnusualFileCase>& info) { return std::string(info.param.name); });

TEST(SplineWorker, ReadsNoFurtherThanTheLastDataLine) {
  // A good table followed by 60 MB of zero bytes: the lines after the table are never
  // read, so the result is the one the table alone gives.
  TestFolder folder;
  makeLargeFile(folder, "mu_ele/01_X.mut", kGood);
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "010.0", "001.0"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], " .10000E+01  .4075E+04  .4065E+04  .4064E+04");
}

TEST(SplineWorker, ReadsTheMostPointsTheViewerTakes) {
  // 150 points from 1 keV to 20 MeV with constant coefficients: on the log-log scale a
  // constant is a straight line, which the spline reproduces at every grid energy.
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(manyRows(150)));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "500.0", "000.5"));
  expectNormalEnd(runWorker());
  const auto lines = records(folder.read(kResultFile));
  ASSERT_EQ(lines.size(), 999u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].substr(11), "  .1000E+03  .9000E+02  .8000E+02") << i + 1;
  }
}

TEST(SplineWorker, TrailingBlanksMoveNoField) {
  std::vector<std::string> lines = kMaterial;
  for (auto& line : lines) line += "  \t ";
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(lines));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "010.0", "001.0"));
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[0], " .10000E+01  .4075E+04  .4065E+04  .4064E+04");
}

// The request's number lines are read to column 256: a line of that length is read whole.
TEST(SplineWorker, ReadsNumberLinesOf256CharactersWhole) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", kGood);
  folder.write(kRequestFile, "mu_ele/01_X.mut\r\n" + std::string(251, ' ') + "020.0\r\n" + std::string(251, ' ') +
                                 "000.5\r\n");
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 39u);
  EXPECT_EQ(out.back().substr(0, 11), " .20000E+02");
}

TEST(SplineWorker, OnePointSegmentThatNoGridEnergyChoosesIsHarmless) {
  // The table ends with an edge pair: the last segment holds one point, but a grid energy
  // equal to its energy belongs to the segment below.
  std::vector<std::string> lines(kMaterial.begin(), kMaterial.begin() + 21);
  lines.push_back(lines.back());
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(lines));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "300.0", "000.5"));
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 599u);
  EXPECT_EQ(out.back(), " .30000E+03  .9203E-01  .4688E-01  .4462E-01");
}

// A table that begins with an edge pair: its first segment is the one row below the edge,
// which gives its value at its energy and below it, as the linear table does (a bracket of
// two rows at one energy takes the first); the grid energies above the edge come from the
// segment above it.
struct EdgePairFirstCase {
  const char* name;
  std::vector<std::string> lines;
  std::string firstRecord;  // 1 keV
};

void PrintTo(const EdgePairFirstCase& c, std::ostream* os) { *os << c.name; }

class SplineWorkerEdgePairFirst : public ::testing::TestWithParam<EdgePairFirstCase> {};

TEST_P(SplineWorkerEdgePairFirst, GivesTheRowBelowTheEdgeAtAndBelowItsEnergy) {
  const EdgePairFirstCase& c = GetParam();
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(c.lines));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "003.0", "000.5"));
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0], c.firstRecord);
  // 2.5 keV lies between the 2 and 3 keV rows above the edge.
  const auto between = valuesOf(out[3]);
  EXPECT_LT(between[0], 720.5);
  EXPECT_GT(between[0], 261.5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineWorkerEdgePairFirst,
    ::testing::Values(
        EdgePairFirstCase{"at1KeV", replaced(kMaterial, 1, "1.00000E-03 1.479E+03 1.475E+03 1.475E+03"),
                          " .10000E+01  .4075E+04  .4065E+04  .4064E+04"},
        EdgePairFirstCase{"at1_5KeV", replaced(kMaterial, 0, "1.50000E-03 3.000E+03 2.900E+03 2.800E+03"),
                          " .10000E+01  .3000E+04  .2900E+04  .2800E+04"}),
    [](const ::testing::TestParamInfo<EdgePairFirstCase>& info) { return std::string(info.param.name); });

// Below a first row above 1 keV the table follows the straight line through its first two
// rows on the log-log scale, as the linear table does: a power law that keeps rising as the
// energy falls, never the first cubic piece turned back down.
TEST(SplineWorker, BelowTheFirstRowFollowsTheLineThroughTheFirstTwoRows) {
  TestFolder folder;
  folder.write("mu_ele/01_X.mut", dataFile(std::vector<std::string>(kMaterial.begin() + 1, kMaterial.end())));
  folder.write(kRequestFile, request("mu_ele/01_X.mut", "002.0", "000.1"));
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 11u);
  const std::array<std::array<double, 2>, 3> rows{{{1479.0, 720.5}, {1475.0, 718.7}, {1475.0, 718.5}}};
  for (std::size_t i = 0; i < 5; ++i) {
    const double keV = 1.0 + 0.1 * static_cast<double>(i);
    const auto got = valuesOf(out[i]);
    for (std::size_t c = 0; c < 3; ++c) {
      const double want = quilbo::test::powerLaw(1.5, rows[c][0], 2.0, rows[c][1], keV);
      EXPECT_NEAR(got[c], want, 5.5e-4 * want) << keV << " keV, column " << c + 1;
    }
  }
  EXPECT_EQ(out[5], " .15000E+01  .1479E+04  .1475E+04  .1475E+04");
}

// Damage that the attenuation viewer refuses, on the supplied iron file and a mixture:
// the worker reads the file through the viewer's reader, so it refuses each alike, with
// the viewer's message on its error console, status 1 and the older result kept.
struct ViewerRefusalCase {
  const char* name;
  std::string path;
  std::string (*damage)();  // the damaged file's text
  std::string message;
};

void PrintTo(const ViewerRefusalCase& c, std::ostream* os) { *os << c.name; }

std::string suppliedIron() { return readWhole(std::string(QUILBO_SOURCE_DIR) + "/data/mu_ele/26_Fe.mut"); }

// The iron file with `before` (which must stand in it once) replaced by `after`.
std::string ironWith(const std::string& before, const std::string& after) {
  std::string iron = suppliedIron();
  const std::size_t at = iron.find(before);
  if (at == std::string::npos || iron.find(before, at + 1) != std::string::npos) return "<no single " + before + ">";
  return iron.replace(at, before.size(), after);
}

std::string waterMixtureWith(const std::string& trailer) { return dataFile(kMaterial) + trailer; }

class SplineWorkerRefusesAsTheViewer : public ::testing::TestWithParam<ViewerRefusalCase> {};

TEST_P(SplineWorkerRefusesAsTheViewer, WithTheViewersMessageAndTheOlderResultKept) {
  const ViewerRefusalCase& c = GetParam();
  TestFolder folder;
  folder.write(c.path, c.damage());
  folder.write(kRequestFile, request(c.path, "500.0", "000.5"));
  folder.write(kResultFile, kOlderResult);
  const auto read = quilbo::atten::readCoefficientFile(folder.path() + "/" + c.path);
  EXPECT_NE(read.error, quilbo::atten::ReadError::None) << "the viewer takes the file";
  EXPECT_EQ(quilbo::atten::readErrorText(read, c.path), c.message);
  const auto before = snapshot(folder);
  const WorkerRun run = runWorker();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.console, kBanner);
  EXPECT_EQ(run.errors, "error: " + c.message + "\n");
  EXPECT_EQ(snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineWorkerRefusesAsTheViewer,
    ::testing::Values(
        // A decimal point dropped, the columns kept: implied decimals would read 0.05995.
        ViewerRefusalCase{"PointDroppedAt1MeV", "mu_ele/26_Fe.mut",
                          [] { return ironWith("1.00000E+00 5.995E-02", "1.00000E+00  5995E-02"); },
                          "The file \"mu_ele/26_Fe.mut\" has a number without a decimal point at point 27 "
                          "(line 30)."},
        ViewerRefusalCase{"PointDroppedAt100KeV", "mu_ele/26_Fe.mut",
                          [] { return ironWith("1.00000E-01 3.717E-01", "1.00000E-01  3717E-04"); },
                          "The file \"mu_ele/26_Fe.mut\" has a number without a decimal point at point 19 "
                          "(line 22)."},
        ViewerRefusalCase{"EnergyPointDropped", "mu_ele/26_Fe.mut",
                          [] { return ironWith("\n1.00000E-01 ", "\n 100000E-06 "); },
                          "The file \"mu_ele/26_Fe.mut\" has a number without a decimal point at point 19 "
                          "(line 22)."},
        ViewerRefusalCase{"ExponentWithoutItsLetter", "mu_ele/26_Fe.mut",
                          [] { return ironWith("1.00000E+00 5.995E-02", "1.00000E+00  5.995-02"); },
                          "The file \"mu_ele/26_Fe.mut\" has a field with characters after its number at "
                          "point 27 (line 30)."},
        // mu/rho and mu_tr/rho swapped on the 1 keV row: the part above the whole.
        ViewerRefusalCase{"TransferAboveAttenuation", "mu_ele/26_Fe.mut",
                          [] { return ironWith("1.00000E-03 9.085E+03 9.052E+03", "1.00000E-03 9.052E+03 9.085E+03"); },
                          "The file \"mu_ele/26_Fe.mut\" has a mass energy-transfer coefficient above its mass "
                          "attenuation coefficient at point 1 (line 4)."},
        ViewerRefusalCase{"AbsorptionAboveTransfer", "mu_ele/26_Fe.mut",
                          [] { return ironWith("2.638E-02 2.603E-02\r", "2.603E-02 2.638E-02\r"); },
                          "The file \"mu_ele/26_Fe.mut\" has a mass energy-absorption coefficient above its mass "
                          "energy-transfer coefficient at point 27 (line 30)."},
        // A count above the point lines held: the reader meets the trailer's count line.
        ViewerRefusalCase{"CountAboveTheMixturesPoints", "mu_mix/water.muc3",
                          [] { return dataFile(kMaterial, 121) + "02\r\n01 0.111900\r\n08 0.888100\r\n"; },
                          "The file \"mu_mix/water.muc3\" has one number alone, not a point line, at point 38 of the "
                          "121 its count gives (line 41)."},
        ViewerRefusalCase{"NegativeDensity", "mu_ele/26_Fe.mut", [] { return ironWith("\n07.874000\r", "\n-7.874000\r"); },
                          "The file \"mu_ele/26_Fe.mut\" has a density that is not a positive number on line 3."},
        ViewerRefusalCase{"DamagedFraction", "mu_mix/water.muc2",
                          [] { return waterMixtureWith("02\r\n01 0.111900\r\n08 0.88x100\r\n"); },
                          "The file \"mu_mix/water.muc2\" has a field with characters after its number on "
                          "line 43."},
        ViewerRefusalCase{"TrailerWithoutItsCount", "mu_mix/water.mucm", [] { return waterMixtureWith(""); },
                          "The file \"mu_mix/water.mucm\" ends before its number of elements."},
        ViewerRefusalCase{"FractionsAddUpToTooLittle", "mu_mix/water.muc3",
                          [] { return waterMixtureWith("02\r\n01 0.111900\r\n08 0.488100\r\n"); },
                          "The file \"mu_mix/water.muc3\" has fractions by weight that add up to 0.600000, not 1 "
                          "(lines 42 to 43)."},
        ViewerRefusalCase{"TrailerCutShort", "mu_mix/water.muc3",
                          [] { return waterMixtureWith("02\r\n01 0.111900\r\n"); },
                          "The file \"mu_mix/water.muc3\" ends before its element 2."}),
    [](const ::testing::TestParamInfo<ViewerRefusalCase>& info) { return std::string(info.param.name); });

// Iron with a row at 0.015000001 MeV after its 15 keV row: the viewer and the linear
// table take it, and so does the worker. Single precision tells the two energies apart,
// but not their logarithms; the pair is a step in the table (with the same values or
// others), interpolated across as the linear table does, and each side of it is shaped by
// its own rows.
struct RowAHairAboveCase {
  const char* name;
  std::string extraRow;
  std::array<double, 3> extraValues;
};

void PrintTo(const RowAHairAboveCase& c, std::ostream* os) { *os << c.name; }

class SplineWorkerRowAHairAbove : public ::testing::TestWithParam<RowAHairAboveCase> {};

TEST_P(SplineWorkerRowAHairAbove, IsTakenAndEachSideStaysBetweenItsRows) {
  const RowAHairAboveCase& c = GetParam();
  std::string iron = suppliedIron();
  const std::string row15 = "1.50000E-02 5.708E+01 4.896E+01 4.896E+01\r\n";
  ASSERT_EQ(iron.find("Iron\r\n038\r\n"), 0u);
  ASSERT_NE(iron.find(row15), std::string::npos);
  iron.replace(iron.find(row15), row15.size(), row15 + c.extraRow + "\r\n");
  iron.replace(6, 3, "039");
  TestFolder folder;
  folder.write("mu_ele/26_Fe.mut", iron);
  EXPECT_EQ(quilbo::atten::readCoefficientFile(folder.path() + "/mu_ele/26_Fe.mut").error,
            quilbo::atten::ReadError::None);
  folder.write(kRequestFile, request("mu_ele/26_Fe.mut", "030.0", "000.1"));
  expectNormalEnd(runWorker());
  const auto out = records(folder.read(kResultFile));
  ASSERT_EQ(out.size(), 291u);
  EXPECT_EQ(out[140], " .15000E+02  .5708E+02  .4896E+02  .4896E+02");
  const std::array<double, 3> at10{170.6, 136.9, 136.9}, at20{25.68, 22.60, 22.60};
  const std::array<double, 3> at15{57.08, 48.96, 48.96};
  for (std::size_t i = 91; i < 190; ++i) {
    const auto got = valuesOf(out[i]);
    const bool below = i < 140;
    for (std::size_t k = 0; k < 3; ++k) {
      const double high = below ? at10[k] : std::max(at15[k], c.extraValues[k]);
      const double low = below ? at15[k] : at20[k];
      EXPECT_LE(got[k], high * (1.0 + 5e-4)) << out[i];
      EXPECT_GE(got[k], low * (1.0 - 5e-4)) << out[i];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineWorkerRowAHairAbove,
    ::testing::Values(
        RowAHairAboveCase{"sameValues", "0.015000001 5.708E+01 4.896E+01 4.896E+01", {57.08, 48.96, 48.96}},
        RowAHairAboveCase{"otherValues", "0.015000001 5.500E+01 4.700E+01 4.700E+01", {55.0, 47.0, 47.0}}),
    [](const ::testing::TestParamInfo<RowAHairAboveCase>& info) { return std::string(info.param.name); });

}  // namespace
