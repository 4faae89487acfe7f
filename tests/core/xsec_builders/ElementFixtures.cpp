/*
 * Builds the inputs the builder tests share: element data file text in the CR LF layout the
 * builders read, requests that fill numbered element slots from parallel lists of file names and
 * amounts, and a sorted folder listing so tests can check which files a build left behind.
 */
#include "core/xsec_builders/ElementFixtures.h"

#include <algorithm>
#include <filesystem>

#include "text/DecimalText.h"

namespace quilbo::test {
namespace {

// Three-digit mantissa and signed exponent, so 0.01 becomes 1.000E-02, the nine-character field
// record lines use.
std::string eField(double v) { return quilbo::text::printfText("%.3E", v); }

}  // namespace

std::string pointLine(const Record& r) {
  std::string line = eField(r.energy);
  for (double v : r.partial) line += " " + eField(v);
  return line;
}

std::string elementFileText(const std::string& name, const std::vector<Record>& records,
                            double atomicWeight) {
  // The second line is always " 1.000" whatever the element, and the count carries no padding.
  std::string text = name + "\r\n 1.000\r\n" + std::to_string(records.size()) + "\r\n";
  for (const Record& r : records) text += pointLine(r) + "\r\n";
  return text + quilbo::text::printfText("%.4f", atomicWeight) + "\r\n";
}

quilbo::xsec_builders::BuildRequest requestFor(const std::string& fileName,
                                      const std::vector<std::string>& files,
                                      const std::vector<double>& amounts) {
  quilbo::xsec_builders::BuildRequest request;
  request.fileName = fileName;
  request.materialName = "Test material";
  request.densityText = "1.0";
  request.category = quilbo::xsec::MaterialCategory::Others;
  request.elements.elementCount = static_cast<double>(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Slots count from 1, so list entry i fills slot i + 1; a file without a matching amount gets
    // 0.
    request.elements.elementFile[i + 1] = files[i];
    request.elements.elementAmount[i + 1] = i < amounts.size() ? amounts[i] : 0;
  }
  return request;
}

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  // With an error code, a missing folder yields an empty list instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quilbo::test
