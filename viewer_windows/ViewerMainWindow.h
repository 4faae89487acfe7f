#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quilbo::gui {
class FileList;
}

namespace quilbo::viewer_windows {

// What both viewers' main windows (Form1) do alike: the start-up of the window itself, the
// element list (File1) and the material list (File2) by category (Option1 to Option3), the
// name and density boxes (Text1, Text2) filled by a list click, "Delete" (Command3), the
// exit picture (Command1) and the close box. Each viewer's Form1 lays its controls out in
// its own look, hands them over with takeControls() and answers the steps that are its own:
// the header reader, the hidden windows, the start notice, the windows of the drawn material.
class ViewerMainWindow : public QWidget {
  Q_OBJECT
 public:
  // Where the lists look: the two folders and their patterns, the material patterns of
  // Option1 to Option3 in order.
  struct DataFolders {
    QString elementFolder;
    QString elementPattern;
    QString materialFolder;
    std::array<QString, 3> materialPatterns;
  };

  // The material patterns of Option1 to Option3 ("Human tissues", "Phantom substances",
  // "Others") as the viewer's `pattern` gives them for its categories.
  template <class Category, class Pattern>
  static std::array<QString, 3> categoryPatterns(Pattern pattern) {
    return {QString::fromStdString(pattern(Category::HumanTissues)),
            QString::fromStdString(pattern(Category::PhantomSubstances)),
            QString::fromStdString(pattern(Category::Others))};
  }

  // What a list click reads from a file: its name and density (the box's text and the
  // value), or the refusal shown instead.
  struct Header {
    std::string refusal;  // empty when read
    std::string name;
    QString densityText;
  };

  // `selectedDataPath` is the viewer's chosen file ("<folder>/<name>"), kept by its Module1.
  ViewerMainWindow(DataFolders folders, QString& selectedDataPath, QWidget* parent = nullptr);

  // The start-up steps of the main window itself: the start check, the caption, the boxes
  // and the lists. On success the caption holds the user's name and true is returned; on
  // any failure the main window is hidden, the start notice shown, and false returned.
  // Module1::start() shows the main window after these and leaves the rest to
  // prepareHiddenWindows() once it is on screen.
  bool loadMainWindow();
  // The start-up steps on the hidden windows: the element folder checked again, then the
  // viewer's own steps. Runs once; every handler that reaches those windows runs it first,
  // so they never miss it. False, after the failure path, when a step fails; every later
  // call then gives false again without running anything, so no handler goes on after a
  // failed start.
  bool prepareHiddenWindows();
  // True once prepareHiddenWindows() has run, whether it succeeded or failed.
  bool hiddenWindowsPrepared() const { return preparation_ != Preparation::NotRun; }

  // A list click with no file selected chooses nothing.
  void Form1_File1_Click();
  void Form1_File2_Click();
  void Form1_Option1_Click();
  void Form1_Option2_Click();
  void Form1_Option3_Click();
  void Form1_Command3_Click();  // "Delete"
  void Form1_Command1_Click();  // exit picture button

  gui::FileList* file1() const { return file1_; }
  gui::FileList* file2() const { return file2_; }
  QLineEdit* text1() const { return text1_; }
  QLineEdit* text2() const { return text2_; }

 protected:
  // The shared controls, made by the viewer's Form1 in its look; connects their handlers.
  struct Controls {
    gui::FileList* file1 = nullptr;
    gui::FileList* file2 = nullptr;
    std::array<QRadioButton*, 4> options{};  // Option1 to Option3, index 0 unused
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QPushButton* ok = nullptr;  // Command2, which takes the focus after a list click
    QPushButton* deleteButton = nullptr;  // Command3
    QPushButton* exitButton = nullptr;    // Command1
  };
  void takeControls(const Controls& controls);

  // The header read of the file at `path`.
  virtual Header readHeader(const QString& path) const = 0;
  // The viewer's own steps on its hidden windows; false after startUpFailed().
  virtual bool prepareViewerWindows() = 0;
  // The viewer's start notice.
  virtual QWidget* startNotice() = 0;
  // The windows that show the drawn material, hidden when a file is deleted.
  virtual std::vector<QWidget*> materialWindows() = 0;
  // The boxes were emptied at start-up, or filled from the header of a chosen file.
  virtual void boxesEmptiedAtStart() {}
  virtual void fileChosen() {}
  // Runs before the program goes back to the launcher.
  virtual void beforeLeaving() {}

  // The failure path of the start-up: the main window hidden, the start notice shown.
  bool startUpFailed();

  void closeEvent(QCloseEvent* event) override;  // Form1_Form_Unload

  const DataFolders& folders() const { return folders_; }
  QPushButton* okButton() const { return ok_; }

 private:
  // A list click: the header read of `path`, the boxes, the other list re-read.
  void chooseFile(gui::FileList* clicked, const QString& folder, gui::FileList* other);
  void exitToLauncher();

  DataFolders folders_;
  QString& selectedDataPath_;
  gui::FileList* file1_ = nullptr;
  gui::FileList* file2_ = nullptr;
  std::array<QRadioButton*, 4> options_{};
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* ok_ = nullptr;
  enum class Preparation { NotRun, Prepared, Failed };
  Preparation preparation_ = Preparation::NotRun;
};

}  // namespace quilbo::viewer_windows
