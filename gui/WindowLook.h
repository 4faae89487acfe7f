#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quilbo::gui {

// Window geometry is given in twips: 15 twips are one pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
constexpr int twips(int t) { return t / kTwipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);

// An entry of the standard 16-colour palette (0 black ... 15 bright white).
QColor paletteColor(int index);

// The pale yellow face of the coloured buttons.
inline QColor buttonFace() { return QColor(255, 255, 192); }

// A font by family and point size. The pixel size is fixed at 96 dots per inch, so
// sizes match the window geometry whatever the screen reports. "Times New Roman" is
// the default family of the windows.
QFont windowFont(double points, bool italic = false, bool bold = false,
                 const QString& family = QStringLiteral("Times New Roman"));

// A label at a twips rectangle, with its control name as objectName; its text is plain
// text, whatever it holds.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  const QFont& font, const QColor& color = QColor(), bool transparent = false);

// A command button at a twips rectangle; a valid `face` gives it that face colour.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& rect, const QFont& font, const QColor& face = QColor());

// Gives a window a fixed client area (twips) with no sizing.
void setFixedClientSize(QWidget* window, int widthTwips, int heightTwips);

// Centres a window on the screen it is on.
void centreOnScreen(QWidget* window);

}  // namespace quilbo::gui
