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

  float upper = 0.0f;
  if (!reader->readLine(line, kNumberRecordWidth)) return ended("ends before the upper energy");
  if (!readRealItem(line, upper)) return fail("line 2, the upper energy, is not a number");
  float step = 0.0f;
  if (!reader->readLine(line, kNumberRecordWidth)) return ended("ends before the energy step");
  if (!readRealItem(line, step)) return fail("line 3, the energy step, is not a number");

  request.dataPath = dataPath;
  request.upperEnergyKeV = upper;
  request.stepKeV = step;
  return true;
}

}  // namespace quilbo::spline
