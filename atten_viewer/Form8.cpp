#include "atten_viewer/Form8.h"

#include "atten_viewer/Module1.h"
#include "gui/WindowLook.h"
#include "atten/CoefficientCsv.h"
#include "atten/MaterialColumns.h"

namespace quilbo::atten_viewer {

namespace {

// The table of the material the windows show: a file clicked since, or changed on disk
// since its "OK", does not enter it.
text::TextFileWriter shownTable() {
  const atten::DisplayedMaterial& m = Module1::Material;
  text::TextFileWriter table;
  atten::writeCoefficientCsv(m.MaterialName, m.Density, atten::columnsOf(m), table);
  return table;
}

// An empty name is let through: the table is written as "<folder>/.csv".
viewer_windows::CsvSaveDialog::Settings dialogSettings() {
  viewer_windows::CsvSaveDialog::Settings settings;
  gui::SaveDialog::Look& look = settings.look;
  look = viewer_windows::CsvSaveDialog::sharedLook();
  look.objectName = QStringLiteral("Form8");
  look.title = QStringLiteral("Save  in the CSV format");
  look.widthTwips = 5910;
  look.heightTwips = 9195;
  look.headingRect = gui::twipsRect(480, 120, 4125, 405);
  look.lists = {gui::twipsRect(360, 720, 4935, 360), gui::twipsRect(360, 1080, 4935, 1980),
                gui::twipsRect(360, 3120, 5055, 3930)};
  look.nameLabel = QStringLiteral("Input the file name without the extension");
  look.nameLabelRect = gui::twipsRect(240, 7200, 5085, 345);
  look.nameBox = gui::twipsRect(360, 7800, 5055, 330);
  look.ok = gui::twipsRect(1440, 8400, 1095, 495);
  look.cancel = gui::twipsRect(3240, 8400, 1095, 495);
  settings.emptyNameText = QString();
  settings.doneText = QStringLiteral(" Data saved in Excel csv format ");
  return settings;
}

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(dialogSettings(), shownTable, parent) {}

}  // namespace quilbo::atten_viewer
