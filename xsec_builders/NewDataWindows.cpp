/*
 * Holds the viewer's new-material windows in lazily created statics that share one ElementSlots
 * value, and installs the viewer's PrepareEditors and CreateNewData hooks. Each editor is tied to
 * the main window and given a save action. That action turns the editor's boxes and the shared
 * slots into a BuildRequest, runs the compound or mixture builder and shows its message. Only a
 * saved outcome hides the editor and brings the main window back with its list re-read. destroyAll
 * deletes the windows and resets the slots, so the next access builds them again.
 */
#include "NewDataWindows.h"

#include <QDir>
#include <QLineEdit>

#include "Form1.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "ModalBoxes.h"
#include "Module1.h"
#include "xsec_builders/CompoundBuilder.h"
#include "xsec_builders/MixtureBuilder.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::xsec_builders {
namespace {

const QString kElementFolder = QString::fromLatin1(workfolder::kElementFolder);

// Option 1 maps to human tissues and option 2 to phantom substances. Any other value, including 0
// or 3, maps to Others.
xsec::MaterialCategory categoryOf(int option) {
  if (option == 1) return xsec::MaterialCategory::HumanTissues;
  if (option == 2) return xsec::MaterialCategory::PhantomSubstances;
  return xsec::MaterialCategory::Others;
}

xsec::BuildRequest requestFrom(const material_editor::SlotEditorWindow& editor) {
  xsec::BuildRequest request;
  request.fileName = editor.fileNameBox()->text().toStdString();
  request.materialName = editor.nameBox()->text().toStdString();
  request.densityText = editor.densityBox()->text().toStdString();
  request.category = categoryOf(editor.category());
  // The elements come from the static Slots, the same object both editors received by reference at
  // construction, so they reflect what the user entered.
  request.elements = NewDataWindows::Slots;
  return request;
}

void show(const xsec::BuilderMessage& m) {
  // The message's exclamation flag chooses the icon, and its title becomes the box title.
  gui::modalBoxes().message(QString::fromStdString(m.shownText()),
                            m.exclamation ? gui::ModalBoxes::Icon::Exclamation : gui::ModalBoxes::Icon::None,
                            gui::ModalBoxes::Buttons::Ok, QString::fromStdString(m.title));
}

// The builder's outcome on the screen: its box, and after a save the way back to the
// main window with the material list re-read in its current category.
void finish(const xsec::BuildOutcome& outcome, material_editor::SlotEditorWindow& editor) {
  show(outcome.message);
  if (!outcome.saved()) return;
  editor.hideSlotControls();
  editor.hide();
  xsec_viewer::Form1* main = xsec_viewer::Module1::form1();
  main->refreshMaterialList();
  main->show();
}

}  // namespace

editor::ElementSlots NewDataWindows::Slots;
Form4* NewDataWindows::form4_ = nullptr;
Form5* NewDataWindows::form5_ = nullptr;
material_editor::Form6* NewDataWindows::form6_ = nullptr;

Form4* NewDataWindows::form4() {
  if (!form4_) {
    // Form4 takes Slots by reference, so the slot edits made in the window land directly in the
    // shared static.
    form4_ = new Form4(Slots);
    form4_->setMainWindow(xsec_viewer::Module1::form1());
    // The save action is a captureless lambda calling the static handler, so it holds no pointer
    // to anything that could be deleted.
    form4_->setSaveAction([] { Form4_Command1_Click(); });
  }
  return form4_;
}

Form5* NewDataWindows::form5() {
  if (!form5_) form5_ = new Form5();
  return form5_;
}

material_editor::Form6* NewDataWindows::form6() {
  if (!form6_) {
    form6_ = new material_editor::Form6(material_editor::MaterialEditorSettings::forCrossSectionViewer(), Slots);
    form6_->setMainWindow(xsec_viewer::Module1::form1());
    form6_->setSaveAction([] { Form6_Command1_Click(); });
  }
  return form6_;
}

void NewDataWindows::install() {
  // Both hooks are captureless lambdas that forward to the statics of this class.
  xsec_viewer::Module1::PrepareEditors = [] { return prepareEditors(); };
  xsec_viewer::Module1::CreateNewData = [] { form5()->show(); };
}

bool NewDataWindows::prepareEditors() {
  // A missing element folder returns false before either editor is created. Otherwise the first
  // access through form4() and form6() builds them.
  if (!QDir(kElementFolder).exists()) return false;
  form4()->setElementFolder(kElementFolder);
  form6()->setElementFolder(kElementFolder);
  return true;
}

void NewDataWindows::Form4_Command1_Click() {
  finish(xsec::CompoundBuilder::build(requestFrom(*form4())), *form4());
}

void NewDataWindows::Form6_Command1_Click() {
  finish(xsec::MixtureBuilder::build(requestFrom(*form6())), *form6());
}

void NewDataWindows::destroyAll() {
  // Each pointer is set to null after deletion so that the next accessor call creates a fresh
  // window instead of using a freed one.
  delete form4_;
  form4_ = nullptr;
  delete form5_;
  form5_ = nullptr;
  delete form6_;
  form6_ = nullptr;
  // The slots are reset to a default-constructed value, which clears any elements left from an
  // earlier session.
  Slots = editor::ElementSlots();
}

}  // namespace quilbo::xsec_builders
