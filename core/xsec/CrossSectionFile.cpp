#include "xsec/CrossSectionFile.h"

#include <cmath>
#include <optional>

#include "text/LenientNumber.h"
#include "text/SequentialReader.h"

namespace quilbo::xsec {
namespace {

double field(std::string_view line, std::size_t column) {
  return text::parseLenient(text::fixedField(line, column, 9));
}

// Reads the name, density and count lines; the reader is left at the first point line.
ReadError readHeader(text::SequentialReader& reader, HeaderReadResult& header) {
  double count = 0;
  if (!reader.readLine(header.name) || !reader.readNumber(header.densityGcm3) ||
      !reader.readNumber(count)) {
    return ReadError::MissingHeader;
  }
  if (!(count >= 1 && count <= kMaxPoints) || count != std::floor(count)) {
    return ReadError::BadPointCount;
  }
  header.pointCount = static_cast<int>(count);
  return ReadError::None;
}

}  // namespace

PointFields readPointLine(std::string_view line) {
  PointFields f;
  f.energyMeV = field(line, 1);
  f.coherent = field(line, 11);
  f.incoherent = field(line, 21);
  f.photoElectric = field(line, 31);
  f.pairNuclear = field(line, 41);
  f.pairElectron = field(line, 51);
  return f;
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

  std::optional<text::SequentialReader> reader = text::SequentialReader::open(path);
  if (!reader) {
    result.error = ReadError::CannotOpen;
    return result;
  }
  HeaderReadResult header;
  result.error = readHeader(*reader, header);
  if (result.error != ReadError::None) return result;
  m.MaterialName = header.name;
  m.PointCount = header.pointCount;
  result.densityGcm3 = header.densityGcm3;

  const int n = header.pointCount;
  for (int i = 1; i <= n; ++i) {
    std::string line;
    if (!reader->readLine(line)) {
      result.error = ReadError::ShortFile;
      result.badPoint = i;
      return result;
    }
    const PointFields f = readPointLine(line);
    m.DataLines[i] = line;
    m.Energy[i] = f.energyMeV;
    m.Coherent[i] = f.coherent;
    m.Incoherent[i] = f.incoherent;
    m.PhotoElectric[i] = f.photoElectric;
    m.PairNuclear[i] = f.pairNuclear;
    m.PairElectron[i] = f.pairElectron;
    m.TotalAttenuation[i] =
        (((m.Coherent[i] + m.Incoherent[i]) + m.PhotoElectric[i]) + m.PairNuclear[i]) +
        m.PairElectron[i];
    if (m.TotalAttenuation[i] > m.MaxTotal) m.MaxTotal = m.TotalAttenuation[i];
    if (m.TotalAttenuation[i] < m.MinTotal) m.MinTotal = m.TotalAttenuation[i];
    if (!(m.Energy[i] > 0)) {
      result.error = ReadError::BadEnergy;
      result.badPoint = i;
      return result;
    }
    if (!(m.TotalAttenuation[i] > 0)) {
      result.error = ReadError::ZeroTotal;
      result.badPoint = i;
      return result;
    }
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

std::string readErrorText(ReadError error, const std::string& path, int badPoint) {
  const std::string file = "The file \"" + path + "\"";
  const std::string point = std::to_string(badPoint);
  switch (error) {
    case ReadError::None: return std::string();
    case ReadError::CannotOpen: return file + " cannot be read.";
    case ReadError::MissingHeader:
      return file + " does not hold the name, density and point-count lines.";
    case ReadError::BadPointCount:
      return file + " does not give a point count from 1 to " + std::to_string(kMaxPoints) + ".";
    case ReadError::ShortFile: return file + " ends before its point line " + point + ".";
    case ReadError::BadEnergy: return file + " has no positive energy at point " + point + ".";
    case ReadError::ZeroTotal:
      return file + " has a total cross section of 0 at point " + point + ".";
  }
  return std::string();
}

}  // namespace quilbo::xsec
