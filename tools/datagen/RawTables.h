#pragma once
#include <string>
#include <vector>

// Readers of the raw public tables the element files are made from. Each reader throws
// std::runtime_error naming the file and the fault when a table is missing or malformed.
namespace quilbo::datagen {

// One printed row of XCOM's web output (nist-xcom-web/Z<z>.csv), partials in cm2/g.
struct XcomRow {
  std::string energyText;  // as printed, four significant digits ("8.800E-02")
  double energyMeV = 0;
  double coherent = 0, incoherent = 0, photoElectric = 0, pairNuclear = 0, pairElectron = 0;
};

// One absorption edge of 1 keV or more from XCOM's element file (MDATX3.zzz).
struct XcomEdge {
  std::string label;  // "K", "L1", ... "N3"
  double energyMeV = 0;
};

// One row of Table 3: photon energy and the published mu/rho and mu_en/rho.
struct Table3Row {
  double energyMeV = 0;
  double attenuation = 0;
  double energyAbsorption = 0;
};

// One element of Table 1.
struct Table1Entry {
  int z = 0;
  std::string symbol;
  std::string name;
  double density = 0;  // g/cm3, NIST's four significant digits
};

// ESTAR's radiation yield Y(T) against the electron's kinetic energy T (MeV).
struct YieldTable {
  std::vector<double> energyMeV;
  std::vector<double> yield;
};

std::vector<XcomRow> readXcomWeb(const std::string& rawFolder, int z);
// Edges sorted by ascending energy.
std::vector<XcomEdge> readXcomEdges(const std::string& rawFolder, int z);
// XCOM's atomic weights for Z = 1 to 100, as written in ATWTS.DATA ("55.847").
std::vector<std::string> readXcomWeights(const std::string& rawFolder);
// Table 3 with exact energies; rows missing at the top end of the main copy are taken
// from the second copy, and `note` tells which.
std::vector<Table3Row> readTable3(const std::string& rawFolder, int z, std::string& note);
// Table 1 for Z = 1 to 92, index z - 1, from the copy with NIST's four-digit densities
// (nist-xaamdi-table1/elements.csv).
std::vector<Table1Entry> readTable1(const std::string& rawFolder);
// The ESTAR radiation yield of element z (2 to 98).
YieldTable readRadiationYield(const std::string& rawFolder, int z);

}  // namespace quilbo::datagen
