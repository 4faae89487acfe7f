/*
 * Hands the material editor's settings to the shared MaterialBuilder: amounts used directly as
 * weights, an edge shift of 1.0e-5, and an error box titled "Input Error".
 */
#include "xsec_builders/MixtureBuilder.h"

#include "xsec_builders/MaterialBuilder.h"

namespace quilbo::xsec_builders {

BuilderSettings MixtureBuilder::settings() {
  BuilderSettings s;
  s.emptyFileName = editor::BuilderMessage{"ファイル名を入力してください", true, "", ""};
  s.errorBox = editor::BuilderMessage{" There is an error in the entered data ", false, "Input Error", ""};
  s.edgeShiftFactor = 1.0e-5;
  s.weightByAtomicWeight = false;
  return s;
}

BuildOutcome MixtureBuilder::build(const BuildRequest& request) {
  return MaterialBuilder::build(request, settings());
}

}  // namespace quilbo::xsec_builders
