#pragma once
#include <string>
#include <string_view>

#include "xsec/DisplayedMaterial.h"
#include "energy_table/EnergyOrder.h"

namespace quilbo::xsec {

// Why a cross-section data file was refused.
enum class ReadError {
  None,
  CannotOpen,      // missing or unreadable
  ReadFailed,      // a read of the file failed part-way (an I/O error)
  MissingHeader,   // fewer than the name, density and point-count lines
  BadPointCount,   // N not a whole number from 1 to kMaxPoints
  BadDensity,      // a density that is not a positive number
  LineTooLong,     // a density or count line longer than text::kNumberLineWidth
  ShortFile,       // fewer point lines than N
  BadEnergy,       // a point without a positive energy
  NoNumber,        // a field with characters but no number ("xx.xxE-01")
  TooLarge,        // a number beyond the range of a double ("9.99E+999"), or such a total
  TrailingText,    // a field with characters after its number ("5.006E-"), or a separating
                   // column that is not blank
  NoPoint,         // a number without a decimal point ("5995E-02")
  FieldMissing,    // a point line without its energy, coherent, incoherent or photo-electric
                   // field (cut short, or the field left blank)
  NegativeValue,   // a negative partial cross section
  ZeroValue,       // a coherent, incoherent or photo-electric cross section of 0 (or one
                   // too small for a double, which reads as 0)
  EnergyDescends,  // an energy below the one before it
  ThirdEqualEnergy,  // a third line at one energy (an edge is two)
  NoAtomicWeight,  // an element file's atomic-weight line without a positive number
  LoneNumber,      // one number alone where a point line should stand: the line after the
                   // points (an element's atomic weight), reached because the count is
                   // larger than the point lines the file holds
};

// The six fields of one point line: energy (MeV) and the five partial cross sections
// (cm2/g) from the 9-character fields at columns 1, 11, 21, 31, 41 and 51, each read
// strictly, with a decimal point (text::readDataField); text after column 59 is ignored. The two pair-production
// fields may be left out or blank (below their thresholds they are 0) and then read as 0;
// so does a damaged or missing field, whose damage is told. `damage` tells of the first
// fault in column order: NoNumber, TooLarge, TrailingText or NoPoint (a number without a
// decimal point) for a field, TrailingText for a separating column (10, 20, 30, 40, 50)
// that is not blank, FieldMissing for one of the first four fields missing or blank; None
// when there is none.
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

// The most of a point line that is read: the six fields.
constexpr std::size_t kPointLineWidth = 59;

// The first three lines: the name (line 1, its first text::kNameLineBytes bytes at most,
// never cutting a UTF-8 character), the density (line 2, one number alone, positive) and
// the point count (line 3, one whole number alone from 1 to kMaxPoints). Refused: a
// missing line (MissingHeader), a damaged density field (NoNumber, TooLarge,
// TrailingText), a density not above 0 (BadDensity), a bad count (BadPointCount), a name
// line longer than text::kNameLineLimit or a density or count line longer than
// text::kNumberLineWidth (LineTooLong), a failed read (ReadFailed); `badLine` names the
// line.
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
// Lines after the N point lines (an element file's atomic weight) are not read, and of
// each point line only its first kPointLineWidth characters (`DataLines` holds those).
// Refused, besides a missing or short file and a header readCrossSectionHeader refuses:
// a point line that holds one number alone (LoneNumber), a point whose line
// readPointLine finds damaged, a point without a positive energy, a
// negative partial cross section, a coherent, incoherent or photo-electric cross section
// of 0, an energy below the one before it, a third line at one
// energy, a total beyond the range of a double, and a read of the file that
// fails. On an error the material is incomplete and must not be used; `badPoint` names
// the point and `badLine` the line at fault.
struct FullReadResult {
  ReadError error = ReadError::None;
  int badPoint = 0;
  int badLine = 0;
  double densityGcm3 = 0;
  DisplayedMaterial material;
};
FullReadResult readCrossSectionFile(const std::string& path);

// The same read of a file's whole text held in memory: what a builder is about to write,
// read back before it is written.
FullReadResult readCrossSectionText(std::string contents);

// Checks one point as every reader of these files does: its `damage` first, BadEnergy,
// NegativeValue, ZeroValue (only the two pair-production fields may be 0), then the
// energy's order (EnergyDescends, ThirdEqualEnergy) by `order`; None when the point is
// sound.
ReadError checkPoint(const PointFields& point, energy_table::EnergyOrder& order);

// The message for a refused file, naming its path and, when they are above 0, the point
// and the line at fault (the wording is text::FileRefusal's).
std::string readErrorText(ReadError error, const std::string& path, int badPoint = 0,
                          int badLine = 0);

// The same for a refused full read, which also tells the point count when a lone number
// stands where a point line should.
std::string readErrorText(const FullReadResult& read, const std::string& path);

}  // namespace quilbo::xsec
