/*
 * Builds the shared graph window from a viewer's Look: two charts, the Command1 button and the
 * cursor lines. Mouse moves on each chart go to pure virtual read-out handlers. The button runs
 * the add-to-enlarged-view callback, then disables itself until EnableCommand1() turns it back on.
 * Cursor lines are kept in the order they were added and are looked up by a 1-based number.
 */
#include "viewer_windows/GraphWindow.h"

#include <QPushButton>

#include "gui/ChartSurfaces.h"
#include "gui/DrawingSurface.h"
#include "gui/LineShape.h"
#include "gui/WindowLook.h"

namespace quilbo::viewer_windows {

namespace {

gui::DrawingSurface* makeChart(QWidget* parent, const QString& name, const QRect& rect) {
  return gui::makeChartSurface(parent, name, rect, gui::paletteColor(1), gui::paletteColor(15));
}

void setScale(gui::DrawingSurface* chart, const GraphWindow::Scale& scale) {
  chart->setScale(scale.left, scale.top, scale.width, scale.height);
}

}  // namespace

GraphWindow::GraphWindow(const Look& look, std::function<void()> addToEnlargedView,
                         QWidget* parent)
    : QWidget(parent), addToEnlargedView_(std::move(addToEnlargedView)) {
  setObjectName(QStringLiteral("Form2"));
  // The client height is 14400 twips for every Look; only the width varies.
  gui::setFixedClientSize(this, look.clientWidthTwips, 14400);
  // Level with, and right of, the values-at-one-energy window.
  move(gui::twips(look.leftTwips), gui::twips(390));

  picture1_ = makeChart(this, QStringLiteral("Picture1"), look.picture1);
  picture2_ = makeChart(this, QStringLiteral("Picture2"), look.picture2);
  // The scales are set after the charts exist, so mouse positions arrive in chart units.
  setScale(picture1_, look.picture1Scale);
  setScale(picture2_, look.picture2Scale);
  picture2_->setFontSize(kSecondChartPoints);

  // The cast gives the conditional a single QWidget* type, so the button's parent is either the
  // chart or the window.
  command1_ = gui::makeButton(look.command1OnChart ? static_cast<QWidget*>(picture1_) : this,
                              QStringLiteral("Command1"), QStringLiteral("Enlarged View"),
                              look.command1, gui::windowFont(look.command1Points),
                              gui::buttonFace());
  // On the window the button stands over the chart's lower edge.
  if (!look.command1OnChart) command1_->raise();

  // The lambdas call the virtual handlers only when an event arrives, after construction has
  // finished, so the viewer's overrides are the ones that run.
  connect(picture1_, &gui::DrawingSurface::mouseMoved, this,
          [this](float x, float y) { Form2_Picture1_MouseMove(x, y); });
  connect(picture2_, &gui::DrawingSurface::mouseMoved, this,
          [this](float x, float y) { Form2_Picture2_MouseMove(x, y); });
  connect(command1_, &QPushButton::clicked, this, &GraphWindow::Form2_Command1_Click);
}

void GraphWindow::HideCursorLines() {
  for (gui::LineShape* l : lines_) l->setVisible(false);
}

void GraphWindow::EnableCommand1(const QString& caption) {
  command1_->setText(caption);
  command1_->setEnabled(true);
}

void GraphWindow::Form2_Command1_Click() {
  // The callback runs first, and only then is the button disabled; EnableCommand1() re-enables it.
  addToEnlargedView_();
  command1_->setEnabled(false);
}

gui::LineShape* GraphWindow::line(int k) const {
  // k counts from 1. With two lines, line(2) returns lines_[1], while line(0) and line(3) return
  // null.
  return k >= 1 && k <= static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(k - 1)]
                                                        : nullptr;
}

bool GraphWindow::lineVisible(int k) const {
  const gui::LineShape* l = line(k);
  // A number out of range counts as not visible.
  return l && l->isVisible();
}

gui::LineShape* GraphWindow::addCursorLine(gui::DrawingSurface* chart, const QColor& colour,
                                           float x1, float y1, float x2, float y2) {
  // The name takes the next count, so the first line is "Line1", and line(k) returns the line
  // named "Line" followed by k.
  const QString name = QStringLiteral("Line%1").arg(lines_.size() + 1);
  lines_.push_back(gui::makeCursorLine(chart, name, colour, x1, y1, x2, y2));
  return lines_.back();
}

}  // namespace quilbo::viewer_windows
