#pragma once
#include <array>
#include <string>

#include "atten/CoefficientColumns.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten {

// The equal-interval table: rows 1 to kIntervalTableRows, columns 1 to 3 (mass
// attenuation, mass energy-transfer, mass energy-absorption, cm2/g); row 0 and column 0
// hold nothing. Row i belongs to the grid energy 1.0 + (i - 1) x step keV, which is never
// stored. Rows above the current count keep what an earlier table left there.
constexpr int kIntervalTableRows = 5000;
// The most rows a request may ask for ("(Up to 1000 points)").
constexpr double kMaxIntervalPoints = 1000.0;
// The accepted energies and interval, keV.
constexpr double kIntervalLowestKeV = 1.0;
constexpr double kIntervalHighestKeV = 500.0;
constexpr double kSmallestIntervalKeV = 0.1;

struct IntervalTable {
  std::array<std::array<double, kIntervalTableRows + 1>, kCoefficientCount + 1> value{};

  double& at(int column, int row) { return value[column][row]; }
  double at(int column, int row) const { return value[column][row]; }
};

enum class IntervalRequestStatus {
  Ok,
  BadRange,       // " Enter the energy range or energy interval correctly "
  TooManyPoints,  // " The number of points exceeds 1000 "
};

struct IntervalRequestCheck {
  IntervalRequestStatus status = IntervalRequestStatus::BadRange;
  double pointCount = 0;  // (upper - lower) / step + 1, not rounded
};

// The checks of "OK": lower below 1 keV, upper above 500 keV, upper not above lower or an
// interval below 0.1 keV is a bad range; more than 1000 points are too many.
IntervalRequestCheck checkIntervalRequest(double lowerKeV, double upperKeV, double stepKeV);

// The rows a point count covers: its integer part, never more than the table holds.
int intervalRowCount(double pointCount);

// The grid energy of row i, keV.
double gridEnergyKeV(int row, double stepKeV);

// True when `keV` has at most one decimal, the precision of the request file.
bool holdsOneDecimal(double keV);

// Fills rows 1 to intervalRowCount(pointCount) by log-log linear interpolation of the
// table at the grid energies. A grid energy within 1e-9 (relative) of a tabulated energy
// counts as that energy, so one on an absorption edge takes the value below the edge.
// False, with the table unchanged, when a grid energy lies above the table's last energy
// or the table is too short for a bracket.
bool fillLinearTable(const CoefficientColumns& table, double pointCount, double stepKeV,
                     IntervalTable& out);

// One row of the window's list: the grid energy through "0.000E+00", then the three
// columns through "   0.000E+00" (45 characters).
std::string intervalRowText(const IntervalTable& table, int row, double stepKeV);

// The CSV header, UTF-8: "   keV    ,   μ/ρ   ,  μtr/ρ  ,  μen/ρ".
extern const char* const kIntervalCsvHeader;

// One CSV row: the grid energy through " 0.000E+00", then for each column a comma and the
// value through " 0.0000E+00".
std::string intervalCsvLine(const IntervalTable& table, int row, double stepKeV);

// The header and every row of the table.
void writeIntervalCsv(const IntervalTable& table, double pointCount, double stepKeV,
                      text::TextFileWriter& out);

}  // namespace quilbo::atten
