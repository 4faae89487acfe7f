/*
 * Writes the displayed material's table as a .csv file through the shared save dialog. The
 * viewer's Settings supply the look, the empty-name text and the success text. The five
 * base-dialog callbacks lead to this class's handlers, and "OK" runs the name check, then
 * writeTarget(), then finish().
 */
#include "viewer_windows/CsvSaveDialog.h"

#include <QLineEdit>

namespace quilbo::viewer_windows {

using namespace quilbo::gui;

SaveDialog::Look CsvSaveDialog::sharedLook() {
  SaveDialog::Look look;
  look.heading = QStringLiteral("Save in the Excel csv format");
  look.headingPoints = 18;
  look.pattern = QStringLiteral("*.csv");
  look.tabDownwards = false;
  return look;
}

CsvSaveDialog::CsvSaveDialog(const Settings& settings, std::function<text::TextFileWriter()> shownTable,
                             QWidget* parent)
    : SaveDialog(settings.look,
                 {[this] { Form8_Drive1_Change(); }, [this] { Form8_Dir1_Change(); },
                  [this] { Form8_File1_Click(); }, [this] { Form8_Command1_Click(); },
                  [this] { Form8_Command2_Click(); }},
                 parent),
      emptyNameText_(settings.emptyNameText),
      doneText_(settings.doneText),
      shownTable_(std::move(shownTable)) {
  chain().startAtWorkingFolder();
}

void CsvSaveDialog::Form8_Drive1_Change() { chain().followDrive(); }

void CsvSaveDialog::Form8_Dir1_Change() { chain().followFolder(); }

void CsvSaveDialog::Form8_File1_Click() { chain().takePickedName(text1()); }

void CsvSaveDialog::Form8_Command1_Click() {
  if (!nameIsUsable(emptyNameText_)) return;
  // The table is taken once, after the name check. The lambda holds it by reference, which is
  // valid because writeTarget() uses it within this call.
  const text::TextFileWriter table = shownTable_();
  const auto write = [&table](const QString& path, std::string* why) {
    return table.saveTelling(path.toStdString(), why);
  };
  if (!writeTarget(QStringLiteral(".csv"), write,
                   QStringLiteral(" The file \"%1\" cannot be written "))) {
    return;
  }
  // Reached only after a successful write, so doneText_ never follows a failure.
  finish(doneText_);
}

// Cancel hides the dialog without destroying it.
void CsvSaveDialog::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::viewer_windows
