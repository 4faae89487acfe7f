#pragma once
#include "xsec_builders/BuilderMessage.h"

namespace quilbo::xsec {

// What tells the compound builder and the mixture builder apart.
struct BuilderSettings {
  BuilderMessage emptyFileName;  // shown when the file-name box is empty
  BuilderMessage errorBox;       // the one box of every failure after that test
  double edgeShiftFactor = 0;    // second line of an edge stored at e + f * e
  bool weightByAtomicWeight = false;  // compound: amount times atomic weight
};

}  // namespace quilbo::xsec
