#pragma once
#include <array>
#include <string>
#include <vector>

#include "xsec_builders/BuildRequest.h"

namespace quilbo::test {

// One record of a small element fixture: energy in MeV and the five partials.
struct Record {
  double energy;
  std::array<double, 5> partial;
};

// The text of an element data file: name, density, count, one fixed-column line per
// record and the atomic weight, every line ended by CR LF.
std::string elementFileText(const std::string& name, const std::vector<Record>& records,
                            double atomicWeight);

// A point line as the files hold it ("0.000E+00" then five " 0.000E+00").
std::string pointLine(const Record& r);

// A request for the file name `fileName` in category "Others" from the given slots.
quilbo::xsec_builders::BuildRequest requestFor(const std::string& fileName,
                                      const std::vector<std::string>& files,
                                      const std::vector<double>& amounts);

// The names of the files in a folder, sorted.
std::vector<std::string> filesIn(const std::string& folder);

}  // namespace quilbo::test
