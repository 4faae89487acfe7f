/*
 * Formats and writes the three-line request the spline worker reads: the data path, then the upper
 * energy and the interval through one mask. The text form and the file form share one builder, so
 * they cannot differ.
 */
#include "atten/ResampleRequestFile.h"

#include "text/NumberMask.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten {

namespace {

// The mask of the upper energy and the interval, keV.
constexpr const char* kRequestEnergyMask = "000.0";

// The lines are built in memory; callers either take the text or save it whole.
text::TextFileWriter requestLines(const std::string& dataPath, double upperKeV, double stepKeV) {
  text::TextFileWriter out;
  out.writeLine(dataPath);
  out.writeLine(text::formatNumber(upperKeV, kRequestEnergyMask));
  out.writeLine(text::formatNumber(stepKeV, kRequestEnergyMask));
  return out;
}

}  // namespace

std::string resampleRequestText(const std::string& dataPath, double upperKeV, double stepKeV) {
  return requestLines(dataPath, upperKeV, stepKeV).contents();
}

text::SaveOutcome writeResampleRequest(const std::string& file, const std::string& dataPath, double upperKeV,
                          double stepKeV, std::string* error) {
  // This check runs before anything is built, so a NaN or infinite value fails here and leaves any
  // earlier request file in place.
  if (!text::fitsMask(upperKeV, kRequestEnergyMask) || !text::fitsMask(stepKeV, kRequestEnergyMask)) {
    if (error) *error = "the upper energy or the interval is not a number";
    return text::SaveOutcome::Failed;
  }
  return requestLines(dataPath, upperKeV, stepKeV).saveTelling(file, error);
}

}  // namespace quilbo::atten
