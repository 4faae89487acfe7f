/*
 * Implements the main window's start-up and list handling, shared by both viewers, with hooks the
 * viewer overrides. takeControls() must run before loadMainWindow() and the handlers, because they
 * all go through the stored control pointers. A list click reads the file's header and fills the
 * boxes only when the read succeeds. prepareHiddenWindows() runs once and caches its outcome, and
 * Delete depends on it. Each exit path goes through beforeLeaving() and then returns to the
 * launcher.
 */
#include "viewer_windows/ViewerMainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/FileList.h"
#include "gui/MainWindowPieces.h"
#include "gui/ModalBoxes.h"
#include "gui/ShownText.h"

namespace quilbo::viewer_windows {

ViewerMainWindow::ViewerMainWindow(DataFolders folders, QString& selectedDataPath, QWidget* parent)
    : QWidget(parent), folders_(std::move(folders)), selectedDataPath_(selectedDataPath) {
  setObjectName(QStringLiteral("Form1"));
}

void ViewerMainWindow::takeControls(const Controls& controls) {
  file1_ = controls.file1;
  file2_ = controls.file2;
  options_ = controls.options;
  text1_ = controls.text1;
  text2_ = controls.text2;
  ok_ = controls.ok;
  // The material list starts on the Option3 pattern, the same one loadMainWindow() sets.
  file1_->setPattern(folders_.elementPattern);
  file2_->setPattern(folders_.materialPatterns[2]);
  connect(file1_, &gui::FileList::fileSelected, this, [this] { Form1_File1_Click(); });
  connect(file2_, &gui::FileList::fileSelected, this, [this] { Form1_File2_Click(); });
  // options_ is indexed from 1 to 3, so slot 0 stays unused.
  connect(options_[1], &QRadioButton::clicked, this, [this] { Form1_Option1_Click(); });
  connect(options_[2], &QRadioButton::clicked, this, [this] { Form1_Option2_Click(); });
  connect(options_[3], &QRadioButton::clicked, this, [this] { Form1_Option3_Click(); });
  connect(controls.deleteButton, &QPushButton::clicked, this, [this] { Form1_Command3_Click(); });
  connect(controls.exitButton, &QPushButton::clicked, this, [this] { Form1_Command1_Click(); });
}

bool ViewerMainWindow::loadMainWindow() {
  // The caption check comes before anything is cleared, so a failed start changes no state.
  if (!gui::takeStartUpCaption(this)) return startUpFailed();
  selectedDataPath_.clear();
  text1_->clear();
  text2_->clear();
  // The hook runs after the path and both boxes are emptied, so it sees the cleared state.
  boxesEmptiedAtStart();
  if (!gui::openDataFolders(file1_, folders_.elementFolder, file2_, folders_.materialFolder)) {
    return startUpFailed();
  }
  // setChecked() does not emit clicked, so the pattern is set here directly rather than through
  // Form1_Option3_Click.
  options_[3]->setChecked(true);
  file2_->setPattern(folders_.materialPatterns[2]);
  return true;
}

bool ViewerMainWindow::prepareHiddenWindows() {
  // Only the first call does any work; afterwards preparation_ answers Prepared or Failed without
  // running any step again.
  if (preparation_ == Preparation::NotRun) {
    // The element folder the start-up found may have gone before the main window was
    // painted: the editors list it, so the start fails as it would have at the first check.
    const bool prepared =
        QDir(folders_.elementFolder).exists() ? prepareViewerWindows() : startUpFailed();
    preparation_ = prepared ? Preparation::Prepared : Preparation::Failed;
  }
  return preparation_ == Preparation::Prepared;
}

bool ViewerMainWindow::startUpFailed() {
  // Returns false so that callers can return its result directly.
  hide();
  startNotice()->show();
  return false;
}

void ViewerMainWindow::chooseFile(gui::FileList* clicked, const QString& folder, gui::FileList* other) {
  // A click that leaves no file selected chooses nothing: the chosen file and the boxes stay.
  if (clicked->fileName().isEmpty()) return;
  // For example, folder "A" and file "b.dat" give "A/b.dat".
  const QString path = folder + QLatin1Char('/') + clicked->fileName();
  const Header header = readHeader(path);
  if (!header.refusal.empty()) {
    // A file that cannot be read is refused; the chosen file and the boxes stay.
    gui::modalBoxes().message(QString::fromStdString(header.refusal), gui::ModalBoxes::Icon::Exclamation);
    clicked->refresh();
    // The highlight goes back to the file the boxes name, which "OK" would draw.
    clicked->selectPath(selectedDataPath_);
    return;
  }
  // The path is stored only after a readable header, so "OK" never reads a refused file.
  selectedDataPath_ = path;
  text1_->setText(gui::shownText(header.name));
  text2_->setText(header.densityText);
  other->refresh();
  // The hook runs after both boxes hold the new header and before the focus moves to "OK".
  fileChosen();
  ok_->setFocus();
}

void ViewerMainWindow::Form1_File1_Click() { chooseFile(file1_, folders_.elementFolder, file2_); }

void ViewerMainWindow::Form1_File2_Click() { chooseFile(file2_, folders_.materialFolder, file1_); }

void ViewerMainWindow::Form1_Option1_Click() { file2_->setPattern(folders_.materialPatterns[0]); }
void ViewerMainWindow::Form1_Option2_Click() { file2_->setPattern(folders_.materialPatterns[1]); }
void ViewerMainWindow::Form1_Option3_Click() { file2_->setPattern(folders_.materialPatterns[2]); }

void ViewerMainWindow::Form1_Command3_Click() {
  // Delete hides the material windows, so they must be prepared first; a failed start stops the
  // handler here.
  if (!prepareHiddenWindows()) return;
  // When the delete does not happen, the boxes, the lists and the windows stay as they were.
  if (!gui::deleteChosenFile(selectedDataPath_, folders_.elementFolder)) return;
  text1_->clear();
  text2_->clear();
  file2_->refresh();
  // The windows of the drawn material are hidden because that material may have come from the
  // deleted file.
  for (QWidget* window : materialWindows()) window->hide();
}

void ViewerMainWindow::Form1_Command1_Click() { exitToLauncher(); }

void ViewerMainWindow::closeEvent(QCloseEvent* event) {
  // The close is accepted and then follows the same exit path as the exit button.
  event->accept();
  exitToLauncher();
}

void ViewerMainWindow::exitToLauncher() {
  // The viewer's hook runs before control passes back to the launcher.
  beforeLeaving();
  gui::returnToLauncher();
}

}  // namespace quilbo::viewer_windows
