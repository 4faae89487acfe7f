#include "gui/FormPieces.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/ChoiceList.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<LabelEntry> entries,
                                const QColor& color, bool transparent) {
  std::vector<QLabel*> labels;
  for (const LabelEntry& s : entries) {
    labels.push_back(makeLabel(parent, QString::fromLatin1(s.name), QString::fromUtf8(s.text),
                               twipsRect(s.left, s.top, s.width, s.height), windowFont(s.points),
                               color, transparent));
  }
  return labels;
}

QLineEdit* makeValueBox(QWidget* parent, const QString& name, const QRect& rect,
                        const QFont& font, const QColor& background) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(rect);
  box->setFont(font);
  box->setStyleSheet(QStringLiteral("background-color: %1;").arg(background.name()));
  return box;
}

QListWidget* makeDataLineList(QWidget* parent, const QRect& rect, const QFont& font,
                              std::function<void()> rowClicked) {
  auto* list = new ChoiceList(parent);
  list->setObjectName(QStringLiteral("List1"));
  list->setGeometry(rect);
  list->setFont(font);
  QObject::connect(list, &ChoiceList::rowChosen, parent,
                   [rowClicked = std::move(rowClicked)] { rowClicked(); });
  return list;
}

void showDataLines(QListWidget* list, const QStringList& rows) {
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(rows);
  list->scrollToTop();
}

}  // namespace quilbo::gui
