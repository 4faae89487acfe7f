#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quilbo::spline {

// One data line of a coefficient data file as the spline worker holds it: the energy in
// keV and the mass attenuation, mass energy-transfer and mass energy-absorption
// coefficients in cm2/g, all in single precision.
struct CoefficientRow {
  float energyMeV = 0.0f;  // as the file holds it
  float energyKeV = 0.0f;
  std::array<float, 3> coefficient{};
};

// The data lines of a coefficient data file, in file order.
struct CoefficientTable {
  static constexpr std::size_t kMaxRows = 150;  // the most data lines a file may hold
  std::vector<CoefficientRow> rows;
};

// Reads a coefficient data file: line 1 (the name, not used), the row count, the density
// (not used), then the data lines as fixed fields of 11, 10, 10 and 10 characters
// ("(E11.5,3E10.3)"), each one number between blanks (readRealField); each energy is
// turned from MeV into keV. Nothing after the last data line is read. False, with `error`
// set to the file, the line and what is wrong, when the file cannot be read, ends early,
// holds a field that is missing (a short line) or damaged (no number, beyond the
// single-precision range, characters after the number or inside it), characters after
// the last field, a row count outside 1 to kMaxRows, an energy or a coefficient that is
// not above 0 (it has no logarithm), an energy below the one before it, or three equal
// energies in a row (two are an absorption edge). Only the file's first 3 + count lines
// are read, each no further than kNumberRecordWidth characters.
bool readCoefficientTable(const std::string& path, CoefficientTable& table, std::string* error);

}  // namespace quilbo::spline
