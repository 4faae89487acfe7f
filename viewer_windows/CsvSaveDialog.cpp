#include "viewer_windows/CsvSaveDialog.h"

#include <QLineEdit>

#include "gui/WindowLook.h"

namespace quilbo::viewer_windows {

using namespace quilbo::gui;

namespace {

SaveDialog::Look dialogLook(CsvSaveDialog::Viewer viewer) {
  const bool xs = viewer == CsvSaveDialog::Viewer::CrossSection;
  SaveDialog::Look look;
  look.objectName = QStringLiteral("Form8");
  look.title = xs ? QStringLiteral("Save  in CSV format") : QStringLiteral("Save  in the CSV format");
  look.widthTwips = xs ? 6390 : 5910;
  look.heightTwips = xs ? 9615 : 9195;
  look.heading = QStringLiteral("Save in the Excel csv format");
  look.headingRect = xs ? twipsRect(600, 120, 4125, 405) : twipsRect(480, 120, 4125, 405);
  look.headingPoints = 18;
  look.pattern = QStringLiteral("*.csv");
  if (xs) {
    look.lists = {twipsRect(240, 600, 5655, 360), twipsRect(240, 960, 5655, 2250),
                  twipsRect(240, 3240, 5775, 4170)};
  } else {
    look.lists = {twipsRect(360, 720, 4935, 360), twipsRect(360, 1080, 4935, 1980),
                  twipsRect(360, 3120, 5055, 3930)};
  }
  look.nameLabel = xs ? QStringLiteral("Input the File name without the extension")
                      : QStringLiteral("Input the file name without the extension");
  look.nameLabelRect = xs ? twipsRect(240, 7680, 5160, 345) : twipsRect(240, 7200, 5085, 345);
  look.nameBox = xs ? twipsRect(240, 8280, 5775, 330) : twipsRect(360, 7800, 5055, 330);
  look.ok = xs ? twipsRect(1800, 8880, 1095, 495) : twipsRect(1440, 8400, 1095, 495);
  look.cancel = xs ? twipsRect(3720, 8880, 1095, 495) : twipsRect(3240, 8400, 1095, 495);
  look.tabDownwards = false;
  return look;
}

}  // namespace

CsvSaveDialog::CsvSaveDialog(Viewer viewer, std::function<text::TextFileWriter()> shownTable,
                             QWidget* parent)
    : SaveDialog(dialogLook(viewer),
                 {[this] { Form8_Drive1_Change(); }, [this] { Form8_Dir1_Change(); },
                  [this] { Form8_File1_Click(); }, [this] { Form8_Command1_Click(); },
                  [this] { Form8_Command2_Click(); }},
                 parent),
      viewer_(viewer),
      shownTable_(std::move(shownTable)) {
  chain().startAtWorkingFolder();
}

void CsvSaveDialog::Form8_Drive1_Change() { chain().followDrive(); }

void CsvSaveDialog::Form8_Dir1_Change() { chain().followFolder(); }

void CsvSaveDialog::Form8_File1_Click() { chain().takePickedName(text1()); }

void CsvSaveDialog::Form8_Command1_Click() {
  const bool xs = viewer_ == Viewer::CrossSection;
  // The attenuation viewer's dialog lets an empty name through: it writes "<folder>/.csv".
  if (!nameIsUsable(xs ? QStringLiteral(" Input the File name ") : QString())) return;
  const text::TextFileWriter table = shownTable_();
  const auto write = [&table](const QString& path, std::string* why) {
    return table.saveTelling(path.toStdString(), why);
  };
  if (!writeTarget(QStringLiteral(".csv"), write,
                   QStringLiteral(" The file \"%1\" cannot be written "))) {
    return;
  }
  finish(xs ? QStringLiteral("  Data saved in the Excel csv format ")
            : QStringLiteral(" Data saved in Excel csv format "));
}

void CsvSaveDialog::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::viewer_windows
