/*
 * Provides the switch between an installed ModalBoxes and the real one, and the real boxes built
 * on QMessageBox and QInputDialog. modalBoxes returns the box set installed by setModalBoxes, or a
 * QtModalBoxes built on first use. Both real boxes use programTitle when no title is given and
 * take the active window as their parent.
 */
#include "gui/QtModalBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace quilbo::gui {
namespace {
// Not owned: whoever installs it must keep it alive, or reset it with nullptr.
ModalBoxes* installed = nullptr;

QMessageBox::Icon toQt(ModalBoxes::Icon icon) {
  switch (icon) {
    case ModalBoxes::Icon::Exclamation: return QMessageBox::Warning;
    case ModalBoxes::Icon::Information: return QMessageBox::Information;
    case ModalBoxes::Icon::Critical: return QMessageBox::Critical;
    case ModalBoxes::Icon::Question: return QMessageBox::Question;
    case ModalBoxes::Icon::None: break;
  }
  // Icon::None, and any value outside the enum, give NoIcon.
  return QMessageBox::NoIcon;
}
}  // namespace

ModalBoxes& modalBoxes() {
  static QtModalBoxes real;
  return installed ? *installed : real;
}

void setModalBoxes(ModalBoxes* boxes) { installed = boxes; }

QString programTitle() {
  const QString path = QCoreApplication::applicationFilePath();
  // "/opt/q/viewer" gives "viewer" and "/opt/q/tool.app.exe" gives "tool.app"; only when the file
  // path is unknown is the application name used.
  return path.isEmpty() ? QCoreApplication::applicationName() : QFileInfo(path).completeBaseName();
}

ModalBoxes::Answer QtModalBoxes::message(const QString& text, Icon icon, Buttons buttons,
                                         const QString& title) {
  QMessageBox box(toQt(icon), title.isEmpty() ? programTitle() : title, text,
                  buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                               : QMessageBox::Ok,
                  QApplication::activeWindow());
  // A message naming a file or a material shows the name as written.
  box.setTextFormat(Qt::PlainText);
  // Any result other than Ok, including Escape or closing the box, counts as Cancel.
  return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

QString QtModalBoxes::input(const QString& prompt, const QString& defaultText, const QString& title) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                             title.isEmpty() ? programTitle() : title, prompt,
                                             QLineEdit::Normal, defaultText, &ok);
  // On Cancel a null string is returned, so the caller sees the same result as for an empty typed
  // text.
  return ok ? text : QString();
}

}  // namespace quilbo::gui
