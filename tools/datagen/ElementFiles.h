#pragma once
#include <string>
#include <vector>

#include "Fluorescence.h"
#include "RawTables.h"

namespace quilbo::datagen {

// Everything the two files of one element are made from.
struct ElementSources {
  int z = 0;
  Table1Entry table1;
  std::string weightText;           // XCOM's atomic weight as XCOM wrote it
  std::vector<XcomRow> xcom;        // web output, 1 keV to 100 GeV
  std::vector<XcomEdge> edges;      // XCOM's edges, ascending
  std::vector<Table3Row> table3;    // mu/rho and mu_en/rho
  YieldTable yield;                 // ESTAR radiation yield
  double yieldScale = 1.0;          // hydrogen: helium's yield times 2/3
};

// An XCOM row placed against the edges.
struct PlacedXcomRow {
  XcomRow row;
  EdgeSide side;
  bool leftOut = false;  // a standard energy that prints equal to an edge energy
};

// How the computed mu_tr/rho of one row met the physical bounds.
enum class Bound { None, Lower, Upper };

struct ClampRecord {
  int z = 0;
  double energyMeV = 0;
  EdgeSide side;
  Bound bound = Bound::None;
  double computed = 0;   // cm2/g before the clamp
  double boundValue = 0; // the bound it took
};

// One element's computed columns at a row of its coefficient file, kept for the report.
struct TransferRow {
  double energyMeV = 0;
  double attenuation = 0, energyAbsorption = 0, energyTransfer = 0;  // as written
  double photoTransfer = 0, incoherentTransfer = 0, pairTransfer = 0; // cm2/g before clamp
  double fluorescenceKeV = 0, comptonFraction = 0;
  double yield = 0;      // Y(E) as written in the yield table
  EdgeSide side;
};

struct ElementOutput {
  std::vector<std::string> eleLines;
  std::vector<std::string> mutLines;
  std::vector<std::string> yieldLines;  // "ZZ energy Y" per coefficient row
  std::vector<ClampRecord> clamps;      // rows that met a bound
  std::vector<TransferRow> transfer;
  std::vector<std::string> notes;       // raw-data oddities met on the way
  int movedAcrossXraylibEdge = 0;       // rows whose X was taken across xraylib's edge
};

std::vector<PlacedXcomRow> placeXcomRows(const ElementSources& src, std::vector<std::string>& notes);

// Builds both files of one element; throws std::runtime_error when the raw tables break
// an invariant the files need.
ElementOutput buildElement(const ElementSources& src, const Fluorescence& fluorescence);

// Writes the 4-significant-digit value just below `value` ("7.101E-02" for 7.102E-02).
double oneUnitLower(double printed);

}  // namespace quilbo::datagen
