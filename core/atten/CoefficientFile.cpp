/*
 * Reads coefficient data files into a DisplayedMaterial and turns any refusal into a message.
 * readCoefficientFile and readCoefficientText both hand a SequentialReader to readMaterial.
 * readMaterial reads the header through readHeader, then each point line through readPointLine and
 * checkPoint, with one EnergyOrder shared across the points, and, for a mixture path only, the
 * constituent lines and their fraction sum. Reading stops at the first refusal, which is recorded
 * as an error with the point or element index and the file line. applyRead copies a result into
 * the shown material, and the readErrorText overloads turn the error, index and line into the
 * message.
 */
#include "atten/CoefficientFile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/DataField.h"
#include "text/DataFileLines.h"
#include "text/FileRefusal.h"
#include "text/NumberMask.h"
#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {
namespace {

// This is the highest atomic number a constituent may give; the refusal text names the same 92.
constexpr int kHighestAtomicNumber = 92;

bool isWholeIn(double value, double low, double high) {
  return value >= low && value <= high && value == std::floor(value);
}

ReadError damageOf(text::DataFieldKind kind) { return text::fieldDamageError<ReadError>(kind); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A line no longer than count comes back whole.
std::string_view lastCharacters(std::string_view line, std::size_t count) {
  return line.size() <= count ? line : line.substr(line.size() - count);
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

using text::readDataLine;
using text::readNumberLine;

// Reads the name, count and density lines; the reader is left at the first point line.
ReadError readHeader(text::SequentialReader& reader, std::string& name, int& pointCount,
                     double& density, int& badLine) {
  // badLine always holds the line about to be read, so whichever header read fails leaves its own
  // line behind.
  badLine = reader.lineNumber();
  ReadError error = text::readNameLine(reader, name, ReadError::MissingHeader);
  if (error != ReadError::None) return error;
  const int countLine = reader.lineNumber();
  badLine = countLine;
  text::DataField count;
  error = readNumberLine(reader, count, ReadError::MissingHeader);
  if (error != ReadError::None) return error;
  // The count is judged here but refused only after the density line, so a bad density is reported
  // first: a count of "0" with a density of "-1" gives BadDensity.
  const bool countSound = count.isNumber() && isWholeIn(count.value, 1, kMaxPoints);

  badLine = reader.lineNumber();
  text::DataField densityField;
  error = readNumberLine(reader, densityField, ReadError::MissingHeader);
  if (error != ReadError::None) return error;
  // The density is stored before the checks, so even a refused density reaches the caller.
  density = densityField.value;
  if (densityField.damaged()) return damageOf(densityField.kind);
  // The negated comparison refuses NaN as well as zero and negatives.
  if (!(densityField.value > 0)) return ReadError::BadDensity;
  if (!countSound) {
    badLine = countLine;
    return ReadError::BadPointCount;
  }
  pointCount = static_cast<int>(count.value);
  // Zero means there is no line to name on success.
  badLine = 0;
  return ReadError::None;
}

// One constituent line, "08 0.888100": the atomic number ends at a blank, a comma or a
// sign (the fraction's mask puts its sign in the blank column before it), an optional
// comma follows it, and the rest of the line is the fraction field.
struct Constituent {
  text::DataField z;
  text::DataField fraction;
};
// For "08 0.888100", the number runs to the blank at index 2, so z reads "08" and the fraction
// reads " 0.888100". "08,0.5" splits the same way, with the comma dropped.
Constituent readConstituent(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  std::size_t end = i;
  // A sign at the start belongs to the atomic number, so "-8" reads as one field, and the range
  // check in readMaterial refuses it.
  if (end < line.size() && (line[end] == '+' || line[end] == '-')) ++end;
  while (end < line.size() && !isBlank(line[end]) && line[end] != ',' && line[end] != '+' &&
         line[end] != '-') {
    ++end;
  }
  Constituent c;
  c.z = text::readDataField(line.substr(i, end - i));
  if (end < line.size() && line[end] == ',') ++end;
  c.fraction = text::readDataField(line.substr(end));
  return c;
}

}  // namespace

CoefficientPoint readPointLine(std::string_view line) {
  // Trailing blanks are removed first, so the width test and the last nine characters are measured
  // from the last written character.
  line = withoutTrailingBlanks(line);
  // The last field ends at column 41 or after: a shorter line was cut inside it or before.
  constexpr std::size_t kWrittenWidth = 41;
  // The energy takes columns 1 to 11, then come three 9-column coefficients at columns 13, 23 and
  // 33, with single blank columns 12, 22 and 32 between them.
  const bool whole = line.size() >= kWrittenWidth;
  const std::string_view energy = text::fixedField(line, 1, 11);
  const std::string_view attenuation = text::fixedField(line, 13, 9);
  const std::string_view transfer = text::fixedField(line, 23, 9);
  // On a whole line, the absorption field is the last nine characters, so a line wider than 41
  // still finds it at its end.
  const std::string_view absorption = whole ? lastCharacters(line, 9) : text::fixedField(line, 33, 9);
  CoefficientPoint p;
  // Only the first damage sticks, so the order in which the fields are read decides which refusal
  // a line gets.
  const auto note = [&p](ReadError damage) {
    if (p.damage == ReadError::None) p.damage = damage;
  };
  // The blank columns from `column` up to the next field.
  const auto blankColumns = [&line, &note](std::size_t column, std::size_t count) {
    const std::string_view between = text::fixedField(line, column, count);
    if (!std::all_of(between.begin(), between.end(), isBlank)) note(ReadError::TrailingText);
  };
  const auto read = [&note](std::string_view text) {
    const text::DataField f = text::readDataField(text, text::DecimalPoint::Required);
    // A blank field notes FieldMissing first, so the damage noted right after it is ignored.
    if (f.kind == text::DataFieldKind::Blank) note(ReadError::FieldMissing);
    // A field without a number reads as 0, refused as no positive energy or coefficient.
    if (f.kind != text::DataFieldKind::NoNumber) note(damageOf(f.kind));
    return f.value;
  };
  p.energyMeV = read(energy);
  blankColumns(12, 1);
  p.attenuation = read(attenuation);
  blankColumns(22, 1);
  p.transfer = read(transfer);
  // On a whole line, every column from 32 up to the absorption field must be blank. A 43-character
  // line checks columns 32 to 34 (43 − 9 − 31 = 3) and reads absorption from columns 35 to 43; a
  // 41-character line checks column 32 only.
  blankColumns(32, whole ? line.size() - 9 - 31 : 1);
  p.absorption = read(absorption);
  // This is noted after the four reads, so a damaged field earlier on a short line is reported
  // instead.
  if (!whole) note(ReadError::FieldMissing);
  // The four fields are joined as written with two blanks between them: 11 + 9 + 9 + 9 characters
  // plus three 2-blank gaps make the 44 reserved.
  p.dataLine.reserve(44);
  p.dataLine.append(energy).append("  ").append(attenuation).append("  ");
  p.dataLine.append(transfer).append("  ").append(absorption);
  return p;
}

// Returns the first fault in a fixed order: field damage, a non-positive energy, a non-positive
// coefficient, transfer above attenuation, absorption above transfer (equal values pass), and last
// the energy order.
ReadError checkPoint(const CoefficientPoint& point, energy_table::EnergyOrder& order) {
  if (point.damage != ReadError::None) return point.damage;
  if (!(point.energyMeV > 0)) return ReadError::BadEnergy;
  if (!(point.attenuation > 0) || !(point.transfer > 0) || !(point.absorption > 0)) {
    return ReadError::BadCoefficient;
  }
  if (point.transfer > point.attenuation) return ReadError::TransferAboveAttenuation;
  if (point.absorption > point.transfer) return ReadError::AbsorptionAboveTransfer;
  // order.next is reached only by a point that passed every other check, so it sees the energies
  // in file order up to the first refusal.
  switch (order.next(point.energyMeV)) {
    case energy_table::EnergyOrder::Step::InOrder: break;
    case energy_table::EnergyOrder::Step::Descends: return ReadError::EnergyDescends;
    case energy_table::EnergyOrder::Step::ThirdEqual: return ReadError::ThirdEqualEnergy;
  }
  return ReadError::None;
}

bool isMixturePath(std::string_view path) {
  // A path shorter than four characters is never a mixture, and the comparison is case-sensitive.
  if (path.size() < 4) return false;
  const std::string_view tail = path.substr(path.size() - 4);
  // The last four characters of each mixture extension, compared exactly.
  return std::any_of(workfolder::kMixtureExtensions.begin(), workfolder::kMixtureExtensions.end(),
                     [tail](std::string_view extension) { return tail == extension.substr(extension.size() - 4); });
}

// Reads only the three header lines; the point count is read and checked but not returned.
HeaderReadResult readCoefficientHeader(const std::string& path) {
  HeaderReadResult header;
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    header.error = ReadError::CannotOpen;
    return header;
  }
  int count = 0;
  header.error = readHeader(*reader, header.name, count, header.densityGcm3, header.badLine);
  // A refusal for a missing header names no line.
  if (header.error == ReadError::MissingHeader) header.badLine = 0;
  return header;
}

namespace {

// The full read, from the reader at the file's start; `path` decides whether the mixture
// trailer is read.
FullReadResult readMaterial(text::SequentialReader& reader, const std::string& path) {
  FullReadResult result;
  DisplayedMaterial& m = result.material;
  // Returns a copy of result with the fault filled in, keeping whatever the material already
  // holds; a line of 0 means no line is named.
  const auto fail = [&result](ReadError error, int index, int line = 0) {
    result.error = error;
    result.badIndex = index;
    result.badLine = line;
    return result;
  };

  int headerLine = 0;
  const ReadError header = readHeader(reader, m.MaterialName, m.PointCount, m.Density, headerLine);
  if (header != ReadError::None) {
    // Other header refusals carry the line that readHeader left in headerLine.
    return fail(header, 0, header == ReadError::MissingHeader ? 0 : headerLine);
  }
  const int n = m.PointCount;

  energy_table::EnergyOrder order;
  for (int i = 1; i <= n; ++i) {
    std::string line;
    const int lineNumber = reader.lineNumber();
    // A failed read names no point, only its line, while other read refusals, such as a short
    // file, name point i.
    const ReadError read = readDataLine(reader, line, kPointLineWidth, ReadError::ShortFile);
    if (read == ReadError::ReadFailed) return fail(read, 0, lineNumber);
    if (read != ReadError::None) return fail(read, i, lineNumber);
    // A line holding one lone number is refused before its fields are parsed, and the
    // FullReadResult overload of readErrorText reports it against the point count.
    if (text::isLoneNumberLine(line)) return fail(ReadError::LoneNumber, i, lineNumber);
    CoefficientPoint p = readPointLine(line);
    const ReadError fault = checkPoint(p, order);
    // The values are stored before the fault is returned, so the refused point's fields stay in
    // the result.
    m.Energy[i] = p.energyMeV;
    m.MassAttenuation[i] = p.attenuation;
    m.MassEnergyTransfer[i] = p.transfer;
    m.MassEnergyAbsorption[i] = p.absorption;
    m.DataLines[i] = std::move(p.dataLine);
    if (fault != ReadError::None) return fail(fault, i, lineNumber);
  }

  // Without a mixture extension, reading ends after the n points and any later lines are not
  // looked at.
  if (!isMixturePath(path)) return result;

  const int countLine = reader.lineNumber();
  text::DataField constituents;
  const ReadError countRead = readNumberLine(reader, constituents, ReadError::MissingComposition);
  // Ending before the count names no line, while any other refusal of that line names it.
  if (countRead == ReadError::MissingComposition) return fail(countRead, 0);
  if (countRead != ReadError::None) return fail(countRead, 0, countLine);
  if (!constituents.isNumber() || !isWholeIn(constituents.value, 1, kMaxConstituents)) {
    return fail(ReadError::BadCompositionCount, 0, countLine);
  }
  m.CompositionCount = static_cast<int>(constituents.value);
  int lastLine = countLine;
  for (int k = 1; k <= m.CompositionCount; ++k) {
    const int lineNumber = reader.lineNumber();
    lastLine = lineNumber;
    std::string line;
    const ReadError read = readDataLine(reader, line, text::kNumberLineWidth, ReadError::ShortComposition);
    // Only an early end names element k; other read refusals carry index 0 and the line.
    if (read == ReadError::ShortComposition) return fail(read, k, lineNumber);
    if (read != ReadError::None) return fail(read, 0, lineNumber);
    const Constituent c = readConstituent(line);
    if (c.z.kind == text::DataFieldKind::Blank) return fail(ReadError::FieldMissing, 0, lineNumber);
    // A signed or fractional atomic number, or one outside 1 to 92, is refused here.
    if (!c.z.isNumber() || !isWholeIn(c.z.value, 1, kHighestAtomicNumber)) {
      return fail(ReadError::BadAtomicNumber, k, lineNumber);
    }
    if (c.fraction.kind == text::DataFieldKind::Blank) return fail(ReadError::FieldMissing, 0, lineNumber);
    if (c.fraction.damaged()) return fail(damageOf(c.fraction.kind), 0, lineNumber);
    // Both 0 and 1 are allowed, and NaN is refused.
    if (!(c.fraction.value >= 0 && c.fraction.value <= 1)) return fail(ReadError::BadFraction, k, lineNumber);
    m.CompositionZ[k] = static_cast<int>(c.z.value);
    m.CompositionWeight[k] = c.fraction.value;
  }
  // Each fraction is its constituent's share rounded to six decimals, so the sum lies
  // within the rounding of each of them from 1 (and a little float error on top).
  double sum = 0;
  for (int k = 1; k <= m.CompositionCount; ++k) sum += m.CompositionWeight[k];
  constexpr double kSumAllowance = 1e-12;
  // The allowance grows with the count: three constituents may miss 1 by up to 3 ×
  // kFractionRounding + 1e-12.
  if (!(std::fabs(sum - 1) <= m.CompositionCount * kFractionRounding + kSumAllowance)) {
    result.fractionSum = sum;
    return fail(ReadError::FractionSum, m.CompositionCount, lastLine);
  }
  // This is set only once the whole trailer has passed, and applyRead copies the composition on
  // this flag alone.
  result.compositionRead = true;
  return result;
}

}  // namespace

FullReadResult readCoefficientFile(const std::string& path, std::string* textRead) {
  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    FullReadResult result;
    result.error = ReadError::CannotOpen;
    return result;
  }
  // The taken text is kept from the start, so textRead receives what was read even when the file
  // is refused.
  if (textRead) reader->keepTaken();
  FullReadResult result = readMaterial(*reader, path);
  if (textRead) *textRead = reader->taken();
  return result;
}

