/*
 * Helpers the material builders share to check names and weights, format a data file's lines and
 * word their refusal and save messages. None of them keeps state.
 */
#include "editor/BuilderOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quilbo::editor {

bool staysInDataFolder(const std::string& name) {
  if (name == "." || name == "..") return false;
  // The explicit length of 3 keeps the NUL as the third character. A plain literal would end
  // before it.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string dataNameLine(const std::string& name) {
  // The width is the larger of 30 and the name's length, so the whole name fits.
  std::string line = text::formatText(name, std::max<std::size_t>(30, name.size()));
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

std::optional<std::vector<double>> massFractions(const std::vector<double>& weights) {
  double sum = 0;
  for (double w : weights) {
    // The negated test also refuses NaN, which fails every comparison. Infinity passes >= 0 and is
    // refused by isfinite.
    if (!(w >= 0) || !std::isfinite(w)) return std::nullopt;
    sum += w;
  }
  // Finite weights can still sum to infinity, and all-zero weights sum to 0, so the sum is checked
  // too. For example, weights {2, 3} give {0.4, 0.6}.
  if (!(sum > 0) || !std::isfinite(sum)) return std::nullopt;
  std::vector<double> fraction;
  fraction.reserve(weights.size());
  for (double w : weights) fraction.push_back(w / sum);
  return fraction;
}

std::string densityFault(const std::string& densityText, std::string_view mask) {
  const std::string held = densityText.empty() ? "The density box is empty" : "The density box holds \"" + densityText + "\"";
  return held + ": the density must be a positive number that the number form " + std::string(mask) +
         " of the data file holds.";
}

std::string outsideNumberForm(double value, std::string_view form) {
  // Any magnitude below 1 is called too small and anything else too large: 1e-120 reads too small,
  // 5e150 too large.
  return std::string(std::fabs(value) < 1 ? "too small" : "too large") + " for the number form " +
         std::string(form) + " of the data file";
}

std::string tooManyEnergies(int maxPoints) {
  return "The elements together tabulate more than " + std::to_string(maxPoints) +
         " energies, more than a data file holds.";
}

std::string readBackFault(const std::string& readerFault) {
  return "The new file is not written, as the viewer would refuse it: " + readerFault;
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
  // Outcomes other than Failed and Unsynced leave note as it was.
  return outcome;
}

}  // namespace quilbo::editor
