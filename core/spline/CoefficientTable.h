#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "atten/DisplayedMaterial.h"

namespace quilbo::spline {

// One data line of a coefficient data file as the spline worker holds it: the energy in
// keV and the mass attenuation, mass energy-transfer and mass energy-absorption
// coefficients in cm2/g, all in single precision.
struct CoefficientRow {
  float energyMeV = 0.0f;  // as the file holds it, rounded to single precision
  float energyKeV = 0.0f;
  std::array<float, 3> coefficient{};
};

// The data lines of a coefficient data file, in file order.
struct CoefficientTable {
  // The worker holds every table the attenuation viewer accepts.
  static constexpr std::size_t kMaxRows = static_cast<std::size_t>(atten::kMaxPoints);
  // The lines before the first data line: the name, the point count and the density.
  static constexpr std::size_t kLinesBeforeRows = 3;

  std::string path;  // the file, as refusals name it
  std::vector<CoefficientRow> rows;

  // The line of the file that holds row `row` (0-based).
  static int lineOf(std::size_t row) { return static_cast<int>(row + kLinesBeforeRows + 1); }
};

// Reads a coefficient data file through the attenuation viewer's own reader
// (atten::readCoefficientFile, the composition trailer of a mixture path included), so
// that the worker takes the numbers the viewer shows and refuses what it refuses, with its
// message (atten::readErrorText, naming the file and the line). Each value is then
// rounded to single precision and each energy turned from MeV into keV (0.001 MeV becomes
// exactly 1 keV). Refused besides, naming the point and its line: a value that single
// precision holds as 0 or as infinite (it has no logarithm), and an energy that single
// precision cannot tell apart from the one before it (it would make an absorption edge of
// two energies the file keeps apart). False, with `error` set, when the file is refused.
bool readCoefficientTable(const std::string& path, CoefficientTable& table, std::string* error);

}  // namespace quilbo::spline
