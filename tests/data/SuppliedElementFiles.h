#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// Reads the element files supplied in the project's data folder the way the programs
// read them: header items in sequence, point lines by fixed columns, numbers leniently.
namespace quilbo::test {

struct CrossSectionPoint {
  std::string line;
  double energyMeV = 0;
  double values[5] = {};  // coherent, incoherent, photo-electric, pair nuclear, pair electron
};

struct CrossSectionFile {
  bool complete = false;  // every line the count announces, and the atomic weight, present
  std::string name;
  double density = 0;
  double count = 0;
  std::vector<CrossSectionPoint> points;
  double atomicWeight = 0;
  std::string atomicWeightLine;
};

struct CoefficientPoint {
  std::string line;
  double energyMeV = 0;
  double attenuation = 0, energyTransfer = 0, energyAbsorption = 0;
};

struct CoefficientFile {
  bool complete = false;
  std::string name;
  double count = 0;
  double density = 0;
  std::vector<CoefficientPoint> points;
};

// The supplied file of atomic number z in data/<folder> with <extension>, or "" when
// none is named NN_*.
std::string suppliedFile(const std::string& folder, int z, const std::string& extension);
// How many files with that extension the folder holds.
int suppliedFileCount(const std::string& folder, const std::string& extension);

CrossSectionFile readCrossSectionFile(const std::string& path);
CoefficientFile readCoefficientFile(const std::string& path);

// data/radiation_yield.txt: (z, energy line text) -> Y.
std::map<std::pair<int, std::string>, double> readRadiationYield();

}  // namespace quilbo::test
