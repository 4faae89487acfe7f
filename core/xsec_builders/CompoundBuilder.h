#pragma once
#include "xsec_builders/BuildOutcome.h"
#include "xsec_builders/BuildRequest.h"
#include "xsec_builders/BuilderSettings.h"

namespace quilbo::xsec_builders {

// The builder behind the compound editor's save button: amounts are atom counts,
// weighted by the elements' atomic weights; edge lines shifted by 1.0e-4.
class CompoundBuilder {
 public:
  static BuilderSettings settings();
  static BuildOutcome build(const BuildRequest& request);
};

}  // namespace quilbo::xsec_builders
