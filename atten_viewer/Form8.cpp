#include "atten_viewer/Form8.h"

#include <QLineEdit>

#include "ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "WindowLook.h"
#include "atten/CoefficientCsv.h"
#include "atten/CoefficientFile.h"
#include "atten/MaterialColumns.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

namespace {

SaveDialog::Look form8Look() {
  SaveDialog::Look look;
  look.objectName = QStringLiteral("Form8");
  look.title = QStringLiteral("Save  in the CSV format");
  look.widthTwips = 5910;
  look.heightTwips = 9195;
  look.heading = QStringLiteral("Save in the Excel csv format");
  look.headingRect = twipsRect(480, 120, 4125, 405);
  look.headingPoints = 18;
  look.pattern = QStringLiteral("*.csv");
  look.lists = {twipsRect(360, 720, 4935, 360), twipsRect(360, 1080, 4935, 1980),
                twipsRect(360, 3120, 5055, 3930)};
  look.nameLabel = QStringLiteral("Input the file name without the extension");
  look.nameLabelRect = twipsRect(240, 7200, 5085, 345);
  look.nameBox = twipsRect(360, 7800, 5055, 330);
  look.ok = twipsRect(1440, 8400, 1095, 495);
  look.cancel = twipsRect(3240, 8400, 1095, 495);
  look.tabDownwards = false;
  return look;
}

}  // namespace

Form8::Form8(QWidget* parent)
    : SaveDialog(form8Look(),
                 {[this] { Form8_Drive1_Change(); }, [this] { Form8_Dir1_Change(); },
                  [this] { Form8_File1_Click(); }, [this] { Form8_Command1_Click(); },
                  [this] { Form8_Command2_Click(); }},
                 parent) {
  chain().startAtWorkingFolder();
}

void Form8::Form8_Drive1_Change() { chain().followDrive(); }

void Form8::Form8_Dir1_Change() { chain().followFolder(); }

void Form8::Form8_File1_Click() { chain().takePickedName(text1()); }

void Form8::Form8_Command1_Click() {
  if (!nameIsUsable(QString())) return;
  // Read into a fresh material; the displayed one changes only once the table is saved.
  const std::string source = Module1::SelectedDataPath.toStdString();
  const atten::FullReadResult read =
      atten::readCoefficientFile(source, atten::ReadMode::PointsAsRead);
  if (read.error != atten::ReadError::None) {
    modalBoxes().message(
        QString::fromStdString(atten::readErrorText(read.error, source, read.badIndex, read.badLine)),
        ModalBoxes::Icon::Exclamation);
    return;
  }
  text::TextFileWriter table;
  atten::writeCoefficientCsv(read.material.MaterialName, read.material.Density,
                             atten::columnsOf(read.material), table);
  const auto write = [&table](const QString& path, std::string* why) {
    return table.saveTelling(path.toStdString(), why);
  };
  if (!writeTarget(QStringLiteral(".csv"), write,
                   QStringLiteral(" The file \"%1\" cannot be written "))) {
    return;
  }
  atten::applyRead(read, Module1::Material);
  finish(QStringLiteral(" Data saved in Excel csv format "));
}

void Form8::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::atten_viewer
