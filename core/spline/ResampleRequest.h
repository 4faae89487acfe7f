#pragma once
#include <string>

namespace quilbo::spline {

// What the attenuation viewer asks of the spline worker, as read from `B2F.dat`.
struct ResampleRequest {
  std::string dataPath;        // the coefficient data file, trailing blanks dropped
  float upperEnergyKeV = 0.0f;  // EMAX
  float stepKeV = 0.0f;         // DE
};

// Reads the request file: line 1 as text of workfolder::kRequestPathWidth characters
// (the rest of a longer line is ignored), line 2 the number EMAX, line 3 the number DE,
// each on a line of at most kNumberRecordWidth characters. A backslash in the path is the
// folder separator of the viewer's files and becomes "/". False, with `error` set, when
// the file cannot be read, ends early, holds a line without a number or a number line
// longer than that.
bool readResampleRequest(const std::string& path, ResampleRequest& request, std::string* error);

}  // namespace quilbo::spline
