#include "xsec_builders/NewDataBuild.h"

#include <QDir>
#include <QLineEdit>

#include "material_editor/BuilderMessageBox.h"
#include "material_editor/Form6.h"
#include "editor/MissingAmount.h"
#include "xsec_builders/CompoundBuilder.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/MixtureBuilder.h"
#include "xsec_builders/NewDataHost.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::xsec_builders {
namespace {

const QString kElementFolder = QString::fromLatin1(workfolder::kElementFolder);

xsec::MaterialCategory categoryOf(int option) {
  if (option == 1) return xsec::MaterialCategory::HumanTissues;
  if (option == 2) return xsec::MaterialCategory::PhantomSubstances;
  return xsec::MaterialCategory::Others;
}

BuildRequest requestFrom(const material_editor::SlotEditorWindow& editor, const editor::ElementSlots& elementSlots) {
  BuildRequest request;
  request.fileName = editor.fileNameBox()->text().toStdString();
  request.materialName = editor.nameBox()->text().toStdString();
  request.densityText = editor.densityBox()->text().toStdString();
  request.category = categoryOf(editor.category());
  request.elements = elementSlots;
  return request;
}

// The builder's outcome on the screen: its box, and after a save the way back to the
// main window with the material list re-read in its current category.
void finish(const BuildOutcome& outcome, material_editor::SlotEditorWindow& editor, NewDataHost& host) {
  material_editor::showBuilderMessage(outcome.message);
  if (!outcome.saved()) return;
  editor.hideSlotControls();
  editor.hide();
  host.refreshMaterialList();
  host.showMainWindow();
}

// Runs `build` on the window's description unless a slot it hands over holds no positive
// amount, which the box names instead; the window then stays as it is.
void buildFrom(material_editor::SlotEditorWindow& window, const editor::ElementSlots& elementSlots,
               NewDataHost& host, BuildOutcome (*build)(const BuildRequest&)) {
  if (const std::optional<editor::BuilderMessage> refusal =
          editor::missingAmount(elementSlots, elementSlots.elementCount)) {
    material_editor::showBuilderMessage(*refusal);
    return;
  }
  finish(build(requestFrom(window, elementSlots)), window, host);
}

}  // namespace

bool NewDataBuild::prepareEditors(Form4& compoundEditor, material_editor::Form6& mixtureEditor) {
  if (!QDir(kElementFolder).exists()) return false;
  compoundEditor.setElementFolder(kElementFolder);
  mixtureEditor.setElementFolder(kElementFolder);
  return true;
}

void NewDataBuild::Form4_Command1_Click(Form4& editor, const editor::ElementSlots& elementSlots, NewDataHost& host) {
  buildFrom(editor, elementSlots, host, &CompoundBuilder::build);
}

void NewDataBuild::Form6_Command1_Click(material_editor::Form6& editor, const editor::ElementSlots& elementSlots,
                                        NewDataHost& host) {
  buildFrom(editor, elementSlots, host, &MixtureBuilder::build);
}

}  // namespace quilbo::xsec_builders
