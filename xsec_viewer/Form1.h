#pragma once
#include "viewer_windows/ViewerMainWindow.h"

class QPushButton;

namespace quilbo::xsec_viewer {

// The main window of the cross-section viewer: the start-up check, the element list
// (folder "ele") and the material list (folder "mix", by category), "OK", "Delete",
// "Create New Data" and the exit button. The lists, the boxes, "Delete" and the way out
// are the shared main window's; "OK" and "Create New Data" are this viewer's.
class Form1 : public viewer_windows::ViewerMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);

  void Form1_Command2_Click();  // "OK"
  void Form1_Command4_Click();  // "Create New Data"

  // Re-reads the material list in its current category (the builders call it).
  void refreshMaterialList();

 protected:
  Header readHeader(const QString& path) const override;
  // The values-at-one-energy window's boxes and labels disabled, the editors' element
  // lists pointed at "ele", the enlarged view reset.
  bool prepareViewerWindows() override;
  QWidget* startNotice() override;
  std::vector<QWidget*> materialWindows() override;
};

}  // namespace quilbo::xsec_viewer
