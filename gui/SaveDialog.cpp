/*
 * Builds the shared save dialog from a Look and connects its lists and buttons to the deriving
 * window's Handlers. It gives that window the steps of a save: nameIsUsable on the typed name,
 * writeTarget to write to targetPath and report the outcome, then finish. Every message except
 * finish's is an exclamation box.
 */
#include "gui/SaveDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "gui/DriveList.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "gui/ModalBoxes.h"
#include "gui/SavePath.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

namespace {

// Makes the heading first, so the window's children keep the designed order.
QWidget* withHeading(QWidget* dialog, const SaveDialog::Look& look) {
  // Runs from chain_'s initializer, before the constructor body but after the QWidget base exists;
  // returning the dialog lets it serve as the lists' parent.
  dialog->setObjectName(look.objectName);
  dialog->setWindowTitle(look.title);
  setFixedClientSize(dialog, look.widthTwips, look.heightTwips);
  makeLabel(dialog, QStringLiteral("Label3"), look.heading, look.headingRect,
            windowFont(look.headingPoints), QColor(0, 0, 255));
  return dialog;
}

}  // namespace

SaveDialog::SaveDialog(const Look& look, const Handlers& handlers, QWidget* parent)
    : QWidget(parent, Qt::Dialog), chain_(withHeading(this, look), look.pattern, look.lists) {
  const QColor blue(0, 0, 255);
  const QFont font = windowFont(9.75);
  makeLabel(this, QStringLiteral("Label2"), look.nameLabel, look.nameLabelRect, font, blue);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(look.nameBox);
  text1_->setFont(font);
  QPushButton* ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), look.ok, font);
  QPushButton* cancel =
      makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"), look.cancel, font);
  // setTabOrder places its second widget right after its first, so each chain of calls fixes the
  // whole order, one running down and the other up.
  if (look.tabDownwards) {
    setTabOrder(drive1(), dir1());
    setTabOrder(dir1(), file1());
    setTabOrder(file1(), text1_);
    setTabOrder(text1_, ok);
    setTabOrder(ok, cancel);
  } else {
    setTabOrder(cancel, ok);
    setTabOrder(ok, text1_);
    setTabOrder(text1_, file1());
    setTabOrder(file1(), dir1());
    setTabOrder(dir1(), drive1());
  }

  chain_.connectHandlers(this, handlers.driveChange, handlers.folderChange, handlers.fileClick);
  // The handlers are copied into the lambdas, so the Handlers passed in need not outlive the
  // dialog.
  connect(ok, &QPushButton::clicked, this, [f = handlers.ok] { f(); });
  connect(cancel, &QPushButton::clicked, this, [f = handlers.cancel] { f(); });
}

void SaveDialog::prepareAndShow() {
  chain_.followFolder();
  text1_->clear();
  bringForward(this);
}

bool SaveDialog::nameIsUsable(const QString& emptyText) const {
  // An empty name with an empty emptyText goes on to saveNameProblem, which lets it pass.
  if (!emptyText.isEmpty() && text1_->text().isEmpty()) {
    modalBoxes().message(emptyText, ModalBoxes::Icon::Exclamation);
    return false;
  }
  const QString problem = saveNameProblem(text1_->text());
  if (!problem.isEmpty()) {
    modalBoxes().message(problem, ModalBoxes::Icon::Exclamation);
    return false;
  }
  return true;
}

QString SaveDialog::targetPath(const QString& extension) const {
  return joinSavePath(file1()->path(), text1_->text(), extension);
}

bool SaveDialog::writeTarget(const QString& extension,
                             const std::function<text::SaveOutcome(const QString& path, std::string* why)>& write,
                             const QString& failureText) const {
  const QString path = targetPath(extension);
  std::string why;
  const text::SaveOutcome outcome = write(path, &why);
  if (outcome == text::SaveOutcome::Saved) return true;
  // Unsynced is still a written file, so it answers true after the warning; any outcome other than
  // Saved or Unsynced is a failure.
  if (outcome == text::SaveOutcome::Unsynced) {
    modalBoxes().message(unsyncedSaveText(QStringLiteral("\"%1\"").arg(path), why),
                         ModalBoxes::Icon::Exclamation);
    return true;
  }
  QString text = failureText.arg(path);
  // With path "/x/a.csv" and why "disk full", "(disk full) " is appended after the filled-in
  // failureText.
  if (!why.empty()) text += QStringLiteral("(%1) ").arg(QString::fromStdString(why));
  modalBoxes().message(text, ModalBoxes::Icon::Exclamation);
  return false;
}

void SaveDialog::finish(const QString& doneText) {
  modalBoxes().message(doneText);
  hide();
}

}  // namespace quilbo::gui
