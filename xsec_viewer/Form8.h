#pragma once
#include "SaveDialog.h"

namespace quilbo::xsec_viewer {

// The CSV dialog: a drive, folder and file list above a name box; "OK" reads the file
// named by SelectedDataPath into the displayed material again and writes its
// cross-section table as "<folder>/<name>.csv". The values-at-one-energy window opens it
// with prepareAndShow().
class Form8 : public gui::SaveDialog {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  void Form8_Command1_Click();  // "OK"
  void Form8_Command2_Click();  // "Cancel"
};

}  // namespace quilbo::xsec_viewer
