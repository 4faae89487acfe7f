#pragma once
#include "xsec_builders/NewDataHost.h"

namespace quilbo::xsec_viewer {

// The cross-section viewer as host of its windows for new materials: its editors and its
// main window, as Module1 holds them.
class NewDataLink final : public xsec_builders::NewDataHost {
 public:
  xsec_builders::Form4* compoundEditor() override;
  material_editor::Form6* mixtureEditor() override;
  void refreshMaterialList() override;
  void showMainWindow() override;
};

}  // namespace quilbo::xsec_viewer
