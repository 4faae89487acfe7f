#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "gui/SaveChain.h"
#include "text/TextFileWriter.h"

class QLineEdit;
class QPushButton;

namespace quilbo::gui {

// The skeleton of a save dialog: a heading, the drive, folder and file lists, a label over
// the name box, "OK" and "Cancel". The window that derives from it names its handlers and
// does the saving; what differs between the dialogs (texts, places, pattern) is its Look.
class SaveDialog : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    QString objectName;
    QString title;
    int widthTwips = 0;
    int heightTwips = 0;
    QString heading;  // Label3
    QRect headingRect;
    double headingPoints = 12;
    QString pattern;  // the file list's pattern, such as "*.csv"
    SaveChain::Geometry lists;
    QString nameLabel;  // Label2
    QRect nameLabelRect;
    QRect nameBox;  // Text1
    QRect ok;       // Command1
    QRect cancel;   // Command2
    // Tab from the lists down to "Cancel" (true) or from "Cancel" up to the drive list.
    bool tabDownwards = false;
  };

  struct Handlers {
    std::function<void()> driveChange;
    std::function<void()> folderChange;
    std::function<void()> fileClick;
    std::function<void()> ok;
    std::function<void()> cancel;
  };

  // The deriving window calls chain().startAtWorkingFolder() once it is built, as the
  // folder list's first change already reaches its handler.
  SaveDialog(const Look& look, const Handlers& handlers, QWidget* parent = nullptr);

  // What the calling window does before showing the dialog: the file list's folder
  // becomes the folder list's folder and is re-read, the name box is emptied; then shown.
  void prepareAndShow();

  DriveList* drive1() const { return chain_.drive1(); }
  FolderList* dir1() const { return chain_.dir1(); }
  FileList* file1() const { return chain_.file1(); }
  QLineEdit* text1() const { return text1_; }

 protected:
  SaveChain& chain() { return chain_; }

  // False, after telling the user, when the name box is empty (with `emptyText`; an empty
  // `emptyText` lets an empty name pass) or saveNameProblem finds fault with it.
  bool nameIsUsable(const QString& emptyText) const;
  // "<file list's folder>/<name><extension>".
  QString targetPath(const QString& extension) const;
  // Writes through `write` to targetPath(extension). A failure is told with `failureText`
  // (its %1 the path) followed by the reason `write` gives in parentheses, and leaves the
  // dialog open; true when written. A file written whose folder could not be synced is
  // written: the user is told that a crash may still lose it (unsyncedSaveText).
  bool writeTarget(const QString& extension,
                   const std::function<text::SaveOutcome(const QString& path, std::string* why)>& write,
                   const QString& failureText) const;
  // Tells `doneText` (a plain box) and hides the dialog.
  void finish(const QString& doneText);

 private:
  SaveChain chain_;
  QLineEdit* text1_ = nullptr;
};

}  // namespace quilbo::gui
