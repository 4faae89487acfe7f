#include "atten/CoefficientMixtureBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "atten/CoefficientFile.h"
#include "editor/BuilderOutput.h"
#include "text/LenientNumber.h"
#include "text/NumberMask.h"
#include "text/SequentialReader.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {
namespace {

using Values = std::array<double, 3>;

constexpr int kHighestAtomicNumber = 92;

// The rows of one element data file as the builder reads them: no edge shift.
struct ElementTable {
  std::vector<double> energy;  // MeV
  std::vector<Values> value;   // cm2/g, in the file's column order
};

// Name line (skipped), row count, density (skipped), then the rows by position. Nothing
// when the file cannot be read, its count is not a whole number from 1 to `maxRows`, its
// rows run out, or a row holds an energy of 0 or less or a negative coefficient.
std::optional<ElementTable> readElement(const std::string& path, int maxRows) {
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) return std::nullopt;
  std::string line;
  double count = 0;
  double density = 0;
  if (!reader->readLine(line) || !reader->readNumber(count) || !reader->readNumber(density)) {
    return std::nullopt;
  }
  if (!(count >= 1 && count <= maxRows) || count != std::floor(count)) return std::nullopt;
  ElementTable table;
  const int rows = static_cast<int>(count);
  for (int j = 0; j < rows; ++j) {
    if (!reader->readLine(line)) return std::nullopt;
    const CoefficientPoint p = readPointLine(line);
    if (!(p.energyMeV > 0) || !std::isfinite(p.energyMeV)) return std::nullopt;
    const Values v = {p.attenuation, p.transfer, p.absorption};
    for (double x : v) {
      if (!(x >= 0) || !std::isfinite(x)) return std::nullopt;
    }
    table.energy.push_back(p.energyMeV);
    table.value.push_back(v);
  }
  return table;
}

// The atomic number in the first two characters of an element file name; 0 when they
// do not hold a whole number from 1 to 92.
int atomicNumberOf(const std::string& fileName) {
  const double z = text::parseLenient(std::string_view(fileName).substr(0, 2));
  if (!(z >= 1 && z <= kHighestAtomicNumber) || z != std::floor(z)) return 0;
  return static_cast<int>(z);
}

}  // namespace

