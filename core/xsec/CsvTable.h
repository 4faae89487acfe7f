#pragma once
#include <string>

#include "text/TextFileWriter.h"
#include "xsec/DisplayedMaterial.h"

namespace quilbo::xsec {

// One point line of the cross-section CSV table: the energy through "0.000E+00", then
// for each partial cross section a comma and the value through " 0.000E+00".
std::string csvPointLine(const DisplayedMaterial& m, int i);

// The whole table, each line ended by CR LF: the name, the density through "##.######",
// N through "###", then the N point lines.
void writeCsvTable(const DisplayedMaterial& m, double densityGcm3, text::TextFileWriter& out);

}  // namespace quilbo::xsec
