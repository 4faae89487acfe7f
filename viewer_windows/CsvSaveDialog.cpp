#include "viewer_windows/CsvSaveDialog.h"

#include <QLineEdit>

#include "gui/ModalBoxes.h"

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

CsvSaveDialog::CsvSaveDialog(const Settings& settings, std::function<Reading()> readSelected,
                             QWidget* parent)
    : SaveDialog(settings.look,
                 {[this] { Form8_Drive1_Change(); }, [this] { Form8_Dir1_Change(); },
                  [this] { Form8_File1_Click(); }, [this] { Form8_Command1_Click(); },
                  [this] { Form8_Command2_Click(); }},
                 parent),
      emptyNameText_(settings.emptyNameText),
      doneText_(settings.doneText),
      readSelected_(std::move(readSelected)) {
  chain().startAtWorkingFolder();
}

void CsvSaveDialog::Form8_Drive1_Change() { chain().followDrive(); }

void CsvSaveDialog::Form8_Dir1_Change() { chain().followFolder(); }

void CsvSaveDialog::Form8_File1_Click() { chain().takePickedName(text1()); }

void CsvSaveDialog::Form8_Command1_Click() {
  if (!nameIsUsable(emptyNameText_)) return;
  const Reading read = readSelected_();
  if (!read.refusal.empty()) {
    modalBoxes().message(QString::fromStdString(read.refusal), ModalBoxes::Icon::Exclamation);
    return;
  }
  const auto write = [&read](const QString& path, std::string* why) {
    return read.table.saveTelling(path.toStdString(), why);
  };
  if (!writeTarget(QStringLiteral(".csv"), write,
                   QStringLiteral(" The file \"%1\" cannot be written "))) {
    return;
  }
  if (read.keep) read.keep();
  finish(doneText_);
}

void CsvSaveDialog::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::viewer_windows
