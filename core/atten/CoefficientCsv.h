#pragma once
#include <string>

#include "atten/CoefficientColumns.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten {

// One point line of the coefficient CSV table: the energy through "0.000E+00", then for
// each coefficient a comma and the value through " 0.000E+00" (42 characters).
std::string coefficientCsvLine(const CoefficientColumns& table, int i);

// The whole table, each line ended by CR LF: the name as it stands, the density through
// "##.######", N through "###", then the N point lines.
void writeCoefficientCsv(const std::string& name, double densityGcm3,
                         const CoefficientColumns& table, text::TextFileWriter& out);

}  // namespace quilbo::atten
