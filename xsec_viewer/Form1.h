#pragma once
#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quilbo::gui {
class FileList;
}

namespace quilbo::xsec_viewer {

// The main window of the cross-section viewer: the start-up check, the element list
// (folder "ele") and the material list (folder "mix", by category), "OK", "Delete",
// "Create New Data" and the exit button.
class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The start-up steps of the main window itself: the start check, the caption, the boxes
  // and the lists. On success the caption holds the user's name and true is returned; on
  // any failure the main window is hidden, the start notice shown, and false returned.
  // Module1::start() shows the main window after these and leaves the rest to
  // prepareHiddenWindows() once it is on screen.
  bool loadMainWindow();
  // The start-up steps on the hidden windows: the values-at-one-energy window's boxes and
  // labels disabled, the editors' element lists pointed at "ele", the enlarged view reset.
  // Runs once; every handler that reaches those windows runs it first, so they never miss
  // it. False, after the failure path, when a step fails.
  bool prepareHiddenWindows();
  // True once prepareHiddenWindows() has run.
  bool hiddenWindowsPrepared() const { return hiddenWindowsPrepared_; }

  void Form1_File1_Click();
  void Form1_File2_Click();
  void Form1_Option1_Click();
  void Form1_Option2_Click();
  void Form1_Option3_Click();
  void Form1_Command2_Click();  // "OK"
  void Form1_Command3_Click();  // "Delete"
  void Form1_Command4_Click();  // "Create New Data"
  void Form1_Command1_Click();  // exit picture button

  // Re-reads the material list in its current category (the builders call it).
  void refreshMaterialList();

  gui::FileList* file1() const { return file1_; }
  gui::FileList* file2() const { return file2_; }

 protected:
  void closeEvent(QCloseEvent* event) override;  // Form1_Form_Unload

 private:
  void exitToLauncher();
  // The failure path of the start-up: the main window hidden, the start notice shown.
  bool startUpFailed();
  // A list click: the header read of `path`, the boxes, the other list re-read.
  void chooseFile(const QString& path, gui::FileList* clicked, gui::FileList* other);

  gui::FileList* file1_ = nullptr;
  gui::FileList* file2_ = nullptr;
  std::array<QRadioButton*, 4> options_{};  // Option1 to Option3
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* command2_ = nullptr;
  bool hiddenWindowsPrepared_ = false;
};

}  // namespace quilbo::xsec_viewer
