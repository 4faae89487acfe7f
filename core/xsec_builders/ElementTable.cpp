#include "xsec_builders/ElementTable.h"

#include "text/DataField.h"
#include "text/SequentialReader.h"
#include "xsec/CrossSectionFile.h"

namespace quilbo::xsec_builders {
namespace {

// The lines before the first record: name, density, count.
constexpr int kHeaderLines = ElementTable::kFirstRecordLine - 1;
constexpr int kNameLine = 1;
constexpr int kCountLine = 3;
// An atomic weight needs no more characters than this; a longer line is not one.
constexpr std::size_t kAtomicWeightWidth = 80;

ElementTableRead refused(std::string fault) { return ElementTableRead{std::nullopt, std::move(fault)}; }

std::string fileText(const std::string& path) { return "The file \"" + path + "\""; }

// The atomic weight on the line after the `records` record lines: one positive number
// alone on its line. Otherwise the fault, on the line where it lies: NoAtomicWeight when
// the line is missing or holds anything else, ReadFailed on the line whose read failed.
struct AtomicWeightRead {
  double weight = 0;
  xsec::ReadError error = xsec::ReadError::None;
  int line = 0;
};

AtomicWeightRead readAtomicWeight(const std::string& path, int records) {
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) return AtomicWeightRead{0, xsec::ReadError::CannotOpen, 0};
  const auto fault = [&reader](int line) {
    return AtomicWeightRead{0, reader->failed() ? xsec::ReadError::ReadFailed : xsec::ReadError::NoAtomicWeight, line};
  };
  std::string line;
  for (int k = 0; k < kHeaderLines + records; ++k) {
    const int number = reader->lineNumber();
    if (!reader->readLine(line, 0)) return fault(number);
  }
  const int weightLine = reader->lineNumber();
  if (!reader->readLine(line, kAtomicWeightWidth + 1) || line.size() > kAtomicWeightWidth) {
    return fault(weightLine);
  }
  const text::DataField weight = text::readDataField(line);
  if (!weight.isNumber() || !(weight.value > 0)) return fault(weightLine);
  return AtomicWeightRead{weight.value, xsec::ReadError::None, weightLine};
}

}  // namespace

ElementTableRead readElementTable(const std::string& path, double shiftFactor) {
  const xsec::FullReadResult read = xsec::readCrossSectionFile(path);
  if (read.error != xsec::ReadError::None) {
    return refused(xsec::readErrorText(read, path));
  }
  const xsec::DisplayedMaterial& m = read.material;
  if (m.MaterialName.find(',') != std::string::npos) {
    return refused(fileText(path) + " has a comma in its name on line " + std::to_string(kNameLine) + ".");
  }
  const int n = m.PointCount;
  if (n < ElementTable::kMinRecords || n > ElementTable::kMaxRecords) {
    return refused(fileText(path) + " does not give a point count from " +
                   std::to_string(ElementTable::kMinRecords) + " to " +
                   std::to_string(ElementTable::kMaxRecords) + " on line " + std::to_string(kCountLine) + ".");
  }
  const AtomicWeightRead atomicWeight = readAtomicWeight(path, n);
  if (atomicWeight.error != xsec::ReadError::None) {
    return refused(xsec::readErrorText(atomicWeight.error, path, 0, atomicWeight.line));
  }

  ElementTable table;
  table.atomicWeight = atomicWeight.weight;
  for (int j = 1; j <= n; ++j) {
    double e = m.Energy[j];
    if (j > 1 && e == table.energyMeV.back()) e = e + shiftFactor * e;
    table.energyMeV.push_back(e);
    table.valueCm2PerG.push_back({m.Coherent[j], m.Incoherent[j], m.PhotoElectric[j], m.PairNuclear[j], m.PairElectron[j]});
  }
  return ElementTableRead{std::move(table), std::string()};
}

}  // namespace quilbo::xsec_builders
