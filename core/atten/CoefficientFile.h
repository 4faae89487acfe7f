#pragma once
#include <string>
#include <string_view>

#include "atten/DisplayedMaterial.h"
#include "xsec/EnergyOrder.h"

namespace quilbo::atten {

// Why a coefficient data file was refused.
enum class ReadError {
  None,
  CannotOpen,           // missing or unreadable
  MissingHeader,        // fewer than the name, point-count and density lines
  BadPointCount,        // N not a whole number from 1 to kMaxPoints
  ShortFile,            // fewer point lines than N
  BadEnergy,            // a point without a positive energy
  BadCoefficient,       // a point with a coefficient that is not a positive number
  MissingComposition,   // a mixture file that ends before its element count
  BadCompositionCount,  // M not a whole number from 1 to kMaxConstituents
  ShortComposition,     // fewer constituent lines than M
  BadAtomicNumber,      // an atomic number that is not a whole number from 1 to 92
  NoNumber,             // a field with characters but no number (density, fraction)
  TooLarge,             // a number beyond the range of a double ("9.99E+999")
  EnergyDescends,       // an energy below the one before it
  ThirdEqualEnergy,     // a third line at one energy (an edge is two)
};

// The four fields of one point line, read by position: the energy from the first 11
// characters, the mass attenuation and energy-transfer coefficients from the 9
// characters at columns 13 and 23, the energy-absorption coefficient from the last 9
// characters of the line; each read leniently. `dataLine` joins the four field texts
// (not the numbers) with two blanks between them. `tooLarge` tells of a field holding a
// number beyond the range of a double.
struct CoefficientPoint {
  double energyMeV = 0;
  double attenuation = 0;  // cm2/g
  double transfer = 0;     // cm2/g
  double absorption = 0;   // cm2/g
  bool tooLarge = false;
  std::string dataLine;
};
CoefficientPoint readPointLine(std::string_view line);

// Checks one point as every reader of these files does: BadEnergy for an energy that is
// not a positive number, BadCoefficient for a coefficient that is not (a field without a
// number reads 0), TooLarge, then the energy's order (EnergyDescends, ThirdEqualEnergy)
// by `order`; None when the point is sound.
ReadError checkPoint(const CoefficientPoint& point, xsec::EnergyOrder& order);

// True when the last four characters of the path are exactly "muc2", "mucm" or "muc3"
// (a mixture file, whose composition trailer is read; capitals do not match).
bool isMixturePath(std::string_view path);

// Header read, for the list clicks: the name (line 1, whole), the point count (read,
// not used) and the density.
struct HeaderReadResult {
  ReadError error = ReadError::None;
  int badLine = 0;  // the line at fault, when one is
  std::string name;
  double densityGcm3 = 0;
};
HeaderReadResult readCoefficientHeader(const std::string& path);

enum class ReadMode {
  // "OK": DataLines rewritten from the four fields; the trailer of a mixture path read.
  Full,
  // The CSV dialog's re-read: DataLines as read; no trailer.
  PointsAsRead,
};

// The file read into a fresh material (name, count, density, points 1 to N, and for a
// mixture path in Full mode the composition). Refused, besides a missing or short file
// and bad counts: a density or fraction field without a number, a number that
// overflows, a point that checkPoint refuses, an atomic number outside 1 to 92. On an
// error the material is incomplete and must not be used; `badIndex` names the point
// (ShortFile and the point checks) or the constituent (ShortComposition,
// BadAtomicNumber) and `badLine` the line at fault.
struct FullReadResult {
  ReadError error = ReadError::None;
  int badIndex = 0;
  int badLine = 0;
  bool compositionRead = false;
  DisplayedMaterial material;
};
FullReadResult readCoefficientFile(const std::string& path, ReadMode mode = ReadMode::Full);

// Puts a successful read into the displayed material: the name, the count, the density
// and points 1 to N (entries above N keep what they held); the composition when it was
// read (otherwise it keeps its earlier contents). Neither the extremes nor the caption
// are touched.
void applyRead(const FullReadResult& read, DisplayedMaterial& shown);

// The message for a refused file, naming its path and, when they are above 0, the point
// or constituent (`badIndex`) and the line at fault.
std::string readErrorText(ReadError error, const std::string& path, int badIndex = 0,
                          int badLine = 0);

}  // namespace quilbo::atten
