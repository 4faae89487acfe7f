/*
 * Supplies the windows' building blocks: twips converted to pixels, the 16-colour palette, fonts
 * sized at 96 dots per inch, and labels and buttons placed at given rectangles. Buttons made here
 * also get a filter that makes Enter click them.
 */
#include "gui/WindowLook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace quilbo::gui {
namespace {

// A command button with the focus acts on Enter as on a click, as the windows' Enter
// chains expect (a plain Qt button answers only the space bar).
class EnterClicksButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Enter and Return are swallowed on any button, even a disabled one, so they never reach the
    // window behind it; other keys and events pass on.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      auto* button = qobject_cast<QPushButton*>(watched);
      if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (button->isEnabled()) button->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QRect twipsRect(int left, int top, int width, int height) {
  // Each value is divided on its own and truncated: 1000 twips give 66 pixels, not 67.
  return QRect(twips(left), twips(top), twips(width), twips(height));
}

QColor paletteColor(int index) {
  static const QColor colours[16] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0), QColor(255, 255, 255)};
  // & 15 wraps any index into the table: 17 gives entry 1 and -1 gives entry 15.
  return colours[index & 15];
}

QFont windowFont(double points, bool italic, bool bold, const QString& family) {
  QFont font(family);
  // Points become pixels at 96/72 and are rounded: 9.75 points give 13 pixels, 12 points give 16.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setItalic(italic);
  font.setBold(bold);
  return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  const QFont& font, const QColor& color, bool transparent) {
  auto* label = new QLabel(parent);
  // Captions and the names filled in later (user, material and file names) are shown
  // as they are written, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setFont(font);
  QString style;
  // Only what was asked for goes into the style sheet, and none is set when nothing was, so the
  // label keeps what it inherits.
  if (color.isValid()) style += QStringLiteral("color: %1;").arg(color.name());
  if (transparent) {
    label->setAttribute(Qt::WA_TranslucentBackground);
    style += QStringLiteral("background: transparent;");
  }
  if (!style.isEmpty()) label->setStyleSheet(style);
  return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& rect, const QFont& font, const QColor& face) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setFont(font);
  // The filter is a child of the button and goes with it.
  button->installEventFilter(new EnterClicksButton(button));
  if (face.isValid()) {
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; border: 1px solid #808080; }"
        "QPushButton:pressed { background-color: %2; }"
        "QPushButton:disabled { color: #808080; }")
        .arg(face.name(), face.darker(115).name()));
  }
  return button;
}

void setFixedClientSize(QWidget* window, int widthTwips, int heightTwips) {
  window->setFixedSize(twips(widthTwips), twips(heightTwips));
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // frameGeometry includes the window frame, so the whole window, title bar included, is centred
  // in the screen's available area.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace quilbo::gui
