#include "gui/FormPieces.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <array>

#include "gui/ChoiceList.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

namespace {

// Whether the rows are all one size in `font`: one number of characters, all of them
// plain characters of one advance (the data lines of a file in the cross-section
// viewer's typewriter face). The list is then told so, and measures one row instead of
// every row of every new material before it paints the rows it shows.
bool rowsOfOneSize(const QStringList& rows, const QFont& font) {
  if (rows.isEmpty()) return false;
  const QFontMetrics metrics(font);
  std::array<bool, 128> measured{};
  int advance = -1;
  for (const QString& row : rows) {
    if (row.size() != rows.first().size()) return false;
    for (const QChar c : row) {
      const char16_t code = c.unicode();
      if (code < 32 || code >= 127) return false;
      if (measured[code]) continue;
      measured[code] = true;
      const int width = metrics.horizontalAdvance(c);
      if (advance >= 0 && width != advance) return false;
      advance = width;
    }
  }
  return true;
}

}  // namespace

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
  list->setUniformItemSizes(rowsOfOneSize(rows, list->font()));
  list->addItems(rows);
  list->scrollToTop();
}

}  // namespace quilbo::gui
