#pragma once
#include "material_editor/MaterialEditorSettings.h"
#include "material_editor/SlotEditorWindow.h"

namespace quilbo::material_editor {

// The material editor window: a new mixture or compound of up to 15 elements by weight.
// Each viewer makes its own instance with its own settings and element slots; the
// save button's action is the viewer's mixture builder.
class Form6 : public SlotEditorWindow {
  Q_OBJECT
 public:
  Form6(const MaterialEditorSettings& settings, editor::ElementSlots& elementSlots,
        QWidget* parent = nullptr);

  void Form6_Form_Load() { load(); }
  void Form6_Command1_Click() { save(); }
};

}  // namespace quilbo::material_editor
