#pragma once
#include "editor/ElementSlots.h"

namespace quilbo::material_editor {
class Form6;
}

namespace quilbo::xsec_builders {

class Form4;
class NewDataHost;

// The cross-section viewer's editors at work: their start-up step, and their save buttons
// running the compound and mixture builders of the core with the boxes they answer.
class NewDataBuild {
 public:
  // The editors' start-up step: both element lists on the folder "ele"; false when that
  // folder is missing.
  static bool prepareEditors(Form4& compoundEditor, material_editor::Form6& mixtureEditor);

  // The save buttons: the builder run on the editor's boxes and `elementSlots`, its box shown,
  // and after a save the editor hidden and the host's main window back with its material
  // list re-read.
  static void Form4_Command1_Click(Form4& editor, const editor::ElementSlots& elementSlots, NewDataHost& host);
  static void Form6_Command1_Click(material_editor::Form6& editor, const editor::ElementSlots& elementSlots,
                                   NewDataHost& host);
};

}  // namespace quilbo::xsec_builders
