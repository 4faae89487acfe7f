#pragma once
#include "editor/BuilderMessage.h"

namespace quilbo::xsec_builders {

// What tells the compound builder and the mixture builder apart.
struct BuilderSettings {
  editor::BuilderMessage emptyFileName;  // shown when the file-name box is empty
  editor::BuilderMessage errorBox;       // the one box of every failure after that test
  double edgeShiftFactor = 0;    // second line of an edge stored at e + f * e
  bool weightByAtomicWeight = false;  // compound: amount times atomic weight
};

}  // namespace quilbo::xsec_builders
