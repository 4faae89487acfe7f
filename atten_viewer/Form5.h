#pragma once
#include <QString>
#include <QWidget>
#include <memory>

#include "atten/IntervalTable.h"
#include "atten_viewer/WorkerRun.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quilbo::gui {
class DriveList;
class FileList;
class FolderList;
class SaveChain;
}  // namespace quilbo::gui

namespace quilbo::atten_viewer {

// The equal-interval window: the displayed material's three coefficients on an even
// energy grid from 1 keV, by log-log linear interpolation computed here or by the spline
// worker Quilbo6_sub3 (request B2F.dat, result F2B.dat), listed and saved as CSV. Four
// buttons in order: "OK", "Interpolation calculation", "Check", "Save".
class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(QWidget* parent = nullptr);
  ~Form5() override;

  // What the values-at-one-energy window does to open it: caption, preset boxes (0.5,
  // "", 1.0, 500.0), the file list following the folder list, "Save", "Interpolation
  // calculation" and "Check" disabled, linear interpolation chosen; then shown with the
  // focus in the name box.
  void prepareAndShow(const QString& caption);
  // Another material is displayed, titled `caption`: the window follows it, shown or not.
  // It takes the new title; the table listed, the name typed for it and the request are
  // the material's before, so the list and the name box are emptied, and "Interpolation
  // calculation", "Check" and "Save" wait for the window's own "OK". The energies, the
  // interval and the method stay as typed.
  void followDisplayedMaterial(const QString& caption);

  void Form5_Command4_Click();  // "OK"
  void Form5_Command5_Click();  // "Interpolation calculation"
  void Form5_Command3_Click();  // "Check"
  void Form5_Command1_Click();  // "Save"
  void Form5_Command2_Click();  // "Cancel"
  void Form5_Drive1_Change();
  void Form5_Dir1_Change();
  void Form5_File1_Click();

  // The table and the window variables of the last accepted "OK".
  const atten::IntervalTable& IntervalTable() const { return *table_; }
  double IntervalPointCount() const { return pointCount_; }
  double IntervalStep() const { return step_; }

  QLineEdit* text(int k) const;  // Text1 to Text4
  QListWidget* list1() const { return list1_; }
  // True while the worker started by the last "Interpolation calculation" runs.
  bool workerRunning() const { return worker_->running(); }
  gui::FolderList* dir1() const { return dir1_; }
  gui::FileList* file1() const { return file1_; }

 private:
  bool splineChosen() const;

  // The method of the last accepted "OK" and of the calculation since then.
  enum class Method { None, Linear, Spline };
  Method requestMethod_ = Method::None;
  Method calculationMethod_ = Method::None;

  // The worker of the last spline calculation.
  WorkerRun* worker_ = nullptr;

  std::unique_ptr<atten::IntervalTable> table_;
  double pointCount_ = 0;
  double step_ = 0;

  QLineEdit* texts_[5] = {};  // indices 1 to 4 used
  QListWidget* list1_ = nullptr;
  QRadioButton* option1_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command5_ = nullptr;
  std::unique_ptr<gui::SaveChain> chain_;
  gui::DriveList* drive1_ = nullptr;
  gui::FolderList* dir1_ = nullptr;
  gui::FileList* file1_ = nullptr;
};

}  // namespace quilbo::atten_viewer