MixtureOutcome CoefficientMixtureBuilder::build(const MixtureRequest& request) {
  MixtureOutcome outcome;
  if (request.fileName.empty()) {
    outcome.status = MixtureOutcome::Status::NoFileName;
    outcome.message = {" Input the file name ", true, ""};
    return outcome;
  }
  const auto fail = [&outcome] {
    outcome.status = MixtureOutcome::Status::Failed;
    outcome.message = {" There is an error in the input data ! ", false, "Input Error"};
    outcome.gridEnergy.clear();
    outcome.gridValue.clear();
    outcome.massFraction.clear();
    outcome.atomicNumber.clear();
    return outcome;
  };
  // The output stays in "mu_mix".
  if (!editor::staysInDataFolder(request.fileName)) return fail();

  // Slots used: 1 up to the whole part of the count box, at least one, at most 15.
  const double count = text::parseLenient(request.countText);
  if (!(count >= 1) || count > editor::kMaxSlots) return fail();
  const int n = static_cast<int>(std::floor(count));

  std::vector<ElementTable> element;
  for (int i = 1; i <= n; ++i) {
    const std::string& file = request.elements.elementFile[static_cast<std::size_t>(i)];
    if (file.empty()) return fail();
    const int z = atomicNumberOf(file);
    if (z == 0) return fail();
    std::optional<ElementTable> table = readElement(workfolder::pathIn(workfolder::kCoefficientElementFolder, file), kMaxElementRows);
    if (!table) return fail();
    element.push_back(std::move(*table));
    outcome.atomicNumber.push_back(z);
  }

  // Mass fractions from the weights, on any scale; a negative weight would write
  // negative coefficients that break the file's fixed columns.
  std::optional<std::vector<double>> fractions = editor::massFractions(
      std::vector<double>(request.elements.elementAmount.begin() + 1,
                          request.elements.elementAmount.begin() + 1 + n));
  if (!fractions) return fail();
  std::vector<double>& fraction = outcome.massFraction;
  fraction = std::move(*fractions);

  const double density = text::parseLenient(request.densityText);
  if (!(density > 0) || !std::isfinite(density)) return fail();

  // The base grid: the hydrogen file's energies, values taken there exactly.
  const std::optional<ElementTable> hydrogen = readElement(workfolder::pathIn(workfolder::kCoefficientElementFolder, kHydrogenFile), kMaxHydrogenRows);
  if (!hydrogen) return fail();
  const std::vector<double>& base = hydrogen->energy;
  std::vector<double>& gridEnergy = outcome.gridEnergy;
  std::vector<Values>& gridValue = outcome.gridValue;
  gridEnergy = base;
  gridValue.assign(base.size(), Values{0, 0, 0});
  for (std::size_t j = 0; j < base.size(); ++j) {
    for (int i = 0; i < n; ++i) {
      const ElementTable& t = element[static_cast<std::size_t>(i)];
      const auto row = std::find(t.energy.begin(), t.energy.end(), base[j]);
      if (row == t.energy.end()) return fail();
      const Values& v = t.value[static_cast<std::size_t>(row - t.energy.begin())];
      for (int k = 0; k < 3; ++k) gridValue[j][k] += fraction[static_cast<std::size_t>(i)] * v[k];
    }
  }

  // Edge points: every element energy off the base grid, the element's own row there and
  // the others interpolated on the log-log line through their neighbours.
  for (int i = 0; i < n; ++i) {
    const ElementTable& t = element[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < t.energy.size(); ++j) {
      const double e = t.energy[j];
      if (std::find(base.begin(), base.end(), e) != base.end()) continue;
      if (static_cast<int>(gridEnergy.size()) >= kMaxGridRows) return fail();
      Values point{};
      for (int k = 0; k < 3; ++k) point[k] = fraction[static_cast<std::size_t>(i)] * t.value[j][k];
      for (int i2 = 0; i2 < n; ++i2) {
        if (i2 == i) continue;
        const ElementTable& o = element[static_cast<std::size_t>(i2)];
        const std::size_t rows = o.energy.size();
        std::size_t m = 1;  // the upper neighbour, from the second row on
        while (m < rows && o.energy[m] < e) ++m;
        if (m >= rows) return fail();
        const double e1 = o.energy[m - 1];
        const double e2 = o.energy[m];
        for (int k = 0; k < 3; ++k) {
          const double v1 = o.value[m - 1][k];
          const double v2 = o.value[m][k];
          double v = 0;
          if (v1 != 0 && v2 != 0) {
            v = std::exp(std::log(v2) -
                         (std::log(e2) - std::log(e)) * (std::log(v2) - std::log(v1)) /
                             (std::log(e2) - std::log(e1)));
          }
          if (!std::isfinite(v)) return fail();
          point[k] += fraction[static_cast<std::size_t>(i2)] * v;
        }
      }
      gridEnergy.push_back(e);
      gridValue.push_back(point);
    }
  }

  // Bubble sort by energy; the strict test keeps rows of equal energy in their order.
  const std::size_t rows = gridEnergy.size();
  for (std::size_t a = rows; a >= 2; --a) {
    for (std::size_t j = 0; j + 1 < a; ++j) {
      if (gridEnergy[j] > gridEnergy[j + 1]) {
        std::swap(gridEnergy[j], gridEnergy[j + 1]);
        std::swap(gridValue[j], gridValue[j + 1]);
      }
    }
  }

  // A coefficient of 0 could not be drawn on the logarithmic charts.
  for (const Values& v : gridValue) {
    for (double x : v) {
      if (!(x > 0) || !std::isfinite(x)) return fail();
    }
  }

  outcome.dataPath =
      workfolder::pathIn(workfolder::kMixtureFolder, request.fileName + mixtureExtension(request.category));
  text::TextFileWriter writer;
  writer.writeLine(editor::dataNameLine(request.materialName));
  writer.writeLine(text::formatNumber(static_cast<double>(rows), "000"));
  writer.writeLine(text::formatNumber(density, "00.000000"));
  for (std::size_t g = 0; g < rows; ++g) {
    writer.writeLine(editor::tableRow(gridEnergy[g], gridValue[g], "0.00000E+00", " 0.000E+00"));
  }
  writer.writeLine(text::formatNumber(n, "00"));
  for (int i = 0; i < n; ++i) {
    writer.writeLine(text::formatNumber(outcome.atomicNumber[static_cast<std::size_t>(i)], "00") +
                     text::formatNumber(fraction[static_cast<std::size_t>(i)], " 0.000000"));
  }
  if (!writer.save(outcome.dataPath)) return fail();

  outcome.status = MixtureOutcome::Status::Saved;
  outcome.message = {" Data saved ", false, "New Data : " + outcome.dataPath};
  return outcome;
}

}  // namespace quilbo::atten
