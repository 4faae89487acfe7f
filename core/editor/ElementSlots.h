#pragma once
#include <array>
#include <string>

namespace quilbo::editor {

// Highest slot number of the material editor window.
constexpr int kMaxSlots = 15;

// The element slots a viewer keeps for the whole run: the count of the last header step
// and, for rows 1 to 15 (index 0 unused), the element data file and the amount (a
// weight, or an atom count in the compound editor). The editor windows write them; the
// builders read them.
struct ElementSlots {
  double elementCount = 0;                              // ElementCount, fraction kept
  std::array<std::string, kMaxSlots + 1> elementFile;   // ElementFile
  std::array<double, kMaxSlots + 1> elementAmount{};    // ElementAmount

  // Entries 1 to 15 emptied: no file, amount 0. The count is left as it is.
  void emptyEntries() {
    for (int k = 1; k <= kMaxSlots; ++k) {
      elementFile[k].clear();
      elementAmount[k] = 0;
    }
  }
};

}  // namespace quilbo::editor
