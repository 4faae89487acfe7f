/*
 * Fills the settings of the two viewers' material editor windows: the slot behaviour's messages
 * and prompts, the captions, the control names, the element list's file pattern and the client
 * size in twips. Both use 15 rows and the preset name "Mixture". They differ in wording, in the
 * names given to labels in the same places, in the note, and in two behaviour flags.
 */
#include "material_editor/MaterialEditorSettings.h"

#include "workfolder/WorkingFolder.h"

namespace quilbo::material_editor {

MaterialEditorSettings MaterialEditorSettings::forAttenuationViewer() {
  MaterialEditorSettings s;
  SlotEditorBehaviour& b = s.behaviour;
  b.rowCount = 15;
  b.namePreset = QStringLiteral("Mixture");
  b.emptyNameMessage = QStringLiteral(" Input the material name ");
  b.densityMessage = QStringLiteral(" Density is incorrect ");
  b.countMessage = QStringLiteral(" Input number of elements ");
  b.noElementMessage = QStringLiteral(" Select Element ");
  b.amountPrompt = QStringLiteral(" Input Weirht(%) ");
  // Only this window warns on Enter in an empty file name box and keeps the focus there; the other
  // moves on to the save button.
  b.emptyFileNameStopsEnter = true;
  b.emptyFileNameMessage = QStringLiteral("Input File name ");
  // The element list starts hidden here; newMaterialReset shows it again.
  b.elementListHiddenAtLoad = true;
  s.caption = QStringLiteral("New Compound or New Mixture");
  s.title = QStringLiteral("Create new material data");
  // Only this window has a note, which adds the note label and a separator line and pushes the
  // rest 480 twips down.
  s.note = QStringLiteral("Calculate according to the Bragg's addition law");
  s.nameLabel = QStringLiteral("Material name");
  s.fileNameLabel = QStringLiteral("Input file name without the extension");
  s.instruction1 = QStringLiteral("(1) Select element");
  s.instruction1Name = QStringLiteral("Label14");
  s.instruction2 = QStringLiteral("(2) Click number");
  s.instruction2Name = QStringLiteral("Label25");
  s.categoryLabel = QStringLiteral("Category ");
  s.categoryLabelName = QStringLiteral("Label29");
  s.numberHeadName = QStringLiteral("Label27");
  s.countNoteName = QStringLiteral("Label28");
  s.unitLabelName = QStringLiteral("Label24");
  // The pattern is '*' followed by the extension, so the list offers only files ending in it; the
  // two viewers use different extensions.
  s.elementPattern = QLatin1Char('*') + QString::fromLatin1(workfolder::kCoefficientElementExtension);
  s.clientWidthTwips = 6165;
  s.clientHeightTwips = 11160;
  return s;
}

MaterialEditorSettings MaterialEditorSettings::forCrossSectionViewer() {
  MaterialEditorSettings s;
  SlotEditorBehaviour& b = s.behaviour;
  b.rowCount = 15;
  b.namePreset = QStringLiteral("Mixture");
  b.emptyNameMessage = QStringLiteral(" Input the Name ");
  b.densityMessage = QStringLiteral(" Inappropriate density input ");
  b.countMessage = QStringLiteral(" Input the number of element ");
  b.noElementMessage = QStringLiteral(" Select a element ");
  b.amountPrompt = QStringLiteral(" Enter the weight ");
  // With this flag off, Enter in an empty file name box moves to the save button as from a filled
  // one, if save is enabled.
  b.emptyFileNameStopsEnter = false;
  b.elementListHiddenAtLoad = false;
  s.caption = QStringLiteral("New mixture medium");
  s.title = QStringLiteral("Create a new mixture data");
  s.nameLabel = QStringLiteral("Substance name");
  s.fileNameLabel = QStringLiteral("File name without the extension");
  s.instruction1 = QStringLiteral("1  Select element");
  // In this window the name Label24 goes to the first instruction, while the attenuation window
  // gives it to the unit label; this window calls its unit label Label14.
  s.instruction1Name = QStringLiteral("Label24");
  s.instruction2 = QStringLiteral("2  Click the target No.");
  s.instruction2Name = QStringLiteral("Label25");
  s.categoryLabel = QStringLiteral("Category");
  s.categoryLabelName = QStringLiteral("Label27");
  s.numberHeadName = QStringLiteral("Label28");
  s.countNoteName = QStringLiteral("Label26");
  s.unitLabelName = QStringLiteral("Label14");
  s.elementPattern = QLatin1Char('*') + QString::fromLatin1(workfolder::kElementExtension);
  // Wider but shorter than the attenuation window, which also fits the note and its line.
  s.clientWidthTwips = 6705;
  s.clientHeightTwips = 9750;
  return s;
}

}  // namespace quilbo::material_editor
