#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/NumberMask.h"
#include "text/TextFileWriter.h"

namespace quilbo::editor {

// A file name that keeps the written file inside its data folder: no folder separator,
// no NUL, not "." or "..".
bool staysInDataFolder(const std::string& name);

// The name line of a built data file: the whole name, not cut at 30 characters (the
// viewers read the line whole), with any line break turned into a blank so the file keeps
// its lines.
std::string dataNameLine(const std::string& name);

// Mass fractions from weights on any scale, in their order. Nothing when a weight is
// negative or not finite, or the weights do not sum to a positive finite number.
std::optional<std::vector<double>> massFractions(const std::vector<double>& weights);

// One table row of a built data file: the energy through `energyMask`, then each value
// through `valueMask`. Nothing when a number does not fit its mask's columns (NaN,
// infinity, an exponent of three digits): the row would be written shifted.
template <std::size_t N>
std::optional<std::string> tableRow(double energy, const std::array<double, N>& values,
                                    std::string_view energyMask, std::string_view valueMask) {
  std::optional<std::string> line = text::formatFitting(energy, energyMask);
  for (double v : values) {
    const std::optional<std::string> field = text::formatFitting(v, valueMask);
    if (!line || !field) return std::nullopt;
    *line += *field;
  }
  return line;
}

// Why a built file cannot hold the density typed: what the density box held and the mask
// the file writes it through, as: The density box holds "1E-7": the density must be a
// positive number that the number form ##.###### of the data file holds.
std::string densityFault(const std::string& densityText, std::string_view mask);

// Why a number cannot be written through `form` (a mask such as "0.000E+00" whose exponent
// has two digits): "too small for the number form 0.000E+00 of the data file", or too large.
std::string outsideNumberForm(double value, std::string_view form);

// Why a material whose elements need more than `maxPoints` energies is not built: "The
// elements together tabulate more than 150 energies, more than a data file holds."
std::string tooManyEnergies(int maxPoints);

// Why a built file is not written when the viewer's reader refuses it as it would be
// written: `readerFault` is the reader's message on it.
std::string readBackFault(const std::string& readerFault);

// Saves a built file at `path`. `note` names the file and gives the writer's reason in
// parentheses, as the save dialogs do: on Failed, The file "mix/Water.mix3" cannot be
// written (it is read-only).; on Unsynced (the file is in place, but its folder could not
// be synced), The file "mix/Water.mix3" was written, but it may not survive a crash (...).
text::SaveOutcome saveBuiltFile(const text::TextFileWriter& writer, const std::string& path,
                                std::string& note);

}  // namespace quilbo::editor
