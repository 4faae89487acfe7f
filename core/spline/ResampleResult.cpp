/*
 * Writes the resampled table as one record per grid energy. A TextFileWriter collects the lines,
 * and saveTelling writes them to the path.
 */
#include "spline/ResampleResult.h"

#include "spline/FortranNumber.h"
#include "text/TextFileWriter.h"

namespace quilbo::spline {

std::string ResampleResult::formatRecord(float energyKeV, const std::array<float, 3>& coefficient) {
  // Each record has four fields of 11 characters: the energy in E11.5, then the three coefficients
  // in E11.4.
  std::string record = formatEField(energyKeV, 11, 5);
  for (const float c : coefficient) record += formatEField(c, 11, 4);
  return record;
}

text::SaveOutcome ResampleResult::save(const std::string& path, std::string* error) const {
  text::TextFileWriter writer;
  // Stops at the shorter of the two arrays.
  for (std::size_t i = 0; i < energyKeV.size() && i < coefficient.size(); ++i) {
    writer.writeLine(formatRecord(energyKeV[i], coefficient[i]));
  }
  std::string why;
  const text::SaveOutcome outcome = writer.saveTelling(path, &why);
  // Unsynced is reported apart from Failed, since that file was written.
  if (error && outcome == text::SaveOutcome::Failed) *error = path + " cannot be written: " + why;
  if (error && outcome == text::SaveOutcome::Unsynced) {
    *error = path + " was written, but it may not survive a crash: " + why;
  }
  return outcome;
}

}  // namespace quilbo::spline
