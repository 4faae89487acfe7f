#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace quilbo::gui {

// One label of a window's label table: control name, text (UTF-8), twips rectangle and
// point size.
struct LabelEntry {
  const char* name;
  const char* text;
  int left, top, width, height;
  double points;
};

// Makes the labels of `entries` in order, in the default face at their sizes, in `color`.
std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<LabelEntry> entries,
                                const QColor& color, bool transparent = false);

// A value box named `name` at `rect` in `font` on a `background` face.
QLineEdit* makeValueBox(QWidget* parent, const QString& name, const QRect& rect,
                        const QFont& font, const QColor& background);

// The list of data lines "List1" at `rect` in `font`: one row selected at a time, and a
// click on a row (or the current row moved by the keys) reported to `rowClicked`; the
// list taking the focus reports nothing.
QListWidget* makeDataLineList(QWidget* parent, const QRect& rect, const QFont& font,
                              std::function<void()> rowClicked);

// Replaces the rows of a data-line list by `rows`, reporting no pick; a new material is
// shown from its first row, whatever row the last one showed. Empty `rows` only empties it.
// Rows of one size (one length in a face of one advance) are measured once, not row by row.
void showDataLines(QListWidget* list, const QStringList& rows);

}  // namespace quilbo::gui
