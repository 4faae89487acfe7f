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

// The read-back of a built file's header and trailer lines before they are written: each
// line read as the viewers read it, so that what they would refuse is never written. The
// data-file readers take these lines only from a whole file; once they offer the check
// of one such line, these move down to them.

// The number of a line that holds one number alone (a density or a count line): blanks,
// one number, blanks, as a data-file field is read (readDataField). Nothing when the line
// holds anything else, no number or one beyond the range of a double.
std::optional<double> soleNumber(std::string_view line);

// Whether a density line reads back as a positive density: "##.######" writes 0 or
// anything below 5E-07 as a bare "." and "00.000000" as 0, neither of which is one.
bool readsBackAsDensity(std::string_view line);

// Whether a count line reads back as `count`.
bool readsBackAsCount(std::string_view line, int count);

// Whether a name line reads back as the one line it is: no line break in it.
bool readsBackAsName(std::string_view line);

// Whether a constituent line of a mixture's composition trailer reads back as the
// viewers read it: two numbers separated by blanks, the atomic number `atomicNumber` and
// a fraction by weight from 0 to 1, and nothing more.
bool readsBackAsConstituent(std::string_view line, int atomicNumber);

// Saves a built file at `path`. `note` names the file and gives the writer's reason in
// parentheses, as the save dialogs do: on Failed, The file "mix/Water.mix3" cannot be
// written (it is read-only).; on Unsynced (the file is in place, but its folder could not
// be synced), The file "mix/Water.mix3" was written, but it may not survive a crash (...).
text::SaveOutcome saveBuiltFile(const text::TextFileWriter& writer, const std::string& path,
                                std::string& note);

}  // namespace quilbo::editor
