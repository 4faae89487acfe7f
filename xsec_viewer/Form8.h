#pragma once
#include "viewer_windows/CsvSaveDialog.h"

namespace quilbo::xsec_viewer {

// The CSV dialog in the cross-section viewer's look: "OK" writes the cross-section table of the
// displayed material, the one the last successful "OK" of the main window read.
class Form8 : public viewer_windows::CsvSaveDialog {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);
};

}  // namespace quilbo::xsec_viewer
