/*
 * Hands the compound editor's settings to the shared MaterialBuilder: an edge shift of 1.0e-4 and
 * weights of atom count times atomic weight.
 */
#include "xsec_builders/CompoundBuilder.h"

#include "xsec_builders/MaterialBuilder.h"

namespace quilbo::xsec_builders {

BuilderSettings CompoundBuilder::settings() {
  BuilderSettings s;
  s.emptyFileName = editor::BuilderMessage{" Input File name ", true, "", ""};
  s.errorBox = editor::BuilderMessage{" There is an error in the entered data ", true, "", ""};
  s.edgeShiftFactor = 1.0e-4;
  s.weightByAtomicWeight = true;
  return s;
}

BuildOutcome CompoundBuilder::build(const BuildRequest& request) {
  return MaterialBuilder::build(request, settings());
}

}  // namespace quilbo::xsec_builders
