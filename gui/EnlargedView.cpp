#include "gui/EnlargedView.h"

#include <QCloseEvent>
#include <QPushButton>

#include "gui/ChartSurfaces.h"
#include "gui/DrawingSurface.h"
#include "gui/WindowLook.h"

namespace quilbo::gui {

EnlargedView::EnlargedView(const Look& look, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedClientSize(this, look.widthTwips, look.heightTwips);

  picture1_ = makeChartSurface(this, QStringLiteral("Picture1"), look.picture, look.backColor,
                               look.foreColor);
  picture1_->setScale(look.scaleLeft, look.scaleTop, look.scaleWidth, look.scaleHeight);
  picture1_->clear();

  const QFont buttonFont = windowFont(15.75);
  command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save as a BMP image"),
                         look.saveButton, buttonFont, buttonFace());
  command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Close"),
                         look.closeButton, buttonFont, buttonFace());
  centreOnScreen(this);
}

QImage EnlargedView::image() const { return picture1_->image(); }

void EnlargedView::closeEvent(QCloseEvent* event) {
  // The close box empties the view as "Close" does, so a flag of 0 always goes with an
  // empty view and the graph window's button is usable again.
  closeBoxPressed();
  event->accept();
}

}  // namespace quilbo::gui
