#include "xsec_builders/MaterialBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/BuilderOutput.h"
#include "text/LenientNumber.h"
#include "text/NumberMask.h"
#include "text/SequentialReader.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/PointLookup.h"

namespace quilbo::xsec {
namespace {

using Partials = std::array<double, MaterialBuilder::kPartials>;

// One element data file as the builders read it.
struct ElementTable {
  std::vector<double> energy;     // after the edge shift
  std::vector<Partials> value;    // in the file's column order
  double atomicWeight = 0;
};

bool readWholeNumber(text::SequentialReader& reader, int& count) {
  double n = 0;
  if (!reader.readNumber(n)) return false;
  if (!(n == std::floor(n)) || n < 0 || n > 1e6) return false;
  count = static_cast<int>(n);
  return true;
}

// Reads "ele/" + fileName item by item: name, density, record count, the records and the
// atomic weight. A second line of an edge (the same energy as the record before it, as
// stored) is moved up by `shiftFactor` times its energy. Nothing when the file cannot be
// read, its count is not from 2 to the most records, or its data are refused as the viewer
// refuses them (checkPoint) or lack a positive atomic weight; `fault` then says why,
// naming the file and the line where it can.
std::optional<ElementTable> readElement(const std::string& fileName, double shiftFactor,
                                        std::string& fault) {
  if (fileName.empty()) return std::nullopt;
  const std::string path = workfolder::pathIn(workfolder::kElementFolder, fileName);
  const auto refuse = [&fault, &path](ReadError error, int point, int line) {
    fault = readErrorText(error, path, point, line);
    return std::optional<ElementTable>();
  };
  auto reader = text::SequentialReader::open(path);
  if (!reader) return refuse(ReadError::CannotOpen, 0, 0);
  std::string name;
  double density = 0;
  int count = 0;
  if (!reader->readItem(name) || !reader->readNumber(density) || !readWholeNumber(*reader, count))
    return std::nullopt;
  // Below two records there is no line to interpolate along.
  if (count < 2 || count > MaterialBuilder::kMaxElementRecords) return std::nullopt;
  ElementTable table;
  EnergyOrder order;
  for (int j = 0; j < count; ++j) {
    const int line = reader->lineNumber();
    std::array<double, 1 + MaterialBuilder::kPartials> item{};
    PointFields point;
    for (double& x : item) {
      text::LenientField field;
      if (!reader->readNumberField(field)) return refuse(ReadError::ShortFile, j + 1, line);
      if (point.damage == ReadError::None && field.damaged()) {
        point.damage = field.kind == text::FieldKind::NoNumber ? ReadError::NoNumber
                                                               : ReadError::TooLarge;
      }
      x = field.value;
    }
    point.energyMeV = item[0];
    point.coherent = item[1];
    point.incoherent = item[2];
    point.photoElectric = item[3];
    point.pairNuclear = item[4];
    point.pairElectron = item[5];
    const ReadError error = checkPoint(point, order);
    if (error != ReadError::None) return refuse(error, j + 1, line);
    double e = point.energyMeV;
    if (j > 0 && e == table.energy.back()) e = e + shiftFactor * e;
    table.energy.push_back(e);
    table.value.push_back({item[1], item[2], item[3], item[4], item[5]});
  }
  const int weightLine = reader->lineNumber();
  text::LenientField weight;
  if (!reader->readNumberField(weight) || weight.damaged() || !(weight.value > 0)) {
    return refuse(ReadError::NoAtomicWeight, 0, weightLine);
  }
  table.atomicWeight = weight.value;
  return table;
}

// Slot values at energy E on the log-log line through the bracketing records, drawn from
// the lower one; a partial that is 0 at either end of the bracket is 0. Nothing when E
// lies above the last record.
std::optional<Partials> interpolate(const ElementTable& t, double E) {
  std::size_t m = 1;  // 0-based: the second record
  while (m < t.energy.size() && t.energy[m] < E) ++m;
  if (m >= t.energy.size()) return std::nullopt;
  const double E1 = t.energy[m - 1];
  const double E2 = t.energy[m];
  Partials out{};
  for (int k = 0; k < MaterialBuilder::kPartials; ++k) {
    const double V1 = t.value[m - 1][k];
    const double V2 = t.value[m][k];
    if (V1 == 0 || V2 == 0) {
      out[k] = 0;
      continue;
    }
    out[k] = logLogLine(E1, V1, E2, V2, E);
    if (!std::isfinite(out[k])) return std::nullopt;
  }
  return out;
}

// The new file's point lines. Nothing when a value does not fit its mask's columns, or a
// line would not read back as the viewer reads it (a total of 0, a point checkPoint
// refuses): the viewer would refuse the file.
std::optional<std::vector<std::string>> pointLines(const std::vector<double>& grid,
                                                   const std::vector<Partials>& material) {
  std::vector<std::string> lines;
  EnergyOrder order;
  for (std::size_t g = 0; g < grid.size(); ++g) {
    std::optional<std::string> line = editor::tableRow(grid[g], material[g], "0.000E+00", " 0.000E+00");
    if (!line) return std::nullopt;
    const PointFields readBack = readPointLine(*line);
    if (checkPoint(readBack, order) != ReadError::None || !(pointTotal(readBack) > 0)) {
      return std::nullopt;
    }
    lines.push_back(std::move(*line));
  }
  return lines;
}

}  // namespace

BuildOutcome MaterialBuilder::build(const BuildRequest& request, const BuilderSettings& settings) {
  BuildOutcome outcome;
  if (request.fileName.empty()) {
    outcome.status = BuildOutcome::Status::NoFileName;
    outcome.message = settings.emptyFileName;
    return outcome;
  }
  auto fail = [&]() {
    outcome = BuildOutcome{};
    outcome.status = BuildOutcome::Status::Failed;
    outcome.message = settings.errorBox;
    return outcome;
  };
  // The file stays inside "mix".
  if (!editor::staysInDataFolder(request.fileName)) return fail();

  // Slots used: up to the whole part of the count, at least one, at most 15.
  const double count = request.elements.elementCount;
  if (!(count >= 1) || count >= editor::kMaxSlots + 1) return fail();
  const int slotCount = static_cast<int>(std::floor(count));

  // Read the elements.
  std::vector<ElementTable> slot;
  for (int i = 1; i <= slotCount; ++i) {
    std::string fault;
    auto table = readElement(request.elements.elementFile[i], settings.edgeShiftFactor, fault);
    if (!table) {
      fail();
      outcome.message.detail = fault;
      return outcome;
    }
    slot.push_back(std::move(*table));
  }

  // The union energy grid: slot 1's energies, then every energy of a later slot not yet
  // present, then sorted ascending with equal energies kept in order.
  std::vector<double> grid = slot[0].energy;
  for (std::size_t i = 1; i < slot.size(); ++i) {
    for (double e : slot[i].energy) {
      if (std::find(grid.begin(), grid.end(), e) == grid.end()) {
        grid.push_back(e);
        if (static_cast<int>(grid.size()) > kMaxGridPoints) return fail();
      }
    }
  }
  std::stable_sort(grid.begin(), grid.end());

  // Every slot on the grid.
  std::vector<std::vector<Partials>> onGrid(slot.size());
  for (std::size_t i = 0; i < slot.size(); ++i) {
    for (double E : grid) {
      auto v = interpolate(slot[i], E);
      if (!v) return fail();
      onGrid[i].push_back(*v);
    }
  }

  // Mass fractions from the weightings.
  std::vector<double> weighting;
  for (std::size_t i = 0; i < slot.size(); ++i) {
    const double amount = request.elements.elementAmount[i + 1];
    if (!(amount >= 0) || !std::isfinite(amount)) return fail();
    weighting.push_back(settings.weightByAtomicWeight ? amount * slot[i].atomicWeight : amount);
  }
  std::optional<std::vector<double>> fractions = editor::massFractions(weighting);
  if (!fractions) return fail();
  std::vector<double> fraction = std::move(*fractions);

  // The mixture rule, in slot order.
  std::vector<Partials> material(grid.size(), Partials{});
  for (std::size_t g = 0; g < grid.size(); ++g) {
    for (int k = 0; k < kPartials; ++k) {
      double v = 0;
      for (std::size_t i = 0; i < slot.size(); ++i) v = v + fraction[i] * onGrid[i][g][k];
      material[g][k] = v;
    }
  }

  // The file, written whole to a temporary file in "mix" and renamed over the target; only
  // what the viewer reads back as it was meant.
  const std::optional<std::string> density =
      text::formatFitting(text::parseLenient(request.densityText), "##.######");
  const std::optional<std::vector<std::string>> lines = pointLines(grid, material);
  if (!density || !lines) return fail();
  const std::string dataPath =
      workfolder::pathIn(workfolder::kMaterialFolder, request.fileName + materialExtension(request.category));
  text::TextFileWriter writer;
  writer.writeLine(editor::dataNameLine(request.materialName));
  writer.writeLine(*density);
  writer.writeLine(text::formatNumber(static_cast<double>(grid.size()), "###"));
  for (const std::string& line : *lines) writer.writeLine(line);
  if (!writer.save(dataPath)) return fail();

  outcome.status = BuildOutcome::Status::Saved;
  outcome.message = BuilderMessage{" Data saved ", false, "New Data : " + dataPath, ""};
  outcome.dataPath = dataPath;
  outcome.gridEnergy = std::move(grid);
  outcome.gridValue = std::move(material);
  outcome.massFraction = std::move(fraction);
  return outcome;
}

}  // namespace quilbo::xsec
