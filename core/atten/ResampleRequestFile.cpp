#include "atten/ResampleRequestFile.h"

#include "text/NumberMask.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten {

namespace {

text::TextFileWriter requestLines(const std::string& dataPath, double upperKeV, double stepKeV) {
  text::TextFileWriter out;
  out.writeLine(dataPath);
  out.writeLine(text::formatNumber(upperKeV, "000.0"));
  out.writeLine(text::formatNumber(stepKeV, "000.0"));
  return out;
}

}  // namespace

std::string resampleRequestText(const std::string& dataPath, double upperKeV, double stepKeV) {
  return requestLines(dataPath, upperKeV, stepKeV).contents();
}

bool writeResampleRequest(const std::string& file, const std::string& dataPath, double upperKeV,
                          double stepKeV, std::string* error) {
  return requestLines(dataPath, upperKeV, stepKeV).save(file, error);
}

}  // namespace quilbo::atten
