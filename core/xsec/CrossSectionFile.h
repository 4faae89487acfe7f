#pragma once
#include <string>
#include <string_view>

#include "xsec/DisplayedMaterial.h"
#include "xsec/EnergyOrder.h"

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
  NoNumber,        // a field with characters but no number ("xx.xxE-01")
  TooLarge,        // a number beyond the range of a double ("9.99E+999"), or such a total
  NegativeValue,   // a negative partial cross section
  EnergyDescends,  // an energy below the one before it
  ThirdEqualEnergy,  // a third line at one energy (an edge is two)
  NoAtomicWeight,  // an element file's atomic-weight line without a positive number
};

// The six fields of one point line: energy (MeV) and the five partial cross sections
// (cm2/g) from the 9-character fields at columns 1, 11, 21, 31, 41 and 51, read
// leniently; a missing or blank field reads as 0 and text after column 59 is ignored.
// `damage` tells of the first field, in column order, that holds characters without a
// number or a number that overflows (NoNumber or TooLarge); None when there is none.
struct PointFields {
  double energyMeV = 0;
  double coherent = 0;
  double incoherent = 0;
  double photoElectric = 0;
  double pairNuclear = 0;
  double pairElectron = 0;
  ReadError damage = ReadError::None;
};
PointFields readPointLine(std::string_view line);

// The total of a point: coherent, incoherent, photo-electric, pair nuclear, pair electron,
// summed in doubles in this order.
double pointTotal(const PointFields& point);

// The first three lines: the name (whole line), the density and the point count.
struct HeaderReadResult {
  ReadError error = ReadError::None;
  int badLine = 0;  // the line at fault, when one is
  std::string name;
  double densityGcm3 = 0;
  int pointCount = 0;
};
HeaderReadResult readCrossSectionHeader(const std::string& path);

// The whole file read into a fresh material: the totals summed coherent, incoherent,
// photo-electric, pair nuclear, pair electron in this order; the extremes from
// kMinTotalStart / kMaxTotalStart by strict tests, the maximum first; the fractions.
// Lines after the N point lines (an element file's atomic weight) are not read.
// Refused, besides a missing or short file and a bad count: a field that holds no
// number or an overflowing one (blank fields read as 0), a point without a positive
// energy, a negative partial cross section, an energy below the one before it, a third
// line at one energy, and a total that is not a positive finite number. On an error the
// material is incomplete and must not be used; `badPoint` names the point and `badLine`
// the line at fault.
struct FullReadResult {
  ReadError error = ReadError::None;
  int badPoint = 0;
  int badLine = 0;
  double densityGcm3 = 0;
  DisplayedMaterial material;
};
FullReadResult readCrossSectionFile(const std::string& path);

// Checks one point as every reader of these files does: NoNumber or TooLarge for a
// damaged field, BadEnergy, NegativeValue, then the energy's order (EnergyDescends,
// ThirdEqualEnergy) by `order`; None when the point is sound.
ReadError checkPoint(const PointFields& point, EnergyOrder& order);

// The message for a refused file, naming its path and, when they are above 0, the point
// and the line at fault.
std::string readErrorText(ReadError error, const std::string& path, int badPoint = 0,
                          int badLine = 0);

}  // namespace quilbo::xsec
