#include "xsec_viewer/Form8.h"

#include "gui/WindowLook.h"
#include "xsec_viewer/Module1.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/CsvTable.h"

namespace quilbo::xsec_viewer {

namespace {

// Reads into a fresh material; the displayed one takes it only once the table is saved.
viewer_windows::CsvSaveDialog::Reading readSelected() {
  viewer_windows::CsvSaveDialog::Reading reading;
  const std::string source = Module1::SelectedDataPath.toStdString();
  const xsec::FullReadResult read = xsec::readCrossSectionFile(source);
  if (read.error != xsec::ReadError::None) {
    reading.refusal = xsec::readErrorText(read.error, source, read.badPoint, read.badLine);
    return reading;
  }
  xsec::writeCsvTable(read.material, read.densityGcm3, reading.table);
  reading.keep = [material = read.material] {
    xsec::applyLoadedMaterial(material, Module1::Material, false);
  };
  return reading;
}

viewer_windows::CsvSaveDialog::Settings dialogSettings() {
  viewer_windows::CsvSaveDialog::Settings settings;
  gui::SaveDialog::Look& look = settings.look;
  look = viewer_windows::CsvSaveDialog::sharedLook();
  look.objectName = QStringLiteral("Form8");
  look.title = QStringLiteral("Save  in CSV format");
  look.widthTwips = 6390;
  look.heightTwips = 9615;
  look.headingRect = gui::twipsRect(600, 120, 4125, 405);
  look.lists = {gui::twipsRect(240, 600, 5655, 360), gui::twipsRect(240, 960, 5655, 2250),
                gui::twipsRect(240, 3240, 5775, 4170)};
  look.nameLabel = QStringLiteral("Input the File name without the extension");
  look.nameLabelRect = gui::twipsRect(240, 7680, 5160, 345);
  look.nameBox = gui::twipsRect(240, 8280, 5775, 330);
  look.ok = gui::twipsRect(1800, 8880, 1095, 495);
  look.cancel = gui::twipsRect(3720, 8880, 1095, 495);
  settings.emptyNameText = QStringLiteral(" Input the File name ");
  settings.doneText = QStringLiteral("  Data saved in the Excel csv format ");
  return settings;
}

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(dialogSettings(), readSelected, parent) {}

}  // namespace quilbo::xsec_viewer
