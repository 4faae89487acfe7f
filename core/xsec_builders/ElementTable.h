#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quilbo::xsec_builders {

// One element data file as the cross-section builders use it: the records the viewer
// reads (readCrossSectionFile), the second line of each edge moved up in energy, and the
// atomic weight of the line after the records, which the viewer does not read.
struct ElementTable {
  static constexpr int kMinRecords = 2;    // below two, no line to interpolate along
  static constexpr int kMaxRecords = 120;  // the builders' capacity
  static constexpr int kPartials = 5;
  static constexpr int kFirstRecordLine = 4;  // after the name, density and count lines

  std::vector<double> energyMeV;                            // after the edge shift
  std::vector<std::array<double, kPartials>> valueCm2PerG;  // in the file's column order
  double atomicWeight = 0;
};

// What reading an element file came to: the table, or the fault naming the file and,
// where there is one, the line.
struct ElementTableRead {
  std::optional<ElementTable> table;
  std::string fault;
};

// Reads the element file at `path`. Refused: whatever the viewer refuses, with the
// viewer's message; a name line holding a comma (the builders' item reading would end
// the name there); a record count outside kMinRecords to kMaxRecords; an atomic-weight
// line (line 4 + N) that is not one positive number alone; a read of the file that fails,
// named on the line where it failed. A record at the same energy as
// the one before it (as stored) is stored at e + shiftFactor * e.
ElementTableRead readElementTable(const std::string& path, double shiftFactor);

}  // namespace quilbo::xsec_builders
