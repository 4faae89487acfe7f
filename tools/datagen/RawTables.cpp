/*
 * Reads NIST's raw element tables from fixed subfolders of the raw folder into the structs of
 * RawTables.h. Each reader loads the whole file with readWhole and cuts it into lines with
 * splitLines. It then either splits comma-separated fields or reads whitespace tokens, and
 * converts every number through toNumber, so one malformed field stops the run with the file path
 * in the message. The readers share no state and can be called in any order; each checks its own
 * field counts, row counts and Z range.
 */
#include "RawTables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "text/DataField.h"

namespace quilbo::datagen {
namespace {

// Binary mode passes every byte through unchanged; line ends are handled later by splitLines.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Strips a trailing carriage return so CRLF files split like LF ones; blank lines are kept and
// each caller skips them.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Only spaces and tabs count as blanks; an all-blank string gives "".
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Fields come back trimmed; an empty line gives no fields, and a trailing comma adds no empty last
// field because std::getline fails at the end without extracting one.
std::vector<std::string> splitCsv(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(trim(field));
  return fields;
}

// One number and nothing else, with "." as the decimal point whatever the locale.
double toNumber(const std::string& text, const std::string& where) {
  const quilbo::text::DataField field = quilbo::text::readDataField(text);
  if (!field.isNumber()) throw std::runtime_error(where + ": not a number: '" + text + "'");
  return field.value;
}

// Zero-pads to the three digits of the MDATX3 extension: 26 gives "026", 5 gives "005".
std::string threeDigits(int z) { return (z < 10 ? "00" : z < 100 ? "0" : "") + std::to_string(z); }

}  // namespace

std::vector<XcomRow> readXcomWeb(const std::string& rawFolder, int z) {
  const std::string path = rawFolder + "/nist-xcom-web/Z" + std::to_string(z) + ".csv";
  const auto lines = splitLines(readWhole(path));
  std::vector<XcomRow> rows;
  // Starts at 1 to skip the header line.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (trim(lines[i]).empty()) continue;
    const auto f = splitCsv(lines[i]);
    // i + 1 is the 1-based line number in the file, header included.
    if (f.size() != 8) throw std::runtime_error(path + ": row " + std::to_string(i + 1) + " has not 8 fields");
    XcomRow r;
    r.energyText = f[0];
    r.energyMeV = toNumber(f[0], path);
    r.coherent = toNumber(f[1], path);
    r.incoherent = toNumber(f[2], path);
    r.photoElectric = toNumber(f[3], path);
    r.pairNuclear = toNumber(f[4], path);
    r.pairElectron = toNumber(f[5], path);
    rows.push_back(r);
  }
  return rows;
}

std::vector<XcomEdge> readXcomEdges(const std::string& rawFolder, int z) {
  const std::string path = rawFolder + "/nist-xcom-mdatx3/MDATX3." + threeDigits(z);
  std::string text = readWhole(path);
  text.erase(std::remove(text.begin(), text.end(), '\x1a'), text.end());  // DOS end-of-file byte
  std::istringstream in(text);
  int fileZ = 0, edgeCount = 0, energyCount = 0;
  std::string weight;
  // The header is Z, atomic weight, edge count and energy count; a Z other than the requested one
  // counts as a bad header.
  if (!(in >> fileZ >> weight >> edgeCount >> energyCount) || fileZ != z)
    throw std::runtime_error(path + ": bad header");
  std::vector<XcomEdge> edges(edgeCount);
  // The edge positions come first and are consumed here only to reach the labels that follow them.
  for (int i = 0; i < edgeCount; ++i) {
    int index = 0;
    if (!(in >> index)) throw std::runtime_error(path + ": edge positions run out");
  }
  for (auto& e : edges)
    if (!(in >> e.label)) throw std::runtime_error(path + ": edge labels run out");
  for (auto& e : edges) {
    double eV = 0;
    if (!(in >> eV)) throw std::runtime_error(path + ": edge energies run out");
    // The file gives eV: 7112 eV becomes 0.007112 MeV.
    e.energyMeV = eV * 1e-6;
  }
  // Labels and energies were paired by position before sorting; the stable sort keeps edges of
  // equal energy in file order.
  std::stable_sort(edges.begin(), edges.end(),
                   [](const XcomEdge& a, const XcomEdge& b) { return a.energyMeV < b.energyMeV; });
  return edges;
}

