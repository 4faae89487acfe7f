#include "atten_viewer/Form8.h"

#include "atten_viewer/Module1.h"
#include "atten/CoefficientCsv.h"
#include "atten/CoefficientFile.h"
#include "atten/MaterialColumns.h"

namespace quilbo::atten_viewer {

namespace {

// Reads into a fresh material; the displayed one takes it only once the table is saved.
viewer_windows::CsvSaveDialog::Reading readSelected() {
  viewer_windows::CsvSaveDialog::Reading reading;
  const std::string source = Module1::SelectedDataPath.toStdString();
  atten::FullReadResult read = atten::readCoefficientFile(source, atten::ReadMode::PointsAsRead);
  if (read.error != atten::ReadError::None) {
    reading.refusal = atten::readErrorText(read.error, source, read.badIndex, read.badLine);
    return reading;
  }
  atten::writeCoefficientCsv(read.material.MaterialName, read.material.Density,
                             atten::columnsOf(read.material), reading.table);
  reading.keep = [read = std::move(read)] { atten::applyRead(read, Module1::Material); };
  return reading;
}

}  // namespace

Form8::Form8(QWidget* parent) : CsvSaveDialog(Viewer::Attenuation, readSelected, parent) {}

}  // namespace quilbo::atten_viewer
