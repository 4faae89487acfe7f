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

}  // namespace

GraphWindow::GraphWindow(Viewer viewer, std::function<void()> addToEnlargedView, QWidget* parent)
    : QWidget(parent), addToEnlargedView_(std::move(addToEnlargedView)) {
  const bool xs = viewer == Viewer::CrossSection;
  setObjectName(QStringLiteral("Form2"));
  gui::setFixedClientSize(this, xs ? 10230 : 10830, 14400);
  // Level with, and right of, the values-at-one-energy window.
  move(gui::twips(xs ? 14040 : 12990), gui::twips(390));

  picture1_ = makeChart(this, QStringLiteral("Picture1"),
                        xs ? gui::twipsRect(120, 0, 9975, 9495)
                           : gui::twipsRect(120, 120, 10575, 10215));
  picture2_ = makeChart(this, QStringLiteral("Picture2"),
                        xs ? gui::twipsRect(120, 10080, 9975, 4215)
                           : gui::twipsRect(120, 10440, 10575, 3855));
  if (xs) {
    picture1_->setScale(-1.5, 19.1, 13.5, -21.0);
    picture2_->setScale(-1.5, 10.5, 13.5, -11.0);
  } else {
    picture1_->setScale(-1.5, 16.6, 13.5, -18.5);
    picture2_->setScale(-1.5, 1.02, 13.5, -1.1);
  }
  picture2_->setFontSize(kSecondChartPoints);

  // The cross-section viewer's button stands on the window over the chart's lower edge,
  // the attenuation viewer's inside the chart.
  if (xs) {
    command1_ = gui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Enlarged View"),
                                gui::twipsRect(240, 9480, 2655, 450), gui::windowFont(14.25),
                                gui::buttonFace());
    command1_->raise();
  } else {
    command1_ = gui::makeButton(picture1_, QStringLiteral("Command1"),
                                QStringLiteral("Enlarged View"),
                                gui::twipsRect(0, 9720, 2775, 375), gui::windowFont(12.0),
                                gui::buttonFace());
  }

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
  addToEnlargedView_();
  command1_->setEnabled(false);
}

gui::LineShape* GraphWindow::line(int k) const {
  return k >= 1 && k <= static_cast<int>(lines_.size()) ? lines_[static_cast<std::size_t>(k - 1)]
                                                        : nullptr;
}

bool GraphWindow::lineVisible(int k) const {
  const gui::LineShape* l = line(k);
  return l && l->isVisible();
}

gui::LineShape* GraphWindow::addCursorLine(gui::DrawingSurface* chart, const QColor& colour,
                                           float x1, float y1, float x2, float y2) {
  const QString name = QStringLiteral("Line%1").arg(lines_.size() + 1);
  lines_.push_back(gui::makeCursorLine(chart, name, colour, x1, y1, x2, y2));
  return lines_.back();
}

}  // namespace quilbo::viewer_windows
