/*
 * Builds the cross-section viewer's CSV save dialog by handing CsvSaveDialog a look, two message
 * texts and a function that produces the table. The table is written from Module1's displayed
 * material and its density.
 */
#include "xsec_viewer/Form8.h"

#include "gui/WindowLook.h"
#include "xsec_viewer/Module1.h"
#include "xsec/CsvTable.h"

namespace quilbo::xsec_viewer {

namespace {

// The table of the material the windows show: a file clicked since, or changed on disk
// since its "OK", does not enter it.
text::TextFileWriter shownTable() {
  text::TextFileWriter table;
  // The table is rebuilt on every call, from the material and density held at that moment.
  xsec::writeCsvTable(Module1::Material, Module1::Material.DensityGcm3, table);
  return table;
}

viewer_windows::CsvSaveDialog::Settings dialogSettings() {
  viewer_windows::CsvSaveDialog::Settings settings;
  gui::SaveDialog::Look& look = settings.look;
  // Starting from the shared look keeps every field not set below at its shared value.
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

// shownTable is passed uncalled, so the table is built only when the dialog asks for it.
Form8::Form8(QWidget* parent) : CsvSaveDialog(dialogSettings(), shownTable, parent) {}

}  // namespace quilbo::xsec_viewer
