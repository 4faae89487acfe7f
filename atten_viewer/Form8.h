#pragma once
#include "viewer_windows/CsvSaveDialog.h"

namespace quilbo::atten_viewer {

// The CSV dialog in the attenuation viewer's look: "OK" writes the coefficient table of the
// displayed material, the one the last successful "OK" of the main window read.
class Form8 : public viewer_windows::CsvSaveDialog {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);
};

}  // namespace quilbo::atten_viewer
