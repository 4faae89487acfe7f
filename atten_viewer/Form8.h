#pragma once
#include <QWidget>

namespace quilbo::atten_viewer {

// The CSV dialog: writes the coefficients of the file named by SelectedDataPath as a CSV
// table in a chosen folder. Placeholder: the dialog is the CSV export's own work.
class Form8 : public QWidget {
  Q_OBJECT
 public:
  explicit Form8(QWidget* parent = nullptr);

  // What the values-at-one-energy window does to open it: the file list follows the
  // folder list, the name box is emptied; then shown.
  void prepareAndShow();
};

}  // namespace quilbo::atten_viewer
