#pragma once
#include "SlotEditorWindow.h"

namespace quilbo::xsec_builders {

// The compound editor of the cross-section viewer ("New chemical compound"): up to 5
// elements by their number of atoms. Its save button runs the compound builder.
class Form4 : public material_editor::SlotEditorWindow {
  Q_OBJECT
 public:
  explicit Form4(editor::ElementSlots& elementSlots, QWidget* parent = nullptr);

  // The opening by the chooser's "Chemical compound" (the show is the chooser's).
  void openForNewCompound() { newMaterialReset(); }

  void Form4_Form_Load() { load(); }
  void Form4_Command3_Click() { headerStep(); }
  void Form4_Command2_Click() { cancel(); }
  void Form4_Command1_Click() { save(); }

  // Slot clicks: the number label and the element box of a slot run the same code.
  void Form4_Label8_Click() { slotClick(1); }
  void Form4_Label9_Click() { slotClick(2); }
  void Form4_Label10_Click() { slotClick(3); }
  void Form4_Label11_Click() { slotClick(4); }
  void Form4_Label12_Click() { slotClick(5); }
  void Form4_Text3_Click() { slotClick(1); }
  void Form4_Text4_Click() { slotClick(2); }
  void Form4_Text5_Click() { slotClick(3); }
  void Form4_Text6_Click() { slotClick(4); }
  void Form4_Text7_Click() { slotClick(5); }

  // Amount boxes.
  void Form4_Text8_Click() { amountBoxClick(1); }
  void Form4_Text9_Click() { amountBoxClick(2); }
  void Form4_Text10_Click() { amountBoxClick(3); }
  void Form4_Text11_Click() { amountBoxClick(4); }
  void Form4_Text12_Click() { amountBoxClick(5); }

  // The Enter chain (key code 13 only).
  void Form4_Text13_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text13); }
  void Form4_Text14_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text14); }
  void Form4_Text2_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text2); }
  void Form4_Text1_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text1); }
};

}  // namespace quilbo::xsec_builders
