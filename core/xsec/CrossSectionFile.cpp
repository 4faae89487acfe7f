/*
 * Parses a cross-section data file (three header lines, then fixed-column point lines) into a
 * DisplayedMaterial, and turns a refusal into a message. readMaterial runs readHeader, then
 * readPointLine, pointTotal and checkPoint on each point line, and stops at the first fault with
 * the point and line it names. A second pass fills the fractions only after every point has
 * passed. An EnergyOrder carries the earlier energies from point to point, so the points must be
 * checked in file order. readCrossSectionFile and readCrossSectionText run the same parse over a
 * file or over text held in memory.
 */
#include "xsec/CrossSectionFile.h"

#include <cmath>
#include <optional>

#include "text/DataField.h"
#include "text/DataFileLines.h"
#include "text/FileRefusal.h"
#include "text/SequentialReader.h"

namespace quilbo::xsec {
namespace {

ReadError damageOf(text::DataFieldKind kind) { return text::fieldDamageError<ReadError>(kind); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One field of a point line; `required` for a field that may not be left out.
double field(std::string_view line, std::size_t column, bool required, ReadError& damage) {
  // Columns count from 1: the field at column 11 takes characters 11 to 19.
  const text::DataField f = text::readDataField(text::fixedField(line, column, 9), text::DecimalPoint::Required);
  // Only the first fault in column order is kept. Later fields are still read, and each field's
  // value is returned whether it is damaged or not.
  if (damage == ReadError::None) {
    // A blank required field is FieldMissing; any other field takes its own kind's damage.
    damage = f.kind == text::DataFieldKind::Blank && required ? ReadError::FieldMissing : damageOf(f.kind);
    // The blank column before the next field: a character there belongs to no field.
    const std::size_t separator = column + 9;
    // The separator is the column right after the field, held in line[separator - 1]: for the
    // field at column 11 it is column 20, line[19]. A line that ends inside the field has no
    // separator to test. The field at column 51 has none either, since column 60 lies beyond the
    // 59 characters read.
    if (damage == ReadError::None && separator <= line.size() && separator < kPointLineWidth &&
        !isBlank(line[separator - 1])) {
      damage = ReadError::TrailingText;
    }
  }
  return f.value;
}

// Reads a header line holding one number alone: None with the field, or why there is none.
ReadError readNumberLine(text::SequentialReader& reader, text::DataField& value) {
  return text::readNumberLine(reader, value, ReadError::MissingHeader);
}

// Reads the name, density and count lines; the reader is left at the first point line.
ReadError readHeader(text::SequentialReader& reader, HeaderReadResult& header) {
  // badLine is set before each read so that a failure names the line being read. It is cleared
  // once all three lines pass.
  header.badLine = reader.lineNumber();
  ReadError error = text::readNameLine(reader, header.name, ReadError::MissingHeader);
  if (error != ReadError::None) return error;
  header.badLine = reader.lineNumber();
  text::DataField density;
  error = readNumberLine(reader, density);
  if (error != ReadError::None) return error;
  header.densityGcm3 = density.value;
  if (density.damaged()) return damageOf(density.kind);
  // The negated test also refuses NaN, which fails every comparison.
  if (!(density.value > 0)) return ReadError::BadDensity;

  header.badLine = reader.lineNumber();
  text::DataField count;
  error = readNumberLine(reader, count);
  if (error != ReadError::None) return error;
  const double n = count.value;
  // NaN fails the range test, and a fraction fails the floor test: 2.5 floors to 2 and is refused.
  // Within 1 to kMaxPoints, the cast below cannot overflow.
  if (!count.isNumber() || !(n >= 1 && n <= kMaxPoints) || n != std::floor(n)) {
    return ReadError::BadPointCount;
  }
  header.pointCount = static_cast<int>(n);
  header.badLine = 0;
  return ReadError::None;
}

}  // namespace

PointFields readPointLine(std::string_view line) {
  PointFields f;
  f.energyMeV = field(line, 1, true, f.damage);
  f.coherent = field(line, 11, true, f.damage);
  f.incoherent = field(line, 21, true, f.damage);
  f.photoElectric = field(line, 31, true, f.damage);
  f.pairNuclear = field(line, 41, false, f.damage);
  f.pairElectron = field(line, 51, false, f.damage);
  return f;
}

double pointTotal(const PointFields& point) {
  // Floating-point addition depends on its order, so the parentheses fix the sum to the order
  // listed.
  return (((point.coherent + point.incoherent) + point.photoElectric) + point.pairNuclear) +
         point.pairElectron;
}

ReadError checkPoint(const PointFields& point, energy_table::EnergyOrder& order) {
  if (point.damage != ReadError::None) return point.damage;
  // Both 0 and NaN fail this test.
  if (!(point.energyMeV > 0)) return ReadError::BadEnergy;
  for (double partial : {point.coherent, point.incoherent, point.photoElectric, point.pairNuclear,
                         point.pairElectron}) {
    // The pair fields may be 0 but may not be negative.
    if (partial < 0) return ReadError::NegativeValue;
  }
  // Below their thresholds the pair fields are 0; the other three never are, and a number
  // too small for a double reads as 0 here too.
  for (double partial : {point.coherent, point.incoherent, point.photoElectric}) {
    if (!(partial > 0)) return ReadError::ZeroValue;
  }
  // The order is advanced only for points that passed every other check, so a refused point never
  // enters it.
  switch (order.next(point.energyMeV)) {
    case energy_table::EnergyOrder::Step::InOrder: break;
    case energy_table::EnergyOrder::Step::Descends: return ReadError::EnergyDescends;
    case energy_table::EnergyOrder::Step::ThirdEqual: return ReadError::ThirdEqualEnergy;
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
  // A missing header names no line, since no single line is at fault.
  if (header.error == ReadError::MissingHeader) header.badLine = 0;
  return header;
}

namespace {

// The full read, from the reader at the file's start.
FullReadResult readMaterial(text::SequentialReader& reader) {
  FullReadResult result;
  DisplayedMaterial& m = result.material;
  m.MinTotal = kMinTotalStart;
  m.MaxTotal = kMaxTotalStart;
  // Each failure returns a copy of the result with the error, point and line set. The arrays keep
  // whatever the points up to and including the bad one filled in.
  const auto fail = [&result](ReadError error, int point, int line) {
    result.error = error;
    result.badPoint = point;
    result.badLine = line;
    return result;
  };

  HeaderReadResult header;
  result.error = readHeader(reader, header);
  result.badLine = result.error == ReadError::MissingHeader ? 0 : header.badLine;
  if (result.error != ReadError::None) return result;
  m.MaterialName = header.name;
  m.PointCount = header.pointCount;
  m.DensityGcm3 = header.densityGcm3;
  result.densityGcm3 = header.densityGcm3;

  const int n = header.pointCount;
  energy_table::EnergyOrder order;
  for (int i = 1; i <= n; ++i) {
    std::string line;
    // Taken before the read, so it names the line where the point should stand.
    const int lineNumber = reader.lineNumber();
    if (!reader.readLine(line, kPointLineWidth)) {
      // A failed read is told apart from a file that simply ends: ReadFailed names only the line,
      // while ShortFile names the missing point.
      if (reader.failed()) return fail(ReadError::ReadFailed, 0, lineNumber);
      return fail(ReadError::ShortFile, i, lineNumber);
    }
    // This is checked before the fields are parsed, so a count larger than the number of point
    // lines is reported as such, not as a damaged field.
    if (text::isLoneNumberLine(line)) return fail(ReadError::LoneNumber, i, lineNumber);
    const PointFields f = readPointLine(line);
    // The point is stored and counted in the extremes before it is checked, so a refused material
    // also holds the bad point.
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
    if (fault != ReadError::None) return fail(fault, i, lineNumber);
    // Each partial can be finite while their sum overflows to infinity. This test comes after
    // checkPoint, so a damaged field is reported first.
    if (!std::isfinite(m.TotalAttenuation[i])) return fail(ReadError::TooLarge, i, lineNumber);
  }

  // This pass runs only once every point has passed. The first three partials are then above 0, so
  // each total is too, and no division is by 0.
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

}  // namespace

FullReadResult readCrossSectionFile(const std::string& path) {
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    FullReadResult result;
    result.error = ReadError::CannotOpen;
    return result;
  }
  return readMaterial(*reader);
}

FullReadResult readCrossSectionText(std::string contents) {
  // The same parse over text in memory, so a builder's output can be checked before it reaches
  // disk.
  text::SequentialReader reader(std::move(contents));
  return readMaterial(reader);
}

std::string readErrorText(ReadError error, const std::string& path, int badPoint, int badLine) {
  text::FileRefusal file(path);
  const auto has = [&](const char* what) { return file.at("point", badPoint, badLine).has(what); };
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file.says("cannot be read");
    // ReadFailed names only the line; its badPoint is 0.
    case ReadError::ReadFailed: return file.onLine(badLine).says(text::FileRefusal::kReadFailed);
    case ReadError::MissingHeader:
      return file.says("does not hold the name, density and point-count lines");
    case ReadError::BadPointCount:
      // A bad count names its line but no point.
      return file.withLine(badLine).says("does not give a point count from 1 to " + std::to_string(kMaxPoints));
    case ReadError::BadDensity: return has("a density that is not a positive number");
    case ReadError::LineTooLong: return has(text::FileRefusal::kLineTooLong);
    case ReadError::ShortFile: return file.says("ends before its point line " + std::to_string(badPoint));
    case ReadError::BadEnergy: return has("no positive energy");
    case ReadError::NoNumber: return has(text::dataFieldDamageName(text::DataFieldKind::NoNumber));
    case ReadError::TooLarge: return has(text::dataFieldDamageName(text::DataFieldKind::TooLarge));
    case ReadError::TrailingText: return has(text::dataFieldDamageName(text::DataFieldKind::TrailingText));
    case ReadError::NoPoint: return has(text::dataFieldDamageName(text::DataFieldKind::NoPoint));
    case ReadError::FieldMissing: return has(text::FileRefusal::kFieldMissing);
    case ReadError::NegativeValue: return has("a negative cross section");
    case ReadError::ZeroValue:
      return has("a coherent, incoherent or photo-electric cross section of 0");
    case ReadError::EnergyDescends: return has(energy_table::EnergyOrder::stepName(energy_table::EnergyOrder::Step::Descends));
    case ReadError::ThirdEqualEnergy: return has(energy_table::EnergyOrder::stepName(energy_table::EnergyOrder::Step::ThirdEqual));
    case ReadError::NoAtomicWeight: return has("no positive atomic weight");
    case ReadError::LoneNumber: return has(text::FileRefusal::kLoneNumber);
  }
  // Reached only for a value outside the listed enumerators; like None, it gives an empty message.
  return std::string();
}

std::string readErrorText(const FullReadResult& read, const std::string& path) {
  // Only LoneNumber needs the material's point count, which the other overload cannot receive.
  if (read.error != ReadError::LoneNumber) return readErrorText(read.error, path, read.badPoint, read.badLine);
  return text::FileRefusal(path)
      .atPointOf(read.badPoint, read.material.PointCount, read.badLine)
      .has(text::FileRefusal::kLoneNumber);
}

}  // namespace quilbo::xsec
