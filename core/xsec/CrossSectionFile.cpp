#include "xsec/CrossSectionFile.h"

#include <cmath>
#include <optional>

#include "text/LenientNumber.h"
#include "text/SequentialReader.h"

namespace quilbo::xsec {
namespace {

// The lines before the first point line: name, density, count.
constexpr int kHeaderLines = 3;

ReadError damageOf(const text::LenientField& field) {
  if (field.kind == text::FieldKind::NoNumber) return ReadError::NoNumber;
  if (field.kind == text::FieldKind::TooLarge) return ReadError::TooLarge;
  return ReadError::None;
}

double field(std::string_view line, std::size_t column, ReadError& damage) {
  const text::LenientField f = text::readLenientField(text::fixedField(line, column, 9));
  if (damage == ReadError::None) damage = damageOf(f);
  return f.value;
}

// Reads the name, density and count lines; the reader is left at the first point line.
ReadError readHeader(text::SequentialReader& reader, HeaderReadResult& header) {
  text::LenientField density;
  double count = 0;
  if (!reader.readLine(header.name)) return ReadError::MissingHeader;
  const int densityLine = reader.lineNumber();
  if (!reader.readNumberField(density) || !reader.readNumber(count)) {
    return ReadError::MissingHeader;
  }
  header.densityGcm3 = density.value;
  if (density.damaged()) {
    header.badLine = densityLine;
    return damageOf(density);
  }
  if (!(count >= 1 && count <= kMaxPoints) || count != std::floor(count)) {
    return ReadError::BadPointCount;
  }
  header.pointCount = static_cast<int>(count);
  return ReadError::None;
}

// Where a fault lies: " at point 3 (line 6)", " at point 3", " on line 2" or nothing.
std::string placeText(int point, int line) {
  const std::string lineNumber = std::to_string(line);
  if (point > 0) {
    return " at point " + std::to_string(point) + (line > 0 ? " (line " + lineNumber + ")" : "");
  }
  return line > 0 ? " on line " + lineNumber : std::string();
}

}  // namespace

PointFields readPointLine(std::string_view line) {
  PointFields f;
  f.energyMeV = field(line, 1, f.damage);
  f.coherent = field(line, 11, f.damage);
  f.incoherent = field(line, 21, f.damage);
  f.photoElectric = field(line, 31, f.damage);
  f.pairNuclear = field(line, 41, f.damage);
  f.pairElectron = field(line, 51, f.damage);
  return f;
}

double pointTotal(const PointFields& point) {
  return (((point.coherent + point.incoherent) + point.photoElectric) + point.pairNuclear) +
         point.pairElectron;
}

ReadError checkPoint(const PointFields& point, EnergyOrder& order) {
  if (point.damage != ReadError::None) return point.damage;
  if (!(point.energyMeV > 0)) return ReadError::BadEnergy;
  for (double partial : {point.coherent, point.incoherent, point.photoElectric, point.pairNuclear,
                         point.pairElectron}) {
    if (partial < 0) return ReadError::NegativeValue;
  }
  switch (order.next(point.energyMeV)) {
    case EnergyOrder::Step::InOrder: break;
    case EnergyOrder::Step::Descends: return ReadError::EnergyDescends;
    case EnergyOrder::Step::ThirdEqual: return ReadError::ThirdEqualEnergy;
  }
  return ReadError::None;
}

HeaderReadResult readCrossSectionHeader(const std::string& path) {
  HeaderReadResult header;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    header.error = ReadError::CannotOpen;
    return header;
  }
  header.error = readHeader(*reader, header);
  return header;
}

FullReadResult readCrossSectionFile(const std::string& path) {
  FullReadResult result;
  DisplayedMaterial& m = result.material;
  m.MinTotal = kMinTotalStart;
  m.MaxTotal = kMaxTotalStart;
  const auto fail = [&result](ReadError error, int point) {
    result.error = error;
    result.badPoint = point;
    result.badLine = kHeaderLines + point;
    return result;
  };

  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    result.error = ReadError::CannotOpen;
    return result;
  }
  HeaderReadResult header;
  result.error = readHeader(*reader, header);
  result.badLine = header.badLine;
  if (result.error != ReadError::None) return result;
  m.MaterialName = header.name;
  m.PointCount = header.pointCount;
  result.densityGcm3 = header.densityGcm3;

  const int n = header.pointCount;
  EnergyOrder order;
  for (int i = 1; i <= n; ++i) {
    std::string line;
    if (!reader->readLine(line)) return fail(ReadError::ShortFile, i);
    const PointFields f = readPointLine(line);
    m.DataLines[i] = line;
    m.Energy[i] = f.energyMeV;
    m.Coherent[i] = f.coherent;
    m.Incoherent[i] = f.incoherent;
    m.PhotoElectric[i] = f.photoElectric;
    m.PairNuclear[i] = f.pairNuclear;
    m.PairElectron[i] = f.pairElectron;
    m.TotalAttenuation[i] = pointTotal(f);
    if (m.TotalAttenuation[i] > m.MaxTotal) m.MaxTotal = m.TotalAttenuation[i];
    if (m.TotalAttenuation[i] < m.MinTotal) m.MinTotal = m.TotalAttenuation[i];
    const ReadError fault = checkPoint(f, order);
    if (fault != ReadError::None) return fail(fault, i);
    if (!(m.TotalAttenuation[i] > 0)) return fail(ReadError::ZeroTotal, i);
    if (!std::isfinite(m.TotalAttenuation[i])) return fail(ReadError::TooLarge, i);
  }

  for (int i = 1; i <= n; ++i) {
    const double total = m.TotalAttenuation[i];
    m.CoherentFraction[i] = m.Coherent[i] / total;
    m.IncoherentFraction[i] = m.Incoherent[i] / total;
    m.PhotoElectricFraction[i] = m.PhotoElectric[i] / total;
    m.PairNuclearFraction[i] = m.PairNuclear[i] / total;
    m.PairElectronFraction[i] = m.PairElectron[i] / total;
  }
  return result;
}

std::string readErrorText(ReadError error, const std::string& path, int badPoint, int badLine) {
  const std::string file = "The file \"" + path + "\"";
  const std::string at = placeText(badPoint, badLine);
  const auto has = [&file, &at](const std::string& what) { return file + " has " + what + at + "."; };
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file + " cannot be read.";
    case ReadError::MissingHeader:
      return file + " does not hold the name, density and point-count lines.";
    case ReadError::BadPointCount:
      return file + " does not give a point count from 1 to " + std::to_string(kMaxPoints) + ".";
    case ReadError::ShortFile:
      return file + " ends before its point line " + std::to_string(badPoint) + ".";
    case ReadError::BadEnergy: return has("no positive energy");
    case ReadError::ZeroTotal: return has("a total cross section of 0");
    case ReadError::NoNumber: return has(text::damageName(text::FieldKind::NoNumber));
    case ReadError::TooLarge: return has(text::damageName(text::FieldKind::TooLarge));
    case ReadError::NegativeValue: return has("a negative cross section");
    case ReadError::EnergyDescends:
      return has(xsec::EnergyOrder::stepName(xsec::EnergyOrder::Step::Descends));
    case ReadError::ThirdEqualEnergy:
      return has(xsec::EnergyOrder::stepName(xsec::EnergyOrder::Step::ThirdEqual));
    case ReadError::NoAtomicWeight: return has("no positive atomic weight");
  }
  return std::string();
}

}  // namespace quilbo::xsec
