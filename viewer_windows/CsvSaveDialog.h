#pragma once
#include <functional>

#include "gui/SaveDialog.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

// The CSV dialog: a drive, folder and file list above a name box; "OK" writes the table
// of the material the windows show as "<folder>/<name>.csv". One class serves both
// viewers' Form8, each handing in its look, its rules for the name and its texts
// (Settings), and its table; the values-at-one-energy window opens it with
// prepareAndShow(), and the viewer closes it when "OK" draws another material.
class CsvSaveDialog : public gui::SaveDialog {
  Q_OBJECT
 public:
  // What differs between the viewers' dialogs.
  struct Settings {
    gui::SaveDialog::Look look;  // over sharedLook()
    // The message for an empty name box; an empty text lets the empty name through, and
    // the table is written as "<folder>/.csv".
    QString emptyNameText;
    QString doneText;  // told once the table is saved
  };

  // What the dialog shows in every viewer: the heading, the pattern, the tab order; the
  // viewer adds its name, caption, size, places and name label.
  static gui::SaveDialog::Look sharedLook();

  // `shownTable` gives the table of the displayed material as it stands at "OK".
  CsvSaveDialog(const Settings& settings, std::function<text::TextFileWriter()> shownTable,
                QWidget* parent = nullptr);

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  // "OK": the name, then the write; the displayed material is left as it is, and a
  // refusal leaves the dialog open.
  void Form8_Command1_Click();
  void Form8_Command2_Click();  // "Cancel"

 private:
  QString emptyNameText_;
  QString doneText_;
  std::function<text::TextFileWriter()> shownTable_;
};

}  // namespace quilbo::viewer_windows
