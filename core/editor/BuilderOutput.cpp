#include "editor/BuilderOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "text/DataField.h"

namespace quilbo::editor {

bool staysInDataFolder(const std::string& name) {
  if (name == "." || name == "..") return false;
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string dataNameLine(const std::string& name) {
  std::string line = text::formatText(name, std::max<std::size_t>(30, name.size()));
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

std::optional<std::vector<double>> massFractions(const std::vector<double>& weights) {
  double sum = 0;
  for (double w : weights) {
    if (!(w >= 0) || !std::isfinite(w)) return std::nullopt;
    sum += w;
  }
  if (!(sum > 0) || !std::isfinite(sum)) return std::nullopt;
  std::vector<double> fraction;
  fraction.reserve(weights.size());
  for (double w : weights) fraction.push_back(w / sum);
  return fraction;
}

std::optional<double> soleNumber(std::string_view line) {
  const text::DataField field = text::readDataField(line);
  if (!field.isNumber()) return std::nullopt;
  return field.value;
}

bool readsBackAsDensity(std::string_view line) {
  const std::optional<double> density = soleNumber(line);
  return density && *density > 0;
}

bool readsBackAsCount(std::string_view line, int count) {
  const std::optional<double> read = soleNumber(line);
  return read && *read == count;
}

bool readsBackAsName(std::string_view line) { return line.find_first_of("\r\n") == std::string_view::npos; }

bool readsBackAsConstituent(std::string_view line, int atomicNumber) {
  // The items at the blanks between them; a comma stays in its item and spoils it.
  std::vector<std::string_view> items;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) items.push_back(line.substr(start, i - start));
  }
  if (items.size() != 2) return false;
  const std::optional<double> z = soleNumber(items[0]);
  const std::optional<double> fraction = soleNumber(items[1]);
  return z && *z == atomicNumber && fraction && *fraction >= 0 && *fraction <= 1;
}

text::SaveOutcome saveBuiltFile(const text::TextFileWriter& writer, const std::string& path,
                                std::string& note) {
  std::string why;
  const text::SaveOutcome outcome = writer.saveTelling(path, &why);
  if (outcome == text::SaveOutcome::Failed) {
    note = "The file \"" + path + "\" cannot be written (" + why + ").";
  } else if (outcome == text::SaveOutcome::Unsynced) {
    note = text::unsyncedSaveNote("\"" + path + "\"", why) + ".";
  }
  return outcome;
}

}  // namespace quilbo::editor
