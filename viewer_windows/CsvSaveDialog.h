#pragma once
#include <functional>
#include <string>

#include "gui/SaveDialog.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

// The CSV dialog: a drive, folder and file list above a name box; "OK" reads the
// selected data file into the displayed material again and writes its table as
// "<folder>/<name>.csv". One class serves both viewers' Form8, each in its own look and
// with its own reader; the values-at-one-energy window opens it with prepareAndShow().
class CsvSaveDialog : public gui::SaveDialog {
  Q_OBJECT
 public:
  enum class Viewer { CrossSection, Attenuation };

  // What reading the selected data file gives: when read, the table to write and the step
  // by which the displayed material takes the values read; otherwise the refusal message.
  struct Reading {
    std::string refusal;  // empty when read
    text::TextFileWriter table;
    std::function<void()> keep;
  };

  CsvSaveDialog(Viewer viewer, std::function<Reading()> readSelected, QWidget* parent = nullptr);

  void Form8_Drive1_Change();
  void Form8_Dir1_Change();
  void Form8_File1_Click();
  // "OK": the name, then the read, then the write; the displayed material changes only
  // once the table is saved, and a refusal leaves the dialog open.
  void Form8_Command1_Click();
  void Form8_Command2_Click();  // "Cancel"

 private:
  Viewer viewer_;
  std::function<Reading()> readSelected_;
};

}  // namespace quilbo::viewer_windows
