/*
 * Reads the material editor window's boxes into a mixture request and checks that each element
 * slot the typed count will use holds a weight. It then runs the coefficient mixture builder and
 * shows its message. After a saved mixture, the editor hides its slot controls and itself, and the
 * main window re-reads its mixture list and comes back. The element slots come from
 * Module1::ElementSlots, the same ones the editor window is built with.
 */
#include "atten_viewer/MixtureBuild.h"

#include <QLineEdit>

#include "atten_viewer/Form1.h"
#include "material_editor/BuilderMessageBox.h"
#include "material_editor/Form6.h"
#include "editor/MissingAmount.h"
#include "text/LenientNumber.h"
#include "atten_viewer/Module1.h"
#include "atten/CoefficientMixtureBuilder.h"

namespace quilbo::atten_viewer {
namespace {

// Option 1 gives human tissues and 2 phantom substances; any other value, 0 or 3 for example,
// falls to Others.
atten::MaterialCategory categoryOf(int option) {
  if (option == 1) return atten::MaterialCategory::HumanTissues;
  if (option == 2) return atten::MaterialCategory::PhantomSubstances;
  return atten::MaterialCategory::Others;
}

// Density and count go over as typed text, for the builder to parse.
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
  const atten::MixtureRequest request = requestFrom(*editor);
  // The builder reads the count box again; the slots it will use must each hold a weight.
  if (const std::optional<editor::BuilderMessage> refusal =
          editor::missingAmount(request.elements, text::parseLenient(request.countText))) {
    material_editor::showBuilderMessage(*refusal);
    return;
  }
  // Runs only once the weight check has passed.
  const atten::MixtureOutcome outcome = atten::CoefficientMixtureBuilder::build(request);
  // The message is shown whether or not the save succeeded.
  material_editor::showBuilderMessage(outcome.message);
  // When nothing was saved, the editor stays open with its contents.
  if (!outcome.saved()) return;
  editor->hideSlotControls();
  editor->hide();
  Form1* main = Module1::form1();
  main->refreshMixtureList();
  main->show();
}

}  // namespace quilbo::atten_viewer
