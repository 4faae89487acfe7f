#include "ComparisonView.h"

#include <QPushButton>

#include "DrawingSurface.h"
#include "ModalBoxes.h"
#include "WindowFront.h"

namespace quilbo::viewer_windows {

ComparisonView::ComparisonView(const Look& look, Links links, QWidget* parent)
    : EnlargedView(look, parent), links_(std::move(links)) {
  connect(command1(), &QPushButton::clicked, this, &ComparisonView::Form3_Command1_Click);
  connect(command2(), &QPushButton::clicked, this, &ComparisonView::Form3_Command2_Click);
}

void ComparisonView::ResetEnlargedView() {
  setWindowTitle(QString());
  drawAxes(*picture1());
  *links_.used = 0;
}

void ComparisonView::AddToEnlargedView() {
  if (!drawCurves(*picture1(), *links_.used == 1)) return;  // the view stays as it is
  const QString graphTitle = links_.graphTitle();
  if (*links_.used == 0) {
    setWindowTitle(graphTitle);
  } else {
    setWindowTitle(windowTitle() + QStringLiteral("  & ") + graphTitle);
  }
  *links_.used = 1;
  gui::bringForward(this);
}

void ComparisonView::Form3_Command1_Click() {
  if (*links_.used == 0) {
    gui::modalBoxes().message(QStringLiteral(" The graph is not drawn "),
                              gui::ModalBoxes::Icon::Exclamation);
    return;
  }
  links_.openSaveDialog();
}

void ComparisonView::Form3_Command2_Click() {
  ResetEnlargedView();
  hide();
  links_.graphButtonBack();
}

}  // namespace quilbo::viewer_windows
