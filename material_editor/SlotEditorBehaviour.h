#pragma once
#include <QString>

namespace quilbo::material_editor {

// What a slot editor window does differently: the material editor window of either
// viewer, or the cross-section viewer's compound editor.
struct SlotEditorBehaviour {
  int rowCount = 15;                 // slot rows of the window
  QString namePreset;                // name box after a reset or an empty name
  QString emptyNameMessage;
  QString densityMessage;
  QString countMessage;
  QString noElementMessage;
  QString amountPrompt;              // prompt of the input box for a row's amount
  bool refuseNonPositiveAmount = false;  // compound editor: atom counts above 0 only
  QString incorrectAmountMessage;
  bool elementBoxClickIsSlotClick = false;  // compound editor: element box acts as the number
  bool emptyFileNameStopsEnter = false;     // attenuation viewer: Enter in an empty file name
  QString emptyFileNameMessage;
  bool elementListHiddenAtLoad = false;     // attenuation viewer
};

}  // namespace quilbo::material_editor
