#pragma once
#include "xsec_builders/BuildOutcome.h"
#include "xsec_builders/BuildRequest.h"
#include "xsec_builders/BuilderSettings.h"

namespace quilbo::xsec_builders {

// The builder behind the cross-section viewer's material editor: amounts are weights on
// any scale; edge lines shifted by 1.0e-5.
class MixtureBuilder {
 public:
  static BuilderSettings settings();
  static BuildOutcome build(const BuildRequest& request);
};

}  // namespace quilbo::xsec_builders
