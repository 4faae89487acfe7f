#pragma once
#include "material_editor/SlotEditorWindow.h"

namespace quilbo::xsec_builders {

// The compound editor of the cross-section viewer ("New chemical compound"): up to 5
// elements by their number of atoms. Its save button runs the compound builder.
class Form4 : public material_editor::SlotEditorWindow {
  Q_OBJECT
 public:
  explicit Form4(editor::ElementSlots& elementSlots, QWidget* parent = nullptr);

  // The opening by the chooser's "Chemical compound" (the show is the chooser's).
  void openForNewCompound() { newMaterialReset(); }

  void Form4_Form_Load() { load(); }
  void Form4_Command2_Click() { cancel(); }
  void Form4_Command1_Click() { save(); }
};

}  // namespace quilbo::xsec_builders
