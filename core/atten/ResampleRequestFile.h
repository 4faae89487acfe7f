#pragma once
#include <string>

#include "text/TextFileWriter.h"

namespace quilbo::atten {

// The request for the spline worker (workfolder::kRequestFile, of which the worker reads
// workfolder::kRequestPathWidth characters of the path).
// The three lines of the request, each ended by CR LF: the data file path as it stands,
// the upper energy and the interval (keV) through "000.0".
std::string resampleRequestText(const std::string& dataPath, double upperKeV, double stepKeV);

// Writes the request to `file`, replacing it only once complete (text::saveFile); Failed
// with `error` set when it cannot be written, or when the upper energy or the interval is
// NaN or infinite (nothing is written then).
text::SaveOutcome writeResampleRequest(const std::string& file, const std::string& dataPath, double upperKeV,
                          double stepKeV, std::string* error = nullptr);

}  // namespace quilbo::atten
