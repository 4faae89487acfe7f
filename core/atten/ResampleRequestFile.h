#pragma once
#include <cstddef>
#include <string>

#include "workfolder/WorkingFolder.h"

namespace quilbo::atten {

// The request for the spline worker (`B2F.dat`).
constexpr const char* kRequestFileName = workfolder::kRequestFile;
// The worker reads this many characters of the data file path.
constexpr std::size_t kRequestPathWidth = workfolder::kRequestPathWidth;

// The three lines of the request, each ended by CR LF: the data file path as it stands,
// the upper energy and the interval (keV) through "000.0".
std::string resampleRequestText(const std::string& dataPath, double upperKeV, double stepKeV);

// Writes the request to `file`, replacing it only once complete; false with `error` set
// when it cannot be written, or when the upper energy or the interval is NaN or infinite
// (nothing is written then).
bool writeResampleRequest(const std::string& file, const std::string& dataPath, double upperKeV,
                          double stepKeV, std::string* error = nullptr);

}  // namespace quilbo::atten
