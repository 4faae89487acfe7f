#include "xsec_viewer/Form8.h"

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

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(Viewer::CrossSection, readSelected, parent) {}

}  // namespace quilbo::xsec_viewer
