#include "ResampleResult.h"

#include "spline/FortranNumber.h"
#include "text/TextFileWriter.h"

namespace quilbo::spline {

std::string ResampleResult::formatRecord(float energyKeV, const std::array<float, 3>& coefficient) {
  std::string record = formatEField(energyKeV, 11, 5);
  for (const float c : coefficient) record += formatEField(c, 11, 4);
  return record;
}

bool ResampleResult::save(const std::string& path, std::string* error) const {
  text::TextFileWriter writer;
  for (std::size_t i = 0; i < energyKeV.size() && i < coefficient.size(); ++i) {
    writer.writeLine(formatRecord(energyKeV[i], coefficient[i]));
  }
  std::string why;
  if (!writer.save(path, &why)) {
    if (error) *error = path + " cannot be written: " + why;
    return false;
  }
  return true;
}

}  // namespace quilbo::spline
