#pragma once
#include <string>
#include <string_view>

#include "xsec/DisplayedMaterial.h"

namespace quilbo::xsec {

// Why a cross-section data file was refused.
enum class ReadError {
  None,
  CannotOpen,      // missing or unreadable
  MissingHeader,   // fewer than the name, density and point-count lines
  BadPointCount,   // N not a whole number from 1 to kMaxPoints
  ShortFile,       // fewer point lines than N
  BadEnergy,       // a point without a positive energy
  ZeroTotal,       // a point whose total is not positive
};

// The six fields of one point line: energy (MeV) and the five partial cross sections
// (cm2/g) from the 9-character fields at columns 1, 11, 21, 31, 41 and 51, read
// leniently; a missing field reads as 0 and text after column 59 is ignored.
struct PointFields {
  double energyMeV = 0;
  double coherent = 0;
  double incoherent = 0;
  double photoElectric = 0;
  double pairNuclear = 0;
  double pairElectron = 0;
};
PointFields readPointLine(std::string_view line);

// The first three lines: the name (whole line), the density and the point count.
struct HeaderReadResult {
  ReadError error = ReadError::None;
  std::string name;
  double densityGcm3 = 0;
  int pointCount = 0;
};
HeaderReadResult readCrossSectionHeader(const std::string& path);

// The whole file read into a fresh material: the totals summed coherent, incoherent,
// photo-electric, pair nuclear, pair electron in this order; the extremes from
// kMinTotalStart / kMaxTotalStart by strict tests, the maximum first; the fractions.
// Lines after the N point lines (an element file's atomic weight) are not read. On an
// error the material is incomplete and must not be used; `badPoint` names the point
// line at fault for ShortFile, BadEnergy and ZeroTotal.
struct FullReadResult {
  ReadError error = ReadError::None;
  int badPoint = 0;
  double densityGcm3 = 0;
  DisplayedMaterial material;
};
FullReadResult readCrossSectionFile(const std::string& path);

// The message for a refused file, naming its path.
std::string readErrorText(ReadError error, const std::string& path, int badPoint = 0);

}  // namespace quilbo::xsec
