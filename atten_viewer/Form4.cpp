/*
 * Shows the displayed material's composition as a table drawn on Picture1, one row per constituent
 * with its atomic number, symbol and weight fraction. DrawCompositionTable redraws the whole table
 * from Module1::Material and brings the window forward; ClearTable only blanks it. Closing only
 * hides the window, so the same object is reused.
 */
#include "atten_viewer/Form4.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/DrawingSurface.h"
#include "atten_viewer/Module1.h"
#include "gui/ShownText.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"
#include "atten/ElementSymbol.h"
#include "text/NumberMask.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

namespace {

// The table: one heading row and this many data rows.
constexpr int kTableRows = 15;
constexpr int kLabel2MinWidthTwips = 750;

}  // namespace

Form4::Form4(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form4"));
  setFixedClientSize(this, 4590, 6435);
  move(twips(1290), twips(3330));
  const QFont labelFont = windowFont(14.25);

  makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Composition of"),
            twipsRect(240, 0, 1770, 315), labelFont);
  label2_ = makeLabel(this, QStringLiteral("Label2"), QString(), twipsRect(1920, 360, 750, 315),
                      labelFont);

  picture1_ = new DrawingSurface(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(twipsRect(120, 720, 4335, 5295));
  picture1_->setBackColor(Qt::white);
  picture1_->setForeColor(Qt::black);
  picture1_->setFontName(QStringLiteral("Times New Roman"));
  picture1_->setFontSize(11.25);
  picture1_->setScale(-0.5, -0.5, 11, 17.1);
  picture1_->clear();

  command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Close"),
                         twipsRect(3480, 6000, 975, 375), windowFont(12), buttonFace());
  connect(command1_, &QPushButton::clicked, this, [this] { Form4_Command1_Click(); });
}

void Form4::DrawCompositionTable(const QString& nameBoxText) {
  const atten::DisplayedMaterial& m = Module1::Material;
  setWindowTitle(QString::fromStdString(m.CompositionCaption));
  label2_->setText(gui::shownText(nameBoxText));
  // The name label grows to the right to hold a long name.
  label2_->resize(std::max(twips(kLabel2MinWidthTwips), label2_->sizeHint().width()),
                  label2_->height());

  DrawingSurface& p = *picture1_;
  DrawingSurface::Pass pass(p);
  const QColor ink = p.foreColor();
  p.clear();
  p.setDrawWidth(2);
  // The grid is in chart units: a heavy outer box 10 wide and 16 high, a heavy column line at x =
  // 4 and a heavy heading line at y = 1. Thin row lines follow at y = 2 to 15, with a thin column
  // line at x = 1.5, giving a heading and 15 data rows.
  p.box(0, 0, 10, 16, ink);
  p.line(4, 0, 4, 16, ink);
  p.line(0, 1, 10, 1, ink);
  p.setDrawWidth(1);
  for (int i = 2; i <= kTableRows; ++i) p.line(0, i, 10, i, ink);
  p.line(1.5, 0, 1.5, 16, ink);

  const auto printAt = [&p](double x, double y, const QString& text) {
    p.setCurrentPosition(x, y);
    p.print(text);
  };
  printAt(0.6, 0.2, QStringLiteral("Z"));
  printAt(1.8, 0.2, QStringLiteral("Element"));
  printAt(4.6, 0.2, QStringLiteral("Fraction by weight"));

  // A count of zero or below leaves only the heading.
  const int count = std::clamp(m.CompositionCount, 0, atten::kMaxConstituents);
  for (int i = 1; i <= count; ++i) {
    // Text sits 0.2 below each row's top line; constituent 3, for example, is printed at y = 3.2.
    const double y = i + 0.2;
    const int z = m.CompositionZ[static_cast<std::size_t>(i)];
    // One-digit numbers start further right so that they line up with two-digit ones: Z = 8 starts
    // at 0.5 and Z = 26 at 0.3.
    printAt(z < 10 ? 0.5 : 0.3, y, QStringLiteral(" %1").arg(z));
    const QString symbol = QString::fromStdString(atten::elementSymbol(z));
    // An empty symbol leaves the cell blank. Two-letter symbols start 0.1 left of one-letter ones.
    if (!symbol.isEmpty()) printAt(symbol.size() == 1 ? 2.4 : 2.3, y, symbol);
    printAt(6.0, y,
            QString::fromStdString(text::formatNumber(
                m.CompositionWeight[static_cast<std::size_t>(i)], "0.00000")));
  }
  bringForward(this);
}

void Form4::ClearTable() { picture1_->clear(); }

void Form4::Form4_Command1_Click() { hide(); }

void Form4::closeEvent(QCloseEvent* event) {
  // The close is refused and the window only hidden, so DrawCompositionTable can show it again.
  event->ignore();
  Form4_Command1_Click();
}

}  // namespace quilbo::atten_viewer
