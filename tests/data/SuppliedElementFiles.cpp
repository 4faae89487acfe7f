/*
 * Implements the test readers for the supplied element files. suppliedFile and suppliedFileCount
 * scan data/<folder> under the source directory by name prefix and extension. The two file readers
 * read the header lines in their file's order, then the announced number of point lines by fixed
 * columns, and readRadiationYield builds a lookup keyed by atomic number and energy text. A file
 * reader returns its partly filled structure at the first missing line or at a count outside 1 to
 * 150, leaving complete false.
 */
#include "data/SuppliedElementFiles.h"

#include <filesystem>

#include "text/LenientNumber.h"
#include "text/SequentialReader.h"

namespace quilbo::test {

using text::fixedField;
using text::parseLenient;
using text::SequentialReader;

namespace {
std::string dataFolder(const std::string& folder) { return std::string(QUILBO_SOURCE_DIR) + "/data/" + folder; }
}  // namespace

std::string suppliedFile(const std::string& folder, int z, const std::string& extension) {
  // Z below 10 gets a leading zero, so hydrogen matches "01_" and not the files of Z 10 to 19.
  const std::string prefix = (z < 10 ? "0" : "") + std::to_string(z) + "_";
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder(folder))) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 tests for a prefix, and the first match in directory order is
    // returned.
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == extension) return entry.path().string();
  }
  return "";
}

int suppliedFileCount(const std::string& folder, const std::string& extension) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder(folder)))
    if (entry.path().extension() == extension) ++n;
  return n;
}

CrossSectionFile readCrossSectionFile(const std::string& path) {
  CrossSectionFile f;
  auto reader = SequentialReader::open(path);
  if (!reader) return f;
  std::string densityLine, countLine;
  // Cross-section files hold the name, then the density, then the count.
  if (!reader->readLine(f.name) || !reader->readLine(densityLine) || !reader->readLine(countLine)) return f;
  f.density = parseLenient(densityLine);
  f.count = parseLenient(countLine);
  // The count is a double and the loop casts it, so a value like 36.5 reads 36 rows.
  if (f.count < 1 || f.count > 150) return f;
  for (int i = 0; i < static_cast<int>(f.count); ++i) {
    CrossSectionPoint p;
    if (!reader->readLine(p.line)) return f;
    // The energy sits in columns 1 to 9, and value k in the 9 characters from column 11 + 10k; the
    // fifth value, for example, covers columns 51 to 59.
    p.energyMeV = parseLenient(fixedField(p.line, 1, 9));
    for (int k = 0; k < 5; ++k) p.values[k] = parseLenient(fixedField(p.line, 11 + 10 * k, 9));
    f.points.push_back(p);
  }
  if (!reader->readLine(f.atomicWeightLine)) return f;
  f.atomicWeight = parseLenient(f.atomicWeightLine);
  std::string rest;
  // complete is set only when no line follows the atomic weight line.
  f.complete = !reader->readLine(rest);
  return f;
}

CoefficientFile readCoefficientFile(const std::string& path) {
  CoefficientFile f;
  auto reader = SequentialReader::open(path);
  if (!reader) return f;
  std::string countLine, densityLine;
  // Coefficient files put the count before the density, the reverse of cross-section files.
  if (!reader->readLine(f.name) || !reader->readLine(countLine) || !reader->readLine(densityLine)) return f;
  f.count = parseLenient(countLine);
  f.density = parseLenient(densityLine);
  if (f.count < 1 || f.count > 150) return f;
  for (int i = 0; i < static_cast<int>(f.count); ++i) {
    CoefficientPoint p;
    if (!reader->readLine(p.line)) return f;
    p.energyMeV = parseLenient(fixedField(p.line, 1, 11));
    p.attenuation = parseLenient(fixedField(p.line, 13, 9));
    p.energyTransfer = parseLenient(fixedField(p.line, 23, 9));
    // Absorption is taken as the last nine characters whatever the line length, while the other
    // fields use fixed columns; a line shorter than nine is parsed whole.
    p.energyAbsorption = parseLenient(p.line.size() >= 9 ? p.line.substr(p.line.size() - 9) : p.line);
    f.points.push_back(p);
  }
  std::string rest;
  f.complete = !reader->readLine(rest);
  return f;
}

std::map<std::pair<int, std::string>, double> readRadiationYield() {
  std::map<std::pair<int, std::string>, double> table;
  auto reader = SequentialReader::open(std::string(QUILBO_SOURCE_DIR) + "/data/radiation_yield.txt");
  if (!reader) return table;
  std::string line;
  while (reader->readLine(line)) {
    if (line.empty() || line[0] == '#') continue;
    // "ZZ 1.00000E-03 4.20300E-05"
    table[{static_cast<int>(parseLenient(line.substr(0, 2))), line.substr(3, 11)}] = parseLenient(line.substr(15));
  }
  return table;
}

}  // namespace quilbo::test
