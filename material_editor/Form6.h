#pragma once
#include "MaterialEditorSettings.h"
#include "SlotEditorWindow.h"

namespace quilbo::material_editor {

// The material editor window: a new mixture or compound of up to 15 elements by weight.
// Each viewer makes its own instance with its own settings and element slots; the
// save button's action is the viewer's mixture builder.
class Form6 : public SlotEditorWindow {
  Q_OBJECT
 public:
  Form6(const MaterialEditorSettings& settings, editor::ElementSlots& elementSlots,
        QWidget* parent = nullptr);

  const MaterialEditorSettings& settings() const { return settings_; }

  void Form6_Form_Load() { load(); }
  void Form6_Command3_Click() { headerStep(); }
  void Form6_Command2_Click() { cancel(); }
  void Form6_Command1_Click() { save(); }

  // Number labels of rows 1 to 15.
  void Form6_Label8_Click() { slotClick(1); }
  void Form6_Label9_Click() { slotClick(2); }
  void Form6_Label10_Click() { slotClick(3); }
  void Form6_Label11_Click() { slotClick(4); }
  void Form6_Label12_Click() { slotClick(5); }
  void Form6_Label13_Click() { slotClick(6); }
  void Form6_Label15_Click() { slotClick(7); }
  void Form6_Label16_Click() { slotClick(8); }
  void Form6_Label17_Click() { slotClick(9); }
  void Form6_Label18_Click() { slotClick(10); }
  void Form6_Label19_Click() { slotClick(11); }
  void Form6_Label20_Click() { slotClick(12); }
  void Form6_Label21_Click() { slotClick(13); }
  void Form6_Label22_Click() { slotClick(14); }
  void Form6_Label23_Click() { slotClick(15); }

  // Weight boxes of rows 1 to 15.
  void Form6_Text8_Click() { amountBoxClick(1); }
  void Form6_Text9_Click() { amountBoxClick(2); }
  void Form6_Text10_Click() { amountBoxClick(3); }
  void Form6_Text11_Click() { amountBoxClick(4); }
  void Form6_Text12_Click() { amountBoxClick(5); }
  void Form6_Text20_Click() { amountBoxClick(6); }
  void Form6_Text21_Click() { amountBoxClick(7); }
  void Form6_Text22_Click() { amountBoxClick(8); }
  void Form6_Text23_Click() { amountBoxClick(9); }
  void Form6_Text24_Click() { amountBoxClick(10); }
  void Form6_Text30_Click() { amountBoxClick(11); }
  void Form6_Text31_Click() { amountBoxClick(12); }
  void Form6_Text32_Click() { amountBoxClick(13); }
  void Form6_Text33_Click() { amountBoxClick(14); }
  void Form6_Text34_Click() { amountBoxClick(15); }

  // The Enter chain (key code 13 only; other keys are left to the box).
  void Form6_Text13_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text13); }
  void Form6_Text14_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text14); }
  void Form6_Text2_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text2); }
  void Form6_Text1_KeyDown(int keyCode) { if (keyCode == 13) enterChain(Text1); }

 private:
  MaterialEditorSettings settings_;
};

}  // namespace quilbo::material_editor
