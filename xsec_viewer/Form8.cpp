#include "xsec_viewer/Form8.h"

#include <QLineEdit>

#include "ModalBoxes.h"
#include "xsec_viewer/Module1.h"
#include "WindowLook.h"
#include "text/TextFileWriter.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/CsvTable.h"

namespace quilbo::xsec_viewer {

using namespace quilbo::gui;

namespace {

SaveDialog::Look form8Look() {
  SaveDialog::Look look;
  look.objectName = QStringLiteral("Form8");
  look.title = QStringLiteral("Save  in CSV format");
  look.widthTwips = 6390;
  look.heightTwips = 9615;
  look.heading = QStringLiteral("Save in the Excel csv format");
  look.headingRect = twipsRect(600, 120, 4125, 405);
  look.headingPoints = 18;
  look.pattern = QStringLiteral("*.csv");
  look.lists = {twipsRect(240, 600, 5655, 360), twipsRect(240, 960, 5655, 2250),
                twipsRect(240, 3240, 5775, 4170)};
  look.nameLabel = QStringLiteral("Input the File name without the extension");
  look.nameLabelRect = twipsRect(240, 7680, 5160, 345);
  look.nameBox = twipsRect(240, 8280, 5775, 330);
  look.ok = twipsRect(1800, 8880, 1095, 495);
  look.cancel = twipsRect(3720, 8880, 1095, 495);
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
  if (!nameIsUsable(QStringLiteral(" Input the File name "))) return;
  // Read into a fresh material; the displayed one changes only once the table is saved.
  const std::string source = Module1::SelectedDataPath.toStdString();
  const xsec::FullReadResult read = xsec::readCrossSectionFile(source);
  if (read.error != xsec::ReadError::None) {
    modalBoxes().message(
        QString::fromStdString(xsec::readErrorText(read.error, source, read.badPoint, read.badLine)),
        ModalBoxes::Icon::Exclamation);
    return;
  }
  text::TextFileWriter table;
  xsec::writeCsvTable(read.material, read.densityGcm3, table);
  const auto write = [&table](const QString& path, std::string* why) {
    return table.saveTelling(path.toStdString(), why);
  };
  if (!writeTarget(QStringLiteral(".csv"), write,
                   QStringLiteral(" The file \"%1\" cannot be written "))) {
    return;
  }
  xsec::applyLoadedMaterial(read.material, Module1::Material, false);
  finish(QStringLiteral("  Data saved in the Excel csv format "));
}

void Form8::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::xsec_viewer
