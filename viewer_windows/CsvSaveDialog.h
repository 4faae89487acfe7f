#pragma once
#include <functional>

#include "gui/SaveDialog.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

// The CSV dialog: a drive, folder and file list above a name box; "OK" writes the table
// of the material the windows show as "<folder>/<name>.csv". One class serves both
// viewers' Form8, each in its own look and with its own table; the values-at-one-energy
// window opens it with prepareAndShow().
class CsvSaveDialog : public gui::SaveDialog {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };

  // `shownTable` gives the table of the displayed material as it stands at "OK".
  CsvSaveDialog(Viewer viewer, std::function<text::TextFileWriter()> shownTable,
                QWidget* parent = nullptr);

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  // "OK": the name, then the write; the displayed material is left as it is, and a
  // refusal leaves the dialog open.
  void Form8_Command1_Click();
  void Form8_Command2_Click();  // "Cancel"

 private:
  Viewer viewer_;
  std::function<text::TextFileWriter()> shownTable_;
};

}  // namespace quilbo::viewer_windows
