#include "xsec_builders/MaterialBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/BuilderOutput.h"
#include "text/LenientNumber.h"
#include "text/NumberMask.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"
#include "xsec/CrossSectionFile.h"
#include "energy_table/PointLookup.h"
#include "xsec_builders/ElementTable.h"

namespace quilbo::xsec_builders {
namespace {

using Partials = std::array<double, MaterialBuilder::kPartials>;

// The record a slot's value at grid energy E is drawn from, and the one before it: the
// first record from the second on whose energy is E or more. Nothing when E lies above the
// last record.
std::optional<std::size_t> upperRecord(const ElementTable& t, double E) {
  std::size_t m = 1;  // 0-based: the second record
  while (m < t.energyMeV.size() && t.energyMeV[m] < E) ++m;
  if (m >= t.energyMeV.size()) return std::nullopt;
  return m;
}

// The record that tabulates E itself, when one does.
std::optional<std::size_t> recordAt(const ElementTable& t, std::size_t upper, double E) {
  if (t.energyMeV[upper] == E) return upper;
  if (t.energyMeV[upper - 1] == E) return upper - 1;
  return std::nullopt;
}

// Slot values at grid energy E. An energy the slot tabulates takes that record's values
// exactly; after the edge shift the two lines of an edge are two energies, the first
// taking the values below the edge, the second those above. Any other energy lies on the
// log-log line through the bracketing records (upperRecord and the one before it); a
// partial that is 0 at either end of that bracket is 0 there. Nothing when E lies above
// the last record.
std::optional<Partials> interpolate(const ElementTable& t, double E) {
  const std::optional<std::size_t> upper = upperRecord(t, E);
  if (!upper) return std::nullopt;
  const std::size_t m = *upper;
  if (const std::optional<std::size_t> own = recordAt(t, m, E)) return t.valueCm2PerG[*own];
  const double E1 = t.energyMeV[m - 1];
  const double E2 = t.energyMeV[m];
  Partials out{};
  for (int k = 0; k < MaterialBuilder::kPartials; ++k) {
    const double V1 = t.valueCm2PerG[m - 1][k];
    const double V2 = t.valueCm2PerG[m][k];
    if (V1 == 0 || V2 == 0) {
      out[k] = 0;
      continue;
    }
    out[k] = energy_table::logLogLine(E1, V1, E2, V2, E);
    if (!std::isfinite(out[k])) return std::nullopt;
  }
  return out;
}

constexpr const char* kEnergyMask = "0.000E+00";
constexpr const char* kValueMask = " 0.000E+00";
constexpr const char* kDensityMask = "##.######";
constexpr int kDensityLine = 2;

const char* const kPartialName[MaterialBuilder::kPartials] = {
    "coherent scattering", "incoherent scattering", "photo-electric absorption",
    "pair production in the nuclear field", "pair production in the electron field"};

// One slot as read: its file's path and its table.
struct Slot {
  std::string path;
  ElementTable table;
};

// Where in a slot's file its value at grid energy E comes from: " at point 3 (line 6)"
// for a record of that energy, " at points 2 and 3 (lines 5 and 6)" for a bracket.
std::string sourceOf(const ElementTable& t, double E) {
  const std::size_t m = upperRecord(t, E).value_or(t.energyMeV.size() - 1);
  const auto point = [](std::size_t j) { return std::to_string(j + 1); };
  const auto line = [](std::size_t j) { return std::to_string(j + ElementTable::kFirstRecordLine); };
  if (const std::optional<std::size_t> own = recordAt(t, m, E)) {
    return " at point " + point(*own) + " (line " + line(*own) + ")";
  }
  return " at points " + point(m - 1) + " and " + point(m) + " (lines " + line(m - 1) + " and " + line(m) + ")";
}

// Why point line g of the new file cannot be written: which number needs more exponent
// digits than its mask gives, and the element file and records it comes from (for a value,
// the slot that adds the most to it).
std::string unwritableLine(std::size_t g, const std::vector<double>& grid, const std::vector<Partials>& material,
                           const std::vector<Slot>& slot, const std::vector<std::vector<Partials>>& onGrid,
                           const std::vector<double>& fraction) {
  const double E = grid[g];
  if (!text::fitsMask(E, kEnergyMask)) {
    for (const Slot& s : slot) {
      const auto at = std::find(s.table.energyMeV.begin(), s.table.energyMeV.end(), E);
      if (at == s.table.energyMeV.end()) continue;
      return "The energy " + text::formatNumber(E, kEnergyMask) + " MeV is " + editor::outsideNumberForm(E, kEnergyMask) +
             ": it comes from the file \"" + s.path + "\"" + sourceOf(s.table, E) + ".";
    }
  }
  for (int k = 0; k < MaterialBuilder::kPartials; ++k) {
    const double v = material[g][k];
    if (text::fitsMask(v, kValueMask)) continue;
    std::size_t most = 0;
    for (std::size_t i = 1; i < slot.size(); ++i) {
      if (fraction[i] * onGrid[i][g][k] > fraction[most] * onGrid[most][g][k]) most = i;
    }
    return "The " + std::string(kPartialName[k]) + " of the new material at " + text::formatNumber(E, kEnergyMask) +
           " MeV, " + text::formatNumber(v, kEnergyMask) + " cm2/g, is " + editor::outsideNumberForm(v, kEnergyMask) +
           ": it comes from the file \"" + slot[most].path + "\"" + sourceOf(slot[most].table, E) + ".";
  }
  return std::string();
}

// The new file's point lines; nothing when a number does not fit its mask's columns, and
// `unwritable` names the first such line.
std::optional<std::vector<std::string>> pointLines(const std::vector<double>& grid,
                                                   const std::vector<Partials>& material, std::size_t& unwritable) {
  std::vector<std::string> lines;
  for (std::size_t g = 0; g < grid.size(); ++g) {
    std::optional<std::string> line = editor::tableRow(grid[g], material[g], kEnergyMask, kValueMask);
    if (!line) {
      unwritable = g;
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
  // The error box with what was found wrong below it.
  auto failNaming = [&](const std::string& fault) {
    fail();
    outcome.message.detail = fault;
    return outcome;
  };
  // The file stays inside "mix".
  if (!editor::staysInDataFolder(request.fileName)) return fail();

  // Slots used: up to the whole part of the count, at least one, at most 15.
  const double count = request.elements.elementCount;
  if (!(count >= 1) || count >= editor::kMaxSlots + 1) return fail();
  const int slotCount = static_cast<int>(std::floor(count));

  // Read the elements: what the viewer refuses, the builders refuse.
  std::vector<Slot> slot;
  for (int i = 1; i <= slotCount; ++i) {
    const std::string& file = request.elements.elementFile[i];
    if (file.empty()) return fail();
    const std::string path = workfolder::pathIn(workfolder::kElementFolder, file);
    ElementTableRead read = readElementTable(path, settings.edgeShiftFactor);
    if (!read.table) return failNaming(read.fault);
    slot.push_back(Slot{path, std::move(*read.table)});
  }

  // The union energy grid: slot 1's energies, then every energy of a later slot not yet
  // present, then sorted ascending with equal energies kept in order.
  std::vector<double> grid = slot[0].table.energyMeV;
  for (std::size_t i = 1; i < slot.size(); ++i) {
    for (double e : slot[i].table.energyMeV) {
      if (std::find(grid.begin(), grid.end(), e) == grid.end()) {
        grid.push_back(e);
        if (static_cast<int>(grid.size()) > kMaxGridPoints) {
          return failNaming(editor::tooManyEnergies(kMaxGridPoints));
        }
      }
    }
  }
  std::stable_sort(grid.begin(), grid.end());

  // Every slot on the grid.
  std::vector<std::vector<Partials>> onGrid(slot.size());
  for (std::size_t i = 0; i < slot.size(); ++i) {
    for (double E : grid) {
      auto v = interpolate(slot[i].table, E);
      if (!v) return fail();
      onGrid[i].push_back(*v);
    }
  }

  // Mass fractions from the weightings.
  std::vector<double> weighting;
  for (std::size_t i = 0; i < slot.size(); ++i) {
    const double amount = request.elements.elementAmount[i + 1];
    if (!(amount >= 0) || !std::isfinite(amount)) return fail();
    weighting.push_back(settings.weightByAtomicWeight ? amount * slot[i].table.atomicWeight : amount);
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

  // The file, written whole to a temporary file in "mix" and renamed over the target, once
  // the viewer's own reader has read it back whole: nothing the viewer would refuse is
  // written. The density is the refusal met in practice (one that "##.######" prints as
  // "."); by now every value fits its mask and none that must be above 0 is 0, so for them
  // the read-back is a guard (on the energies as printed, for one).
  const auto densityFault = [&] { return failNaming(editor::densityFault(request.densityText, kDensityMask)); };
  const std::optional<std::string> density = text::formatFitting(text::parseLenient(request.densityText), kDensityMask);
  if (!density) return densityFault();
  std::size_t unwritable = 0;
  const std::optional<std::vector<std::string>> lines = pointLines(grid, material, unwritable);
  if (!lines) return failNaming(unwritableLine(unwritable, grid, material, slot, onGrid, fraction));
  const int gridCount = static_cast<int>(grid.size());
  const std::string dataPath =
      workfolder::pathIn(workfolder::kMaterialFolder, request.fileName + xsec::materialExtension(request.category));
  text::TextFileWriter writer;
  writer.writeLine(editor::dataNameLine(request.materialName));
  writer.writeLine(*density);
  writer.writeLine(text::formatNumber(static_cast<double>(gridCount), "###"));
  for (const std::string& line : *lines) writer.writeLine(line);
  const xsec::FullReadResult readBack = xsec::readCrossSectionText(writer.contents());
  if (readBack.error != xsec::ReadError::None) {
    if (readBack.badLine == kDensityLine) return densityFault();
    return failNaming(editor::readBackFault(
        xsec::readErrorText(readBack.error, dataPath, readBack.badPoint, readBack.badLine)));
  }
  std::string writeNote;
  const text::SaveOutcome saved = editor::saveBuiltFile(writer, dataPath, writeNote);
  if (saved == text::SaveOutcome::Failed) return failNaming(writeNote);

  // A file whose folder could not be synced is in place: saved, with that said.
  outcome.status = BuildOutcome::Status::Saved;
  outcome.message = editor::BuilderMessage{" Data saved ", false, "New Data : " + dataPath, writeNote};
  outcome.dataPath = dataPath;
  outcome.gridEnergy = std::move(grid);
  outcome.gridValue = std::move(material);
  outcome.massFraction = std::move(fraction);
  return outcome;
}

}  // namespace quilbo::xsec_builders
