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

namespace {

// White on navy in both viewers; the chart's scale leaves room for the texts around it.
gui::EnlargedView::Look viewLook(ComparisonView::Viewer viewer) {
  const bool xs = viewer == ComparisonView::Viewer::CrossSection;
  gui::EnlargedView::Look look;
  look.widthTwips = xs ? 13710 : 12405;
  look.heightTwips = xs ? 12930 : 12975;
  look.picture = xs ? gui::twipsRect(0, 0, 13695, 12975) : gui::twipsRect(0, 0, 12375, 12975);
  look.backColor = gui::paletteColor(1);
  look.foreColor = gui::paletteColor(15);
  look.scaleLeft = -1.5;
  look.scaleTop = xs ? 19.1 : 16.6;
  look.scaleWidth = 13.5;
  look.scaleHeight = xs ? -21.0 : -18.5;
  look.saveButton = xs ? gui::twipsRect(120, 12360, 3255, 450) : gui::twipsRect(120, 12480, 3255, 450);
  look.closeButton =
      xs ? gui::twipsRect(12120, 12360, 1455, 450) : gui::twipsRect(10800, 12480, 1455, 450);
  return look;
}

}  // namespace

ComparisonView::ComparisonView(Viewer viewer, Links links, QWidget* parent)
    : EnlargedView(viewLook(viewer), parent), links_(std::move(links)) {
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
  const QString graphTitle = links_.graph()->windowTitle();
  if (*links_.used == 0) {
    setWindowTitle(graphTitle);
  } else {
    setWindowTitle(gui::shownText(windowTitle() + QStringLiteral("  & ") + graphTitle));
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
  links_.saveDialog()->prepareAndShow();
}

void ComparisonView::Form3_Command2_Click() {
  ResetEnlargedView();
  hide();
  links_.graph()->EnableCommand1(QStringLiteral("Enlarged View"));
}

}  // namespace quilbo::viewer_windows
