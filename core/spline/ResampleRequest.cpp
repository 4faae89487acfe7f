#include "spline/ResampleRequest.h"

#include <algorithm>
#include <cmath>

#include "spline/FortranNumber.h"
#include "text/SequentialReader.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::spline {

bool readResampleRequest(const std::string& path, ResampleRequest& request, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::string why;
  auto reader = text::SequentialReader::open(path, &why);
  if (!reader) return fail("cannot be read (" + why + ")");
  // A read that stops: the end of the file, or a failed read of it.
  const auto ended = [&](const std::string& what) {
    return fail(reader->failed() ? "cannot be read (" + reader->failure() + ")" : what);
  };

  std::string line;
  if (!reader->readLine(line, workfolder::kRequestPathWidth)) return ended("ends before the data path");
  std::string dataPath = line;
  while (!dataPath.empty() && dataPath.back() == ' ') dataPath.pop_back();
  std::replace(dataPath.begin(), dataPath.end(), '\\', '/');

  // Lines 2 and 3: one number each, on a line no longer than what is read of it (a number
  // standing across the cut would be read as its first digits).
  const auto readNumber = [&](const std::string& which, const std::string& missing, float& value) {
    switch (reader->readBoundedLine(line, kNumberRecordWidth)) {
      case text::SequentialReader::LineRead::Whole: break;
      case text::SequentialReader::LineRead::TooLong:
        return fail(which + " is longer than the " + std::to_string(kNumberRecordWidth) + " characters read");
      case text::SequentialReader::LineRead::Ended:
      case text::SequentialReader::LineRead::Failed: return ended(missing);
    }
    if (!readRealItem(line, value)) return fail(which + " is not a number");
    return true;
  };
  float upper = 0.0f;
  if (!readNumber("line 2, the upper energy,", "ends before the upper energy", upper)) return false;
  float step = 0.0f;
  if (!readNumber("line 3, the energy step,", "ends before the energy step", step)) return false;

  request.dataPath = dataPath;
  request.upperEnergyKeV = upper;
  request.stepKeV = step;
  return true;
}

}  // namespace quilbo::spline
