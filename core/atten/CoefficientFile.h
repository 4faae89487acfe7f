#pragma once
#include <string>
#include <string_view>

#include "atten/DisplayedMaterial.h"
#include "energy_table/EnergyOrder.h"

namespace quilbo::atten {

// Why a coefficient data file was refused.
enum class ReadError {
  None,
  CannotOpen,           // missing or unreadable
  ReadFailed,           // a read of the file failed part-way (an I/O error)
  MissingHeader,        // fewer than the name, point-count and density lines
  BadPointCount,        // N not a whole number from 1 to kMaxPoints
  BadDensity,           // a density that is not a positive number
  LineTooLong,          // a line longer than its format allows
  ShortFile,            // fewer point lines than N
  BadEnergy,            // a point without a positive energy
  BadCoefficient,       // a point with a coefficient that is not a positive number
  TransferAboveAttenuation,  // a point whose energy-transfer coefficient exceeds its
                             // attenuation coefficient (the part above the whole)
  AbsorptionAboveTransfer,   // a point whose energy-absorption coefficient exceeds its
                             // energy-transfer coefficient
  LoneNumber,           // one number alone where a point line should stand: the line after
                        // the points (a mixture's number of elements), reached because the
                        // count is larger than the point lines the file holds
  MissingComposition,   // a mixture file that ends before its element count
  BadCompositionCount,  // M not a whole number from 1 to kMaxConstituents
  ShortComposition,     // fewer constituent lines than M
  BadAtomicNumber,      // an atomic number that is not a whole number from 1 to 92
  BadFraction,          // a fraction by weight below 0 or above 1
  FractionSum,          // fractions by weight whose sum is further from 1 than their six
                        // decimals allow
  NoNumber,             // a field with characters but no number (density, fraction)
  TooLarge,             // a number beyond the range of a double ("9.99E+999")
  TrailingText,         // a field with characters after its number, or a blank column
                        // (12, 22, 32 onwards) that is not blank
  NoPoint,              // a point line's number without a decimal point ("5995E-02")
  FieldMissing,         // a point line without one of its four fields, or a constituent
                        // line without its fraction
  EnergyDescends,       // an energy below the one before it
  ThirdEqualEnergy,     // a third line at one energy (an edge is two)
};

// The four fields of one point line, read by position: the energy from the first 11
// characters, the mass attenuation and energy-transfer coefficients from the 9
// characters at columns 13 and 23, the energy-absorption coefficient from the last 9
// characters of the line once its trailing blanks are dropped (so they move no field);
// each read strictly, with a decimal point (text::readDataField). All four are required, and the last one ends
// at column 41 or after: a shorter line was cut inside it (its damage is told when the
// cut piece shows it, as "5.006E-") or before it (FieldMissing). The columns between the
// fields (12, 22, and 32 up to the last field) must be blank. `dataLine`
// joins the four field texts (not the numbers) with two blanks between them.
// A field without a number reads as 0 (checkPoint refuses it as no positive energy or
// coefficient); `damage` tells of the first other fault in column order: TooLarge,
// TrailingText for characters after a number or in a blank column, NoPoint for a number
// without a decimal point, FieldMissing for a field missing or blank.
struct CoefficientPoint {
  double energyMeV = 0;
  double attenuation = 0;  // cm2/g
  double transfer = 0;     // cm2/g
  double absorption = 0;   // cm2/g
  ReadError damage = ReadError::None;
  std::string dataLine;
};

CoefficientPoint readPointLine(std::string_view line);

// The most of a point line that is read: the 41 characters written, with room for
// trailing blanks; a longer line is refused (LineTooLong).
constexpr std::size_t kPointLineWidth = 128;

// Checks one point as every reader of these files does: its `damage` first, then
// BadEnergy for an energy that is not a positive number, BadCoefficient for a
// coefficient that is not (a field without a number reads 0), then the coefficients'
// order: the energy transferred to electrons is a part of what is attenuated and the
// energy absorbed a part of what is transferred, so mu/rho >= mu_tr/rho >= mu_en/rho at
// every point (equal values are sound; TransferAboveAttenuation, AbsorptionAboveTransfer
// otherwise); then the energy's order (EnergyDescends, ThirdEqualEnergy) by `order`; None
// when the point is sound.
ReadError checkPoint(const CoefficientPoint& point, energy_table::EnergyOrder& order);

// True when the last four characters of the path are exactly "muc2", "mucm" or "muc3"
// (a mixture file, whose composition trailer is read; capitals do not match).
bool isMixturePath(std::string_view path);

// Header read, for the list clicks: the name (line 1, its first text::kNameLineBytes
// bytes at most, never cutting a UTF-8 character), the point count (line 2, one whole
// number alone from 1 to kMaxPoints) and the density (line 3, one positive number alone).
// Refused: a missing line (MissingHeader), a bad count (BadPointCount), a damaged density
// field (NoNumber, TooLarge, TrailingText), a density not above 0 (BadDensity), a name
// line longer than text::kNameLineLimit or a count or density line longer than
// text::kNumberLineWidth (LineTooLong), a failed read (ReadFailed); `badLine` names the
// line.
struct HeaderReadResult {
  ReadError error = ReadError::None;
  int badLine = 0;  // the line at fault, when one is
  std::string name;
  double densityGcm3 = 0;
};
HeaderReadResult readCoefficientHeader(const std::string& path);

// The file read into a fresh material (name, count, density, points 1 to N, and for a
// mixture path the composition). Of each line only what its format can use
// is read (see kPointLineWidth). Refused, besides a missing or short file and what the
// header read refuses: a point line that holds one number alone (LoneNumber: the count
// is larger than the point lines held, and the reader has reached what follows them), a
// point that checkPoint refuses, and in the trailer a count line
// that is not one whole number from 1 to 15, a constituent line whose atomic number is
// not a whole number from 1 to 92 (the number ends at a blank, a comma or a sign, so that
// "26-0.500000" is element 26 with the fraction -0.5), whose fraction is missing,
// damaged, or below 0 or above 1, fractions whose sum lies further from 1 than
// kFractionRounding for each of them (FractionSum), and a failed read. On an error the
// material is incomplete and must not be used; `badIndex` names the point (ShortFile and
// the point checks) or the constituent (ShortComposition, BadAtomicNumber, BadFraction)
// and `badLine` the line at fault; for FractionSum `badIndex` is the number of
// constituents, `badLine` the last constituent line and `fractionSum` the sum.
struct FullReadResult {
  ReadError error = ReadError::None;
  int badIndex = 0;
  int badLine = 0;
  double fractionSum = 0;
  bool compositionRead = false;
  DisplayedMaterial material;
};
// `textRead`, when given, gets the bytes taken from the file (SequentialReader::taken()):
// read back by readCoefficientText, they give this read again, whatever the file holds since.
FullReadResult readCoefficientFile(const std::string& path, std::string* textRead = nullptr);

// The same read of a file's whole text held in memory, as if it were the file at `path`
// (whose ending decides whether the trailer is read): what the builder is about to write,
// read back before it is written.
FullReadResult readCoefficientText(std::string contents, const std::string& path);

// Puts a successful read into the displayed material: the name, the count, the density
// and points 1 to N (entries above N keep what they held); the composition when it was
// read (otherwise it keeps its earlier contents). Neither the extremes nor the caption
// are touched.
void applyRead(const FullReadResult& read, DisplayedMaterial& shown);

// How far from its true value a fraction by weight written with six decimals may lie.
constexpr double kFractionRounding = 5e-7;

// The message for a refused file, naming its path and, when they are above 0, the point
// or constituent (`badIndex`) and the line at fault (the wording is text::FileRefusal's).
std::string readErrorText(ReadError error, const std::string& path, int badIndex = 0,
                          int badLine = 0);

// The same for a refused full read, which also tells what the fractions by weight add up
// to when their sum is refused, and the point count when a lone number stands where a
// point line should.
std::string readErrorText(const FullReadResult& read, const std::string& path);

}  // namespace quilbo::atten