std::vector<std::string> readXcomWeights(const std::string& rawFolder) {
  const std::string path = rawFolder + "/nist-xcom-mdatx3/ATWTS.DATA";
  std::vector<std::string> weights;
  bool started = false;
  for (const auto& line : splitLines(readWhole(path))) {
    // Everything up to and including the first line containing "ATWTS/" is skipped.
    if (!started) {
      if (line.find("ATWTS/") != std::string::npos) started = true;
      continue;
    }
    // Columns 1-6 are Fortran's label and continuation columns.
    std::string body = line.size() > 6 ? line.substr(6) : "";
    // Commas and slashes become blanks so each weight is one whitespace-separated token.
    for (char& c : body)
      if (c == ',' || c == '/') c = ' ';
    std::istringstream in(body);
    std::string token;
    while (in >> token) {
      // Only rejects non-numbers; the token itself is kept as text, with its digits as written.
      toNumber(token, path);
      weights.push_back(token);
    }
  }
  // Any count other than 100 fails the whole read.
  if (weights.size() != 100) throw std::runtime_error(path + ": expected 100 weights");
  return weights;
}

std::vector<Table3Row> readTable3(const std::string& rawFolder, int z, std::string& note) {
  // Cleared first so it holds only this element's borrowed rows.
  note.clear();
  const std::string path = rawFolder + "/nist-xaamdi-jl/Z" + std::to_string(z) + ".csv";
  std::vector<Table3Row> rows;
  const auto lines = splitLines(readWhole(path));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (trim(lines[i]).empty()) continue;
    const auto f = splitCsv(lines[i]);
    if (f.size() != 3) throw std::runtime_error(path + ": row without 3 fields");
    rows.push_back({toNumber(f[0], path), toNumber(f[1], path), toNumber(f[2], path)});
  }
  if (rows.empty()) throw std::runtime_error(path + ": no rows");
  // Any main copy whose last energy is under 20 MeV triggers the second copy.
  if (rows.back().energyMeV < 20.0) {
    // The main copy lost its last rows: take them from the second copy of Table 3.
    const std::string second =
        rawFolder + "/nist-xaamdi/z" + (z < 10 ? "0" : "") + std::to_string(z) + ".csv";
    const double last = rows.back().energyMeV;
    for (const auto& line : splitLines(readWhole(second))) {
      // Unlike the main copy, '#' lines and rows without 3 fields are passed over here, not
      // rejected.
      if (trim(line).empty() || trim(line)[0] == '#') continue;
      const auto f = splitCsv(line);
      if (f.size() != 3) continue;
      const double e = toNumber(f[0], second);
      // Only energies above the main copy's last are appended, in file order; the 1e-9 relative
      // margin keeps the last row from being taken twice, so with last = 15 and a second copy of
      // 15 and 20, only 20 is added.
      if (e > last * (1 + 1e-9)) {
        rows.push_back({e, toNumber(f[1], second), toNumber(f[2], second)});
        note += "row " + f[0] + " MeV taken from nist-xaamdi/z" + (z < 10 ? "0" : "") +
                std::to_string(z) + ".csv; ";
      }
    }
  }
  return rows;
}

std::vector<Table1Entry> readTable1(const std::string& rawFolder) {
  const std::string path = rawFolder + "/nist-xaamdi-table1/elements.csv";
  // One slot per element at index z - 1; a slot whose z is still 0 is unfilled.
  std::vector<Table1Entry> table(92);
  int found = 0;
  const auto lines = splitLines(readWhole(path));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = splitCsv(lines[i]);
    // Short lines and Z outside 1 to 92 are passed over silently.
    if (f.size() < 6) continue;
    const int z = static_cast<int>(toNumber(f[0], path));
    if (z < 1 || z > 92) continue;
    // A second row for a filled slot throws rather than overwriting it.
    if (table[z - 1].z != 0) throw std::runtime_error(path + ": two rows for Z = " + f[0]);
    table[z - 1] = {z, f[1], f[2], toNumber(f[5], path)};
    ++found;
  }
  // With duplicates rejected above, 92 found rows means every slot from 1 to 92 is filled.
  if (found != 92) throw std::runtime_error(path + ": expected rows for Z = 1 to 92");
  return table;
}

YieldTable readRadiationYield(const std::string& rawFolder, int z) {
  const std::string path = rawFolder + "/nist-estar/Z" + std::to_string(z) + ".csv";
  YieldTable t;
  const auto lines = splitLines(readWhole(path));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (trim(lines[i]).empty()) continue;
    const auto f = splitCsv(lines[i]);
    // Of the 7 columns only the first (energy) and the sixth (radiation yield) are kept.
    if (f.size() != 7) throw std::runtime_error(path + ": row without 7 fields");
    t.energyMeV.push_back(toNumber(f[0], path));
    t.yield.push_back(toNumber(f[5], path));
  }
  // radiationYield reads the first and last entries and interpolates between neighbours, so it
  // needs at least two rows.
  if (t.energyMeV.size() < 2) throw std::runtime_error(path + ": too few rows");
  return t;
}

}  // namespace quilbo::datagen
