/*
 * Builds the widgets and actions the viewers' main windows share: drawn pixmaps, file lists, the
 * three category radio buttons, the start-up caption, listing of the two data folders, confirmed
 * deletion and the way back to the launcher. Every question and error goes through modalBoxes(),
 * so tests can answer the boxes. returnToLauncher leans on startProgram and endProgram.
 */
#include "gui/MainWindowPieces.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadioButton>
#include <QWidget>

#include "gui/FileList.h"
#include "gui/ModalBoxes.h"
#include "gui/ProgramControl.h"
#include "gui/StartCheck.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

QPixmap exitPicture() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 3));
  // The door spans x 5 to 19 and y 4 to 28; the arrow's shaft runs from inside it at x 14 out to x
  // 28, and two 5-pixel strokes form its head.
  p.drawRect(5, 4, 14, 24);
  p.drawLine(14, 16, 28, 16);
  p.drawLine(28, 16, 23, 11);
  p.drawLine(28, 16, 23, 21);
  return pixmap;
}

QPixmap roundPicture(const QColor& fill, const QColor& rim) {
  QPixmap pixmap(28, 28);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fill);
  p.setPen(QPen(rim, 2));
  // The 24-pixel circle sits 2 pixels in from each edge of the 28-pixel square, leaving room for
  // the 2-pixel rim.
  p.drawEllipse(2, 2, 24, 24);
  return pixmap;
}

FileList* makeFileList(QWidget* parent, const QString& name, const QRect& rect, const QFont& font) {
  auto* list = new FileList(parent);
  list->setObjectName(name);
  list->setGeometry(rect);
  list->setFont(font);
  return list;
}

std::array<QRadioButton*, 4> makeCategoryOptions(QWidget* parent, int leftTwips,
                                                 const std::array<int, 3>& topTwips,
                                                 const std::array<int, 3>& widthTwips,
                                                 const std::array<int, 3>& heightTwips,
                                                 const QFont& font) {
  static const char* const kTexts[3] = {"Human tissues", "Phantom substances", "Others"};
  // Value-initialised, so options[0] stays nullptr and each option lands at the index of its
  // Option number.
  std::array<QRadioButton*, 4> options{};
  for (int k = 1; k <= 3; ++k) {
    auto* option = new QRadioButton(QString::fromLatin1(kTexts[k - 1]), parent);
    option->setObjectName(QStringLiteral("Option%1").arg(k));
    option->setGeometry(twipsRect(leftTwips, topTwips[k - 1], widthTwips[k - 1], heightTwips[k - 1]));
    option->setFont(font);
    options[k] = option;
  }
  options[3]->setChecked(true);
  return options;
}

bool takeStartUpCaption(QWidget* window) {
  // Either failed check returns false before the caption is touched.
  if (!startMarkerReadable()) return false;
  const std::optional<QString> userName = readUserName();
  if (!userName) return false;
  // The caption is two spaces followed by the user's name.
  window->setWindowTitle(QStringLiteral("  ") + *userName);
  return true;
}

bool openDataFolders(FileList* elements, const QString& elementFolder, FileList* materials,
                     const QString& materialFolder) {
  // Both folders are checked before either list changes, so one missing folder leaves both lists
  // as they were.
  if (!QDir(elementFolder).exists() || !QDir(materialFolder).exists()) return false;
  elements->setPath(elementFolder);
  materials->setPath(materialFolder);
  return true;
}

bool deleteChosenFile(const QString& path, const QString& elementFolder) {
  if (path.isEmpty()) return false;
  // Compared as text, letter case included, with no path cleaning: path "/d/ele/x.ele" with
  // elementFolder "/d/ele" is refused.
  if (path.left(elementFolder.size()) == elementFolder) {
    modalBoxes().message(QStringLiteral(" This file cannot be deleted "),
                         ModalBoxes::Icon::Exclamation);
    return false;
  }
  // The question names the file that is deleted, also when a category switch has left
  // the list with another selection or none.
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const auto answer = modalBoxes().message(
      QStringLiteral(" really erase ") + fileName + QStringLiteral(" ? "),
      ModalBoxes::Icon::None, ModalBoxes::Buttons::OkCancel);
  // Cancel, or closing the box, deletes nothing.
  if (answer != ModalBoxes::Answer::Ok) return false;
  if (!QFile::remove(path)) {
    modalBoxes().message(QStringLiteral(" The file \"%1\" cannot be deleted ").arg(path),
                         ModalBoxes::Icon::Exclamation);
    return false;
  }
  return true;
}

void returnToLauncher() {
  startProgram(QStringLiteral("Quilbo_V7L"));
  endProgram();
}

}  // namespace quilbo::gui
