#pragma once
#include "xsec_builders/BuildOutcome.h"
#include "xsec_builders/BuildRequest.h"
#include "xsec_builders/BuilderSettings.h"
#include "xsec_builders/ElementTable.h"

namespace quilbo::xsec_builders {

// The build shared by the compound and the mixture builder: reads the element data files
// of the slots from "ele", puts every element on the union of their energies by log-log
// interpolation, adds them by the mixture rule with mass fractions and writes the new
// cross-section data file into "mix". Paths are relative to the current folder.
class MaterialBuilder {
 public:
  static constexpr int kMaxElementRecords = ElementTable::kMaxRecords;  // records per element file
  static constexpr int kMaxGridPoints = 150;  // energies of the new file
  static constexpr int kPartials = ElementTable::kPartials;

  static BuildOutcome build(const BuildRequest& request, const BuilderSettings& settings);
};

}  // namespace quilbo::xsec_builders
