#include "xsec_builders/NewDataBuild.h"

#include <QDir>
#include <QLineEdit>

#include "material_editor/Form6.h"
#include "gui/ModalBoxes.h"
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

void show(const editor::BuilderMessage& m) {
  gui::modalBoxes().message(QString::fromStdString(m.shownText()),
                            m.exclamation ? gui::ModalBoxes::Icon::Exclamation : gui::ModalBoxes::Icon::None,
                            gui::ModalBoxes::Buttons::Ok, QString::fromStdString(m.title));
}

// The builder's outcome on the screen: its box, and after a save the way back to the
// main window with the material list re-read in its current category.
void finish(const BuildOutcome& outcome, material_editor::SlotEditorWindow& editor, NewDataHost& host) {
  show(outcome.message);
  if (!outcome.saved()) return;
  editor.hideSlotControls();
  editor.hide();
  host.refreshMaterialList();
  host.showMainWindow();
}

}  // namespace

bool NewDataBuild::prepareEditors(Form4& compoundEditor, material_editor::Form6& mixtureEditor) {
  if (!QDir(kElementFolder).exists()) return false;
  compoundEditor.setElementFolder(kElementFolder);
  mixtureEditor.setElementFolder(kElementFolder);
  return true;
}

void NewDataBuild::Form4_Command1_Click(Form4& editor, const editor::ElementSlots& elementSlots, NewDataHost& host) {
  finish(CompoundBuilder::build(requestFrom(editor, elementSlots)), editor, host);
}

void NewDataBuild::Form6_Command1_Click(material_editor::Form6& editor, const editor::ElementSlots& elementSlots,
                                        NewDataHost& host) {
  finish(MixtureBuilder::build(requestFrom(editor, elementSlots)), editor, host);
}

}  // namespace quilbo::xsec_builders
