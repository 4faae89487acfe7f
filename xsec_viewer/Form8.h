#pragma once
#include "viewer_windows/CsvSaveDialog.h"

namespace quilbo::xsec_viewer {

// The CSV dialog in the cross-section viewer's look: "OK" reads the file named by
// SelectedDataPath into the displayed material again and writes its cross-section table.
class Form8 : public viewer_windows::CsvSaveDialog {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);
};

}  // namespace quilbo::xsec_viewer
