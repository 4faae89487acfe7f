#include "atten/CoefficientFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/LenientNumber.h"
#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {
namespace {

constexpr int kHighestAtomicNumber = 92;

bool isWholeIn(double value, double low, double high) {
  return value >= low && value <= high && value == std::floor(value);
}

std::string_view lastCharacters(std::string_view line, std::size_t count) {
  return line.size() <= count ? line : line.substr(line.size() - count);
}

}  // namespace

CoefficientPoint readPointLine(std::string_view line) {
  const std::string_view energy = text::fixedField(line, 1, 11);
  const std::string_view attenuation = text::fixedField(line, 13, 9);
  const std::string_view transfer = text::fixedField(line, 23, 9);
  const std::string_view absorption = lastCharacters(line, 9);
  CoefficientPoint p;
  p.energyMeV = text::parseLenient(energy);
  p.attenuation = text::parseLenient(attenuation);
  p.transfer = text::parseLenient(transfer);
  p.absorption = text::parseLenient(absorption);
  p.dataLine.reserve(44);
  p.dataLine.append(energy).append("  ").append(attenuation).append("  ");
  p.dataLine.append(transfer).append("  ").append(absorption);
  return p;
}

bool isMixturePath(std::string_view path) {
  if (path.size() < 4) return false;
  const std::string_view tail = path.substr(path.size() - 4);
  // The last four characters of each mixture extension, compared exactly.
  return std::any_of(workfolder::kMixtureExtensions.begin(), workfolder::kMixtureExtensions.end(),
                     [tail](std::string_view extension) { return tail == extension.substr(extension.size() - 4); });
}

HeaderReadResult readCoefficientHeader(const std::string& path) {
  HeaderReadResult header;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    header.error = ReadError::CannotOpen;
    return header;
  }
  double count = 0;
  if (!reader->readLine(header.name) || !reader->readNumber(count) ||
      !reader->readNumber(header.densityGcm3)) {
    header.error = ReadError::MissingHeader;
  }
  return header;
}

FullReadResult readCoefficientFile(const std::string& path, ReadMode mode) {
  FullReadResult result;
  DisplayedMaterial& m = result.material;
  const auto fail = [&result](ReadError error, int index) {
    result.error = error;
    result.badIndex = index;
    return result;
  };

  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) return fail(ReadError::CannotOpen, 0);
  double count = 0;
  if (!reader->readLine(m.MaterialName) || !reader->readNumber(count) ||
      !reader->readNumber(m.Density)) {
    return fail(ReadError::MissingHeader, 0);
  }
  if (!isWholeIn(count, 1, kMaxPoints)) return fail(ReadError::BadPointCount, 0);
  const int n = static_cast<int>(count);
  m.PointCount = n;

  for (int i = 1; i <= n; ++i) {
    std::string line;
    if (!reader->readLine(line)) return fail(ReadError::ShortFile, i);
    CoefficientPoint p = readPointLine(line);
    m.Energy[i] = p.energyMeV;
    m.MassAttenuation[i] = p.attenuation;
    m.MassEnergyTransfer[i] = p.transfer;
    m.MassEnergyAbsorption[i] = p.absorption;
    m.DataLines[i] = mode == ReadMode::Full ? std::move(p.dataLine) : std::move(line);
    if (!(p.energyMeV > 0)) return fail(ReadError::BadEnergy, i);
    if (!(p.attenuation > 0) || !(p.transfer > 0) || !(p.absorption > 0)) {
      return fail(ReadError::BadCoefficient, i);
    }
  }

  if (mode != ReadMode::Full || !isMixturePath(path)) return result;

  double constituents = 0;
  if (!reader->readNumber(constituents)) return fail(ReadError::MissingComposition, 0);
  if (!isWholeIn(constituents, 0, kMaxConstituents)) {
    return fail(ReadError::BadCompositionCount, 0);
  }
  m.CompositionCount = static_cast<int>(constituents);
  for (int k = 1; k <= m.CompositionCount; ++k) {
    double z = 0;
    if (!reader->readNumber(z) || !reader->readNumber(m.CompositionWeight[k])) {
      return fail(ReadError::ShortComposition, k);
    }
    if (!isWholeIn(z, 1, kHighestAtomicNumber)) return fail(ReadError::BadAtomicNumber, k);
    m.CompositionZ[k] = static_cast<int>(z);
  }
  result.compositionRead = true;
  return result;
}

void applyRead(const FullReadResult& read, DisplayedMaterial& shown) {
  const DisplayedMaterial& loaded = read.material;
  const int n = std::clamp(loaded.PointCount, 0, kMaxPoints);
  shown.MaterialName = loaded.MaterialName;
  shown.PointCount = n;
  shown.Density = loaded.Density;
  for (int i = 1; i <= n; ++i) {
    shown.DataLines[i] = loaded.DataLines[i];
    shown.Energy[i] = loaded.Energy[i];
    shown.MassAttenuation[i] = loaded.MassAttenuation[i];
    shown.MassEnergyTransfer[i] = loaded.MassEnergyTransfer[i];
    shown.MassEnergyAbsorption[i] = loaded.MassEnergyAbsorption[i];
  }
  if (read.compositionRead) {
    const int m = std::clamp(loaded.CompositionCount, 0, kMaxConstituents);
    shown.CompositionCount = m;
    for (int k = 1; k <= m; ++k) {
      shown.CompositionZ[k] = loaded.CompositionZ[k];
      shown.CompositionWeight[k] = loaded.CompositionWeight[k];
    }
  }
}

std::string readErrorText(ReadError error, const std::string& path, int badIndex) {
  const std::string file = "The file \"" + path + "\"";
  const std::string index = std::to_string(badIndex);
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file + " cannot be read.";
    case ReadError::MissingHeader:
      return file + " does not hold the name, point-count and density lines.";
    case ReadError::BadPointCount:
      return file + " does not give a point count from 1 to " + std::to_string(kMaxPoints) + ".";
    case ReadError::ShortFile: return file + " ends before its point line " + index + ".";
    case ReadError::BadEnergy: return file + " has no positive energy at point " + index + ".";
    case ReadError::BadCoefficient:
      return file + " has a coefficient of 0 or less at point " + index + ".";
    case ReadError::MissingComposition:
      return file + " ends before its number of elements.";
    case ReadError::BadCompositionCount:
      return file + " does not give a number of elements from 0 to " +
             std::to_string(kMaxConstituents) + ".";
    case ReadError::ShortComposition: return file + " ends before its element " + index + ".";
    case ReadError::BadAtomicNumber:
      return file + " has no atomic number from 1 to 92 at element " + index + ".";
  }
  return std::string();
}

}  // namespace quilbo::atten
