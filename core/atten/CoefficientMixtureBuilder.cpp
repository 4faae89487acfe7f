#include "atten/CoefficientMixtureBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "atten/CoefficientFile.h"
#include "editor/BuilderOutput.h"
#include "text/LenientNumber.h"
#include "text/NumberMask.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"
#include "energy_table/PointLookup.h"

namespace quilbo::atten {
namespace {

using Values = std::array<double, 3>;

constexpr int kHighestAtomicNumber = 92;

// The rows of one element data file as the builder reads them: no edge shift.
struct ElementTable {
  std::string path;
  std::vector<double> energy;  // MeV
  std::vector<Values> value;   // cm2/g, in the file's column order
};

// The line of a coefficient data file that holds its point count.
constexpr int kCountLine = 2;

constexpr const char* kEnergyMask = "0.00000E+00";
constexpr const char* kValueMask = " 0.000E+00";
constexpr const char* kDensityMask = "00.000000";
constexpr int kDensityLine = 3;
constexpr int kFirstRowLine = 4;  // after the name, count and density lines

// An energy as the mixture file writes it, in MeV.
std::string energyText(double e) { return text::formatNumber(e, kEnergyMask) + " MeV"; }

// Line number of row j (0-based) of a coefficient data file.
std::string rowLine(std::size_t j) { return std::to_string(j + kFirstRowLine); }

// An element data file read as the viewer's "OK" reads it: nothing, with the viewer's
// message naming the file and the line in `fault`, when the viewer would refuse it; the
// same when it holds more than `maxRows` rows.
std::optional<ElementTable> readElement(const std::string& path, int maxRows, std::string& fault) {
  const FullReadResult read = readCoefficientFile(path);
  if (read.error != ReadError::None) {
    fault = readErrorText(read, path);
    return std::nullopt;
  }
  const DisplayedMaterial& m = read.material;
  if (m.PointCount > maxRows) {
    fault = "The file \"" + path + "\" does not give a point count from 1 to " + std::to_string(maxRows) +
            " on line " + std::to_string(kCountLine) + ".";
    return std::nullopt;
  }
  ElementTable table;
  table.path = path;
  for (int j = 1; j <= m.PointCount; ++j) {
    table.energy.push_back(m.Energy[j]);
    table.value.push_back({m.MassAttenuation[j], m.MassEnergyTransfer[j], m.MassEnergyAbsorption[j]});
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

// One row of the new mixture: its energy and the three coefficients there.
struct GridRow {
  double energyMeV = 0;
  Values value{};
};

// The element files of slots 1 to n from "mu_ele", with the atomic numbers their names
// begin with. Nothing when a slot has no file, a name without an atomic number, or a file
// that readElement refuses (`fault` says why, but for a slot without a file, which the
// editor does not hand over).
std::optional<std::vector<ElementTable>> readSlots(const MixtureRequest& request, int n,
                                                   std::vector<int>& atomicNumber,
                                                   std::string& fault) {
  std::vector<ElementTable> element;
  for (int i = 1; i <= n; ++i) {
    const std::string& file = request.elements.elementFile[static_cast<std::size_t>(i)];
    if (file.empty()) return std::nullopt;
    const std::string path = workfolder::pathIn(workfolder::kCoefficientElementFolder, file);
    const int z = atomicNumberOf(file);
    if (z == 0) {
      fault = "The name of the file \"" + path + "\" (element " + std::to_string(i) +
              ") does not begin with an atomic number from 1 to " + std::to_string(kHighestAtomicNumber) +
              ", as \"08_O.mut\" does: the mixture's file lists its elements by their atomic numbers.";
      return std::nullopt;
    }
    std::optional<ElementTable> table = readElement(path, CoefficientMixtureBuilder::kMaxElementRows, fault);
    if (!table) return std::nullopt;
    element.push_back(std::move(*table));
    atomicNumber.push_back(z);
  }
  return element;
}

// The rows on the base grid, the energies of the hydrogen file `base`: at each base energy
// every element adds its fraction of its own row there, the first row holding that energy
// exactly (the value below an edge that lies on the grid). Nothing when an element lacks a
// base energy, and `fault` names the file and the energy.
std::optional<std::vector<GridRow>> baseGridRows(const ElementTable& base, const std::vector<ElementTable>& element,
                                                 const std::vector<double>& fraction, std::string& fault) {
  std::vector<GridRow> rows;
  for (double e : base.energy) {
    GridRow row{e, Values{0, 0, 0}};
    for (std::size_t i = 0; i < element.size(); ++i) {
      const ElementTable& t = element[i];
      const auto found = std::find(t.energy.begin(), t.energy.end(), e);
      if (found == t.energy.end()) {
        fault = "The file \"" + t.path + "\" has no row at " + energyText(e) + ", an energy of the file \"" +
                base.path + "\" that every element must tabulate.";
        return std::nullopt;
      }
      const Values& v = t.value[static_cast<std::size_t>(found - t.energy.begin())];
      for (int k = 0; k < 3; ++k) row.value[k] += fraction[i] * v[k];
    }
    rows.push_back(row);
  }
  return rows;
}

// The row an element's value at energy e is drawn from: the first row from the second on
// whose energy is e or more. Nothing when e lies above the element's last energy.
std::optional<std::size_t> upperRow(const ElementTable& t, double e) {
  std::size_t m = 1;
  while (m < t.energy.size() && t.energy[m] < e) ++m;
  if (m >= t.energy.size()) return std::nullopt;
  return m;
}

// An element's coefficients at an energy e it does not tabulate, on the log-log line
// through rows m - 1 and m (m from upperRow), drawn from the upper one. Every coefficient
// is above 0 (readElement refuses any other), so every one has its line. Nothing when the
// line gives no finite value (two rows of one energy).
std::optional<Values> interpolatedAt(const ElementTable& t, std::size_t m, double e) {
  Values out{};
  for (int k = 0; k < 3; ++k) {
    const double v = energy_table::logLogLine(t.energy[m], t.value[m][k], t.energy[m - 1], t.value[m - 1][k], e);
    if (!std::isfinite(v)) return std::nullopt;
    out[k] = v;
  }
  return out;
}

// The first and the last row of a table at energy e (two rows at an absorption edge, one
// otherwise); nothing when the table has no row there.
std::optional<std::pair<std::size_t, std::size_t>> rowsAt(const ElementTable& t, double e) {
  const auto found = std::find(t.energy.begin(), t.energy.end(), e);
  if (found == t.energy.end()) return std::nullopt;
  const std::size_t first = static_cast<std::size_t>(found - t.energy.begin());
  std::size_t last = first;
  while (last + 1 < t.energy.size() && t.energy[last + 1] == e) ++last;
  return std::make_pair(first, last);
}

// Appends the edge points: a row for every element energy off the base grid, taken slot
// by slot in row order, and a second row when it is an absorption edge. Below the edge
// each element adds its own row there (the one below its edge) or, holding no row there,
// its value interpolated; above the edge each adds its row above its edge, or the same
// value. The first element holding the energy leads the sums, the others follow in slot
// order. So elements whose edges share one energy give one pair of rows, below and above
// all of them, not one pair each. False when the mixture would exceed its rows, an edge
// lies above another element's last energy or an element gives no value there, and
// `fault` says which.
bool addEdgePoints(const std::vector<double>& base, const std::vector<ElementTable>& element,
                   const std::vector<double>& fraction, std::vector<GridRow>& rows, std::string& fault) {
  std::vector<double> added;
  for (std::size_t i = 0; i < element.size(); ++i) {
    const ElementTable& t = element[i];
    for (const double e : t.energy) {
      if (std::find(base.begin(), base.end(), e) != base.end()) continue;
      if (std::find(added.begin(), added.end(), e) != added.end()) continue;
      added.push_back(e);
      const std::pair<std::size_t, std::size_t> own = *rowsAt(t, e);
      bool edge = own.second > own.first;
      GridRow below{e, Values{}};
      GridRow above{e, Values{}};
      for (int k = 0; k < 3; ++k) {
        below.value[k] = fraction[i] * t.value[own.first][k];
        above.value[k] = fraction[i] * t.value[own.second][k];
      }
      for (std::size_t i2 = 0; i2 < element.size(); ++i2) {
        if (i2 == i) continue;
        const ElementTable& o = element[i2];
        const std::optional<std::pair<std::size_t, std::size_t>> at = rowsAt(o, e);
        std::optional<Values> other;
        if (!at) {
          const std::optional<std::size_t> m = upperRow(o, e);
          if (!m) {
            fault = "The energy " + energyText(e) + " of the file \"" + t.path + "\" (line " + rowLine(own.first) +
                    ") lies above the last energy of the file \"" + o.path + "\", " + energyText(o.energy.back()) +
                    ": every element must reach the highest energy of them all.";
            return false;
          }
          other = interpolatedAt(o, *m, e);
          if (!other) {
            fault = "The file \"" + o.path + "\" gives no value at " + energyText(e) +
                    ": the log-log line through its lines " + rowLine(*m - 1) + " and " + rowLine(*m) + " has none.";
            return false;
          }
        }
        edge = edge || (at && at->second > at->first);
        for (int k = 0; k < 3; ++k) {
          below.value[k] += fraction[i2] * (at ? o.value[at->first][k] : (*other)[k]);
          above.value[k] += fraction[i2] * (at ? o.value[at->second][k] : (*other)[k]);
        }
      }
      const std::size_t adding = edge ? 2 : 1;
      if (rows.size() + adding > static_cast<std::size_t>(CoefficientMixtureBuilder::kMaxGridRows)) {
        fault = editor::tooManyEnergies(CoefficientMixtureBuilder::kMaxGridRows);
        return false;
      }
      rows.push_back(below);
      if (edge) rows.push_back(above);
    }
  }
  return true;
}

// Ascending by energy; rows of equal energy keep their order, so an edge keeps its row
// below the edge first.
void sortByEnergy(std::vector<GridRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GridRow& a, const GridRow& b) { return a.energyMeV < b.energyMeV; });
}

const char* const kCoefficientName[3] = {"mass attenuation coefficient", "mass energy-transfer coefficient",
                                         "mass energy-absorption coefficient"};

// Why a row of the mixture cannot be written: which number needs more exponent digits
// than its mask gives and, where an element file holds such a number at that energy,
// that file and its line.
std::string unwritableRow(const GridRow& row, const std::vector<ElementTable>& element) {
  const double e = row.energyMeV;
  const auto where = [](const ElementTable& t, std::size_t j) {
    return ": the file \"" + t.path + "\" holds it at point " + std::to_string(j + 1) + " (line " + rowLine(j) + ").";
  };
  if (!text::fitsMask(e, kEnergyMask)) {
    for (const ElementTable& t : element) {
      if (const auto at = rowsAt(t, e)) {
        return "The energy " + text::formatNumber(e, kEnergyMask) + " MeV is " + editor::outsideNumberForm(e, kEnergyMask) +
               where(t, at->first);
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    const double v = row.value[k];
    if (text::fitsMask(v, kValueMask)) continue;
    std::string said = "The " + std::string(kCoefficientName[k]) + " of the mixture at " +
                       text::formatNumber(e, kEnergyMask) + " MeV, " + text::formatNumber(v, "0.000E+00") +
                       " cm2/g, is " + editor::outsideNumberForm(v, "0.000E+00");
    for (const ElementTable& t : element) {
      const auto at = rowsAt(t, e);
      if (!at) continue;
      for (std::size_t j = at->first; j <= at->second; ++j) {
        if (t.value[j][k] != 0 && !text::fitsMask(t.value[j][k], kValueMask)) return said + where(t, j);
      }
    }
    return said + ".";
  }
  return std::string();
}

// The mixture's point lines. Nothing when a value does not fit its mask's columns, and
// `fault` says which and where it comes from.
std::optional<std::vector<std::string>> pointLines(const std::vector<GridRow>& rows,
                                                   const std::vector<ElementTable>& element, std::string& fault) {
  std::vector<std::string> lines;
  for (const GridRow& row : rows) {
    std::optional<std::string> line = editor::tableRow(row.energyMeV, row.value, kEnergyMask, kValueMask);
    if (!line) {
      fault = unwritableRow(row, element);
      return std::nullopt;
    }
    lines.push_back(std::move(*line));
  }
  return lines;
}

// The mixture's coefficient data file at `path`: name, row count, density, the point lines
// and the composition trailer. Nothing unless the viewer's own reader reads it back whole
// (a density that "00.000000" prints as 0, a coefficient of 0, energies out of order, a
// fraction outside 0 to 1 are refused there), and `fault` says why: nothing it would
// refuse is written.
std::optional<text::TextFileWriter> mixtureFile(const MixtureRequest& request, const std::string& path,
                                                double density, const std::vector<std::string>& lines,
                                                const std::vector<int>& atomicNumber,
                                                const std::vector<double>& fraction, std::string& fault) {
  text::TextFileWriter writer;
  writer.writeLine(editor::dataNameLine(request.materialName));
  writer.writeLine(text::formatNumber(static_cast<double>(lines.size()), "000"));
  writer.writeLine(text::formatNumber(density, kDensityMask));
  for (const std::string& line : lines) writer.writeLine(line);
  writer.writeLine(text::formatNumber(static_cast<double>(atomicNumber.size()), "00"));
  for (std::size_t i = 0; i < atomicNumber.size(); ++i) {
    writer.writeLine(text::formatNumber(atomicNumber[i], "00") + text::formatNumber(fraction[i], " 0.000000"));
  }
  const FullReadResult readBack = readCoefficientText(writer.contents(), path);
  if (readBack.error != ReadError::None) {
    fault = readBack.badLine == kDensityLine
                ? editor::densityFault(request.densityText, kDensityMask)
                : editor::readBackFault(readErrorText(readBack, path));
    return std::nullopt;
  }
  return writer;
}

}  // namespace

MixtureOutcome CoefficientMixtureBuilder::build(const MixtureRequest& request) {
  MixtureOutcome outcome;
  if (request.fileName.empty()) {
    outcome.status = MixtureOutcome::Status::NoFileName;
    outcome.message = {" Input the file name ", true, "", ""};
    return outcome;
  }
  std::string fault;  // what a file read or the write was refused for
  const auto fail = [&outcome, &fault] {
    outcome.status = MixtureOutcome::Status::Failed;
    outcome.message = {" There is an error in the input data ! ", false, "Input Error", fault};
    return outcome;
  };
  // The output stays in "mu_mix".
  if (!editor::staysInDataFolder(request.fileName)) return fail();

  // Slots used: 1 up to the whole part of the count box, at least one, at most 15.
  const double count = text::parseLenient(request.countText);
  if (!(count >= 1) || count > editor::kMaxSlots) return fail();
  const int n = static_cast<int>(std::floor(count));

  std::vector<int> atomicNumber;
  const std::optional<std::vector<ElementTable>> element =
      readSlots(request, n, atomicNumber, fault);
  if (!element) return fail();

  // Mass fractions from the weights, on any scale; a negative weight would write
  // negative coefficients that break the file's fixed columns.
  const std::optional<std::vector<double>> fraction = editor::massFractions(
      std::vector<double>(request.elements.elementAmount.begin() + 1,
                          request.elements.elementAmount.begin() + 1 + n));
  if (!fraction) return fail();

  const double density = text::parseLenient(request.densityText);
  if (!(density > 0) || !std::isfinite(density)) {
    fault = editor::densityFault(request.densityText, kDensityMask);
    return fail();
  }

  // The base grid: the hydrogen file's energies, values taken there exactly; then the
  // edge points, all sorted by energy.
  const std::optional<ElementTable> hydrogen = readElement(
      workfolder::pathIn(workfolder::kCoefficientElementFolder, kHydrogenFile), kMaxHydrogenRows, fault);
  if (!hydrogen) return fail();
  std::optional<std::vector<GridRow>> rows = baseGridRows(*hydrogen, *element, *fraction, fault);
  if (!rows || !addEdgePoints(hydrogen->energy, *element, *fraction, *rows, fault)) return fail();
  sortByEnergy(*rows);
  const std::optional<std::vector<std::string>> lines = pointLines(*rows, *element, fault);
  if (!lines) return fail();

  outcome.dataPath =
      workfolder::pathIn(workfolder::kMixtureFolder, request.fileName + mixtureExtension(request.category));
  const std::optional<text::TextFileWriter> file =
      mixtureFile(request, outcome.dataPath, density, *lines, atomicNumber, *fraction, fault);
  if (!file) return fail();
  std::string writeNote;
  const text::SaveOutcome saved = editor::saveBuiltFile(*file, outcome.dataPath, writeNote);
  if (saved == text::SaveOutcome::Failed) {
    fault = writeNote;
    return fail();
  }

  // A file whose folder could not be synced is in place: saved, with that said.
  outcome.status = MixtureOutcome::Status::Saved;
  outcome.message = {" Data saved ", false, "New Data : " + outcome.dataPath, writeNote};
  for (const GridRow& row : *rows) {
    outcome.gridEnergy.push_back(row.energyMeV);
    outcome.gridValue.push_back(row.value);
  }
  outcome.massFraction = *fraction;
  outcome.atomicNumber = std::move(atomicNumber);
  return outcome;
}

}  // namespace quilbo::atten
