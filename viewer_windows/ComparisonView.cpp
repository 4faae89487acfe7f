#include "viewer_windows/ComparisonView.h"

#include <QPushButton>

#include "viewer_windows/BitmapSaveDialog.h"
#include "gui/DrawingSurface.h"
#include "viewer_windows/GraphWindow.h"
#include "gui/ModalBoxes.h"
#include "gui/ShownText.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"

namespace quilbo::viewer_windows {

gui::EnlargedView::Look ComparisonView::sharedLook() {
  // White on navy in both viewers; the chart's scale leaves room for the texts around it.
  gui::EnlargedView::Look look;
  look.backColor = gui::paletteColor(1);
  look.foreColor = gui::paletteColor(15);
  look.scaleLeft = -1.5;
  look.scaleWidth = 13.5;
  return look;
}

ComparisonView::ComparisonView(const gui::EnlargedView::Look& look, Links links, QWidget* parent)
    : EnlargedView(look, parent), links_(std::move(links)) {
  connect(command1(), &QPushButton::clicked, this, &ComparisonView::Form3_Command1_Click);
  connect(command2(), &QPushButton::clicked, this, &ComparisonView::Form3_Command2_Click);
}

void ComparisonView::ResetEnlargedView() {
  setWindowTitle(QString());
  {
    gui::DrawingSurface::Pass pass(*picture1());
    drawAxes(*picture1());
  }
  *links_.used = 0;
}

void ComparisonView::AddToEnlargedView() {
  bool drawn = false;
  {
    gui::DrawingSurface::Pass pass(*picture1());
    drawn = drawCurves(*picture1(), *links_.used == 1);
  }
  if (!drawn) return;  // the view stays as it is
  // The caption lists the materials' titles; one that no longer fits whole is left out.
  const QString present = *links_.used == 0 ? QString() : windowTitle();
  setWindowTitle(gui::joinedCaption(present, QStringLiteral("  & "), links_.graph()->windowTitle()));
  *links_.used = 1;
  gui::bringForward(this);
}

void ComparisonView::Form3_Command1_Click() {
  if (*links_.used == 0) {
    gui::modalBoxes().message(QStringLiteral(" The graph is not drawn "),
                              gui::ModalBoxes::Icon::Exclamation);
    return;
  }
  links_.saveDialog()->prepareAndShow();
}

void ComparisonView::Form3_Command2_Click() {
  ResetEnlargedView();
  hide();
  links_.graph()->EnableCommand1(QStringLiteral("Enlarged View"));
}

}  // namespace quilbo::viewer_windows
