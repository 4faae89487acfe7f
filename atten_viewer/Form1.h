#pragma once
#include "viewer_windows/ViewerMainWindow.h"

class QPushButton;

namespace quilbo::atten_viewer {

// The main window of the attenuation viewer: the start-up check, the element list
// (folder "mu_ele") and the mixture list (folder "mu_mix", by category), "OK",
// "Indicate composition", "Create New Data", "Delete" and the exit button. The lists, the
// boxes, "Delete" and the way out are the shared main window's; "OK", "Indicate
// composition" and "Create New Data" are this viewer's.
class Form1 : public viewer_windows::ViewerMainWindow {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);

  void Form1_Command2_Click();  // "OK"
  void Form1_Command4_Click();  // "Indicate composition"
  void Form1_Command6_Click();  // "Create New Data"

  // Re-reads the mixture list in its current category (the mixture builder calls it).
  void refreshMixtureList();

 protected:
  Header readHeader(const QString& path) const override;
  // The editor window loaded with its element list on "mu_ele", the enlarged view reset.
  bool prepareViewerWindows() override;
  QWidget* startNotice() override;
  std::vector<QWidget*> materialWindows() override;
  // "Indicate composition" waits for a drawn mixture.
  void boxesEmptiedAtStart() override;
  // "Indicate composition" waits for "OK"; the displayed material is not touched.
  void fileChosen() override;
  // The exchange files of the equal-interval table go.
  void beforeLeaving() override;

 private:
  QPushButton* command4_ = nullptr;
};

}  // namespace quilbo::atten_viewer
