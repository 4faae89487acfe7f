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

// The lines before the first point line: name, count, density.
constexpr int kHeaderLines = 3;

std::string_view lastCharacters(std::string_view line, std::size_t count) {
  return line.size() <= count ? line : line.substr(line.size() - count);
}

ReadError damageOf(const text::LenientField& field) {
  if (field.kind == text::FieldKind::NoNumber) return ReadError::NoNumber;
  if (field.kind == text::FieldKind::TooLarge) return ReadError::TooLarge;
  return ReadError::None;
}

// The density item of a header: the reader stands at line 3. MissingHeader when it is
// not there, NoNumber or TooLarge for a damaged one.
ReadError readDensity(text::SequentialReader& reader, double& density, int& badLine) {
  const int line = reader.lineNumber();
  text::LenientField field;
  if (!reader.readNumberField(field)) return ReadError::MissingHeader;
  density = field.value;
  if (field.damaged()) badLine = line;
  return damageOf(field);
}

}  // namespace

CoefficientPoint readPointLine(std::string_view line) {
  const std::string_view energy = text::fixedField(line, 1, 11);
  const std::string_view attenuation = text::fixedField(line, 13, 9);
  const std::string_view transfer = text::fixedField(line, 23, 9);
  const std::string_view absorption = lastCharacters(line, 9);
  CoefficientPoint p;
  const auto read = [&p](std::string_view field) {
    const text::LenientField f = text::readLenientField(field);
    if (f.kind == text::FieldKind::TooLarge) p.tooLarge = true;
    return f.value;
  };
  p.energyMeV = read(energy);
  p.attenuation = read(attenuation);
  p.transfer = read(transfer);
  p.absorption = read(absorption);
  p.dataLine.reserve(44);
  p.dataLine.append(energy).append("  ").append(attenuation).append("  ");
  p.dataLine.append(transfer).append("  ").append(absorption);
  return p;
}

ReadError checkPoint(const CoefficientPoint& point, xsec::EnergyOrder& order) {
  if (!(point.energyMeV > 0)) return ReadError::BadEnergy;
  if (!(point.attenuation > 0) || !(point.transfer > 0) || !(point.absorption > 0)) {
    return ReadError::BadCoefficient;
  }
  if (point.tooLarge) return ReadError::TooLarge;
  switch (order.next(point.energyMeV)) {
    case xsec::EnergyOrder::Step::InOrder: break;
    case xsec::EnergyOrder::Step::Descends: return ReadError::EnergyDescends;
    case xsec::EnergyOrder::Step::ThirdEqual: return ReadError::ThirdEqualEnergy;
  }
  return ReadError::None;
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
  if (!reader->readLine(header.name) || !reader->readNumber(count)) {
    header.error = ReadError::MissingHeader;
    return header;
  }
  header.error = readDensity(*reader, header.densityGcm3, header.badLine);
  return header;
}

FullReadResult readCoefficientFile(const std::string& path, ReadMode mode) {
  FullReadResult result;
  DisplayedMaterial& m = result.material;
  const auto fail = [&result](ReadError error, int index, int line = 0) {
    result.error = error;
    result.badIndex = index;
    result.badLine = line;
    return result;
  };

  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) return fail(ReadError::CannotOpen, 0);
  double count = 0;
  if (!reader->readLine(m.MaterialName) || !reader->readNumber(count)) {
    return fail(ReadError::MissingHeader, 0);
  }
  int densityLine = 0;
  const ReadError density = readDensity(*reader, m.Density, densityLine);
  if (density != ReadError::None) return fail(density, 0, densityLine);
  if (!isWholeIn(count, 1, kMaxPoints)) return fail(ReadError::BadPointCount, 0);
  const int n = static_cast<int>(count);
  m.PointCount = n;

  xsec::EnergyOrder order;
  for (int i = 1; i <= n; ++i) {
    std::string line;
    if (!reader->readLine(line)) return fail(ReadError::ShortFile, i, kHeaderLines + i);
    CoefficientPoint p = readPointLine(line);
    const ReadError fault = checkPoint(p, order);
    m.Energy[i] = p.energyMeV;
    m.MassAttenuation[i] = p.attenuation;
    m.MassEnergyTransfer[i] = p.transfer;
    m.MassEnergyAbsorption[i] = p.absorption;
    m.DataLines[i] = mode == ReadMode::Full ? std::move(p.dataLine) : std::move(line);
    if (fault != ReadError::None) return fail(fault, i, kHeaderLines + i);
  }

  if (mode != ReadMode::Full || !isMixturePath(path)) return result;

  double constituents = 0;
  const int countLine = reader->lineNumber();
  if (!reader->readNumber(constituents)) return fail(ReadError::MissingComposition, 0);
  if (!isWholeIn(constituents, 1, kMaxConstituents)) {
    return fail(ReadError::BadCompositionCount, 0, countLine);
  }
  m.CompositionCount = static_cast<int>(constituents);
  for (int k = 1; k <= m.CompositionCount; ++k) {
    const int line = reader->lineNumber();
    double z = 0;
    text::LenientField weight;
    if (!reader->readNumber(z) || !reader->readNumberField(weight)) {
      return fail(ReadError::ShortComposition, k, line);
    }
    if (!isWholeIn(z, 1, kHighestAtomicNumber)) return fail(ReadError::BadAtomicNumber, k, line);
    if (weight.damaged()) return fail(damageOf(weight), 0, line);
    m.CompositionZ[k] = static_cast<int>(z);
    m.CompositionWeight[k] = weight.value;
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

std::string readErrorText(ReadError error, const std::string& path, int badIndex, int badLine) {
  const std::string file = "The file \"" + path + "\"";
  const std::string lineNumber = " (line " + std::to_string(badLine) + ")";
  const std::string line = badLine > 0 ? lineNumber : std::string();
  const std::string index = std::to_string(badIndex);
  // Where a fault lies: at a point, at a constituent, or on a line of the header.
  const std::string element = " at element " + index + line;
  const std::string at = badIndex > 0 ? " at point " + index + line
                                      : (badLine > 0 ? " on line " + std::to_string(badLine) : "");
  const auto has = [&file, &at](const std::string& what) { return file + " has " + what + at + "."; };
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file + " cannot be read.";
    case ReadError::MissingHeader:
      return file + " does not hold the name, point-count and density lines.";
    case ReadError::BadPointCount:
      return file + " does not give a point count from 1 to " + std::to_string(kMaxPoints) + ".";
    case ReadError::ShortFile: return file + " ends before its point line " + index + ".";
    case ReadError::BadEnergy: return has("no positive energy");
    case ReadError::BadCoefficient:
      return has("a coefficient that is not a positive number");
    case ReadError::MissingComposition:
      return file + " ends before its number of elements.";
    case ReadError::BadCompositionCount:
      return file + " does not give a number of elements from 1 to " +
             std::to_string(kMaxConstituents) + line + ".";
    case ReadError::ShortComposition: return file + " ends before its element " + index + ".";
    case ReadError::BadAtomicNumber:
      return file + " has no atomic number from 1 to 92" + element + ".";
    case ReadError::NoNumber: return has(text::damageName(text::FieldKind::NoNumber));
    case ReadError::TooLarge: return has(text::damageName(text::FieldKind::TooLarge));
    case ReadError::EnergyDescends:
      return has(xsec::EnergyOrder::stepName(xsec::EnergyOrder::Step::Descends));
    case ReadError::ThirdEqualEnergy:
      return has(xsec::EnergyOrder::stepName(xsec::EnergyOrder::Step::ThirdEqual));
  }
  return std::string();
}

}  // namespace quilbo::atten
