#pragma once
#include <array>
#include <string>
#include <vector>

#include "text/TextFileWriter.h"

namespace quilbo::spline {

// The spline worker's answer (`F2B.dat`): per grid energy the three coefficients, in the
// order of the data file's columns.
struct ResampleResult {
  std::vector<float> energyKeV;
  std::vector<std::array<float, 3>> coefficient;

  // One record, "(E11.5,3E11.4)": 44 characters such as
  // " .10000E+01  .4075E+04  .4070E+04  .4069E+04".
  static std::string formatRecord(float energyKeV, const std::array<float, 3>& coefficient);

  // Writes every record, each ended by CR LF, to a temporary file that replaces `path`
  // only when complete (text::saveFile). `error` says why when the outcome is not Saved:
  // on Failed `path` is left as it was, on Unsynced the new file is in place.
  text::SaveOutcome save(const std::string& path, std::string* error) const;
};

}  // namespace quilbo::spline