// path is used only to decide whether the mixture trailer is read.
FullReadResult readCoefficientText(std::string contents, const std::string& path) {
  text::SequentialReader reader(std::move(contents));
  return readMaterial(reader, path);
}

void applyRead(const FullReadResult& read, DisplayedMaterial& shown) {
  const DisplayedMaterial& loaded = read.material;
  // applyRead does not look at read.error; it copies PointCount entries, clamped to 0 through
  // kMaxPoints, whatever state the result is in.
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
  // Without a fully read trailer, the shown composition is left as it was.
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
  text::FileRefusal file(path);
  const std::string index = std::to_string(badIndex);
  // Both helpers name the refused item by badIndex and badLine, one as a point and the other as an
  // element.
  const auto has = [&](const char* what) { return file.at("point", badIndex, badLine).has(what); };
  const auto element = [&](const char* what) { return file.at("element", badIndex, badLine).has(what); };
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file.says("cannot be read");
    case ReadError::ReadFailed: return file.onLine(badLine).says(text::FileRefusal::kReadFailed);
    case ReadError::MissingHeader:
      return file.says("does not hold the name, point-count and density lines");
    case ReadError::BadPointCount:
      return file.withLine(badLine).says("does not give a point count from 1 to " + std::to_string(kMaxPoints));
    case ReadError::BadDensity: return has("a density that is not a positive number");
    case ReadError::LineTooLong: return has(text::FileRefusal::kLineTooLong);
    case ReadError::ShortFile: return file.says("ends before its point line " + index);
    case ReadError::BadEnergy: return has("no positive energy");
    case ReadError::BadCoefficient: return has("a coefficient that is not a positive number");
    case ReadError::TransferAboveAttenuation:
      return has("a mass energy-transfer coefficient above its mass attenuation coefficient");
    case ReadError::AbsorptionAboveTransfer:
      return has("a mass energy-absorption coefficient above its mass energy-transfer coefficient");
    case ReadError::LoneNumber: return has(text::FileRefusal::kLoneNumber);
    case ReadError::MissingComposition: return file.says("ends before its number of elements");
    case ReadError::BadCompositionCount:
      return file.withLine(badLine).says("does not give a number of elements from 1 to " +
                                         std::to_string(kMaxConstituents));
    case ReadError::ShortComposition: return file.says("ends before its element " + index);
    case ReadError::BadAtomicNumber: return element("no atomic number from 1 to 92");
    case ReadError::BadFraction: return element("a fraction by weight below 0 or above 1");
    case ReadError::FractionSum:
      // This overload has no sum to show; the FullReadResult overload includes it.
      return file.withLines(badLine - badIndex + 1, badLine).has("fractions by weight that do not add up to 1");
    case ReadError::NoNumber: return has(text::dataFieldDamageName(text::DataFieldKind::NoNumber));
    case ReadError::TooLarge: return has(text::dataFieldDamageName(text::DataFieldKind::TooLarge));
    case ReadError::TrailingText: return has(text::dataFieldDamageName(text::DataFieldKind::TrailingText));
    case ReadError::NoPoint: return has(text::dataFieldDamageName(text::DataFieldKind::NoPoint));
    case ReadError::FieldMissing: return has(text::FileRefusal::kFieldMissing);
    case ReadError::EnergyDescends:
      return has(energy_table::EnergyOrder::stepName(energy_table::EnergyOrder::Step::Descends));
    case ReadError::ThirdEqualEnergy:
      return has(energy_table::EnergyOrder::stepName(energy_table::EnergyOrder::Step::ThirdEqual));
  }
  // This is reached only by a value outside the listed cases.
  return std::string();
}

std::string readErrorText(const FullReadResult& read, const std::string& path) {
  // A lone number line is named against the point count, which only the full result carries.
  if (read.error == ReadError::LoneNumber) {
    return text::FileRefusal(path)
        .atPointOf(read.badIndex, read.material.PointCount, read.badLine)
        .has(text::FileRefusal::kLoneNumber);
  }
  // Every error other than the fraction sum goes through the overload above.
  if (read.error != ReadError::FractionSum) return readErrorText(read.error, path, read.badIndex, read.badLine);
  return text::FileRefusal(path)
      .withLines(read.badLine - read.badIndex + 1, read.badLine)
      .has("fractions by weight that add up to " + text::formatNumber(read.fractionSum, "0.000000") + ", not 1");
}

}  // namespace quilbo::atten
