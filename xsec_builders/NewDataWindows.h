#pragma once
#include "editor/ElementSlots.h"

namespace quilbo::material_editor {
class Form6;
}

namespace quilbo::xsec_builders {

class Form4;
class Form5;

// The cross-section viewer's windows for new materials and the element slots they
// share: the chooser, the compound editor and the material editor window. Each window
// is created hidden the first time it is touched and lives until the program ends.
class NewDataWindows {
 public:
  // ElementCount, ElementFile, ElementAmount of the cross-section viewer.
  static editor::ElementSlots Slots;

  static Form4* form4();                  // compound editor
  static Form5* form5();                  // "New Data" chooser
  static material_editor::Form6* form6();  // material editor window

  // Installs "Create New Data" and the editors' start-up step into the viewer.
  static void install();

  // The viewer's start-up step: both editors created hidden, their element lists on
  // the folder "ele"; false when that folder is missing.
  static bool prepareEditors();

  // The actions of the editors' save buttons: the compound builder and the mixture
  // builder, with their boxes and the return to the main window.
  static void Form4_Command1_Click();
  static void Form6_Command1_Click();

  // Deletes the windows and empties the slots (program end, and between tests).
  static void destroyAll();

 private:
  static Form4* form4_;
  static Form5* form5_;
  static material_editor::Form6* form6_;
};

}  // namespace quilbo::xsec_builders
