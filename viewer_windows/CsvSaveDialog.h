#pragma once
#include <functional>
#include <string>

#include "gui/SaveDialog.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

// The CSV dialog: a drive, folder and file list above a name box; "OK" reads the
// selected data file into the displayed material again and writes its table as
// "<folder>/<name>.csv". One class serves both viewers' Form8, each handing in its look,
// its rules for the name and its texts (Settings), and its reader; the values-at-one-energy
// window opens it with prepareAndShow().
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

  // What reading the selected data file gives: when read, the table to write and the step
  // by which the displayed material takes the values read; otherwise the refusal message.
  struct Reading {
    std::string refusal;  // empty when read
    text::TextFileWriter table;
    std::function<void()> keep;
  };

  CsvSaveDialog(const Settings& settings, std::function<Reading()> readSelected,
                QWidget* parent = nullptr);

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  // "OK": the name, then the read, then the write; the displayed material changes only
  // once the table is saved, and a refusal leaves the dialog open.
  void Form8_Command1_Click();
  void Form8_Command2_Click();  // "Cancel"

 private:
  QString emptyNameText_;
  QString doneText_;
  std::function<Reading()> readSelected_;
};

}  // namespace quilbo::viewer_windows
