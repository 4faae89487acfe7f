#include "atten_viewer/MixtureBuild.h"

#include <QLineEdit>

#include "atten_viewer/Form1.h"
#include "material_editor/Form6.h"
#include "gui/ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "atten/CoefficientMixtureBuilder.h"

namespace quilbo::atten_viewer {
namespace {

atten::MaterialCategory categoryOf(int option) {
  if (option == 1) return atten::MaterialCategory::HumanTissues;
  if (option == 2) return atten::MaterialCategory::PhantomSubstances;
  return atten::MaterialCategory::Others;
}

atten::MixtureRequest requestFrom(const material_editor::Form6& editor) {
  atten::MixtureRequest request;
  request.fileName = editor.fileNameBox()->text().toStdString();
  request.materialName = editor.nameBox()->text().toStdString();
  request.densityText = editor.densityBox()->text().toStdString();
  request.countText = editor.countBox()->text().toStdString();
  request.category = categoryOf(editor.category());
  request.elements = Module1::ElementSlots;
  return request;
}

}  // namespace

void MixtureBuild::Form6_Command1_Click() {
  material_editor::Form6* editor = Module1::form6();
  const atten::MixtureOutcome outcome = atten::CoefficientMixtureBuilder::build(requestFrom(*editor));
  const editor::BuilderMessage& m = outcome.message;
  gui::modalBoxes().message(QString::fromStdString(m.shownText()),
                            m.exclamation ? gui::ModalBoxes::Icon::Exclamation : gui::ModalBoxes::Icon::None,
                            gui::ModalBoxes::Buttons::Ok, QString::fromStdString(m.title));
  if (!outcome.saved()) return;
  editor->hideSlotControls();
  editor->hide();
  Form1* main = Module1::form1();
  main->refreshMixtureList();
  main->show();
}

}  // namespace quilbo::atten_viewer
