#pragma once
#include <QString>

#include "material_editor/SlotEditorBehaviour.h"

namespace quilbo::material_editor {

// What the two viewers' material editor windows do and show differently.
struct MaterialEditorSettings {
  SlotEditorBehaviour behaviour;
  QString caption;
  QString title;            // Label3
  QString note;             // under the title; empty for none
  QString nameLabel;        // Label6
  QString fileNameLabel;    // Label1
  QString instruction1, instruction1Name;  // "(1) Select element" and its control name
  QString instruction2, instruction2Name;
  QString categoryLabel, categoryLabelName;
  QString numberHeadName, countNoteName, unitLabelName;
  QString elementPattern;   // of the element list
  int clientWidthTwips = 0;
  int clientHeightTwips = 0;

  static MaterialEditorSettings forAttenuationViewer();
  static MaterialEditorSettings forCrossSectionViewer();
};

}  // namespace quilbo::material_editor
