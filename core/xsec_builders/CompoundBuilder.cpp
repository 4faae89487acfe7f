#include "xsec_builders/CompoundBuilder.h"

#include "xsec_builders/MaterialBuilder.h"

namespace quilbo::xsec {

BuilderSettings CompoundBuilder::settings() {
  BuilderSettings s;
  s.emptyFileName = BuilderMessage{" Input File name ", true, "", ""};
  s.errorBox = BuilderMessage{" There is an error in the entered data ", true, "", ""};
  s.edgeShiftFactor = 1.0e-4;
  s.weightByAtomicWeight = true;
  return s;
}

BuildOutcome CompoundBuilder::build(const BuildRequest& request) {
  return MaterialBuilder::build(request, settings());
}

}  // namespace quilbo::xsec
