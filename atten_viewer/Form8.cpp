#include "atten_viewer/Form8.h"

#include "atten_viewer/Module1.h"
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

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(Viewer::Attenuation, shownTable, parent) {}

}  // namespace quilbo::atten_viewer
