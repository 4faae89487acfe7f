#include "xsec_viewer/Form8.h"

#include "xsec_viewer/Module1.h"
#include "xsec/CsvTable.h"

namespace quilbo::xsec_viewer {

namespace {

// The table of the material the windows show: a file clicked since, or changed on disk
// since its "OK", does not enter it.
text::TextFileWriter shownTable() {
  text::TextFileWriter table;
  xsec::writeCsvTable(Module1::Material, Module1::Material.DensityGcm3, table);
  return table;
}

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(Viewer::CrossSection, shownTable, parent) {}

}  // namespace quilbo::xsec_viewer
