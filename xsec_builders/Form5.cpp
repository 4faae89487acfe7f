/*
 * Builds the "New Data" chooser, a fixed-size window with three buttons, and routes each button
 * through the host. The choices open the compound editor, open the mixture editor, or return to
 * the main window. Each choice shows its target before hiding the chooser. A close request is
 * turned into Cancel, so closing the chooser still brings the main window back.
 */
#include "xsec_builders/Form5.h"

#include <QCloseEvent>
#include <QPushButton>

#include "material_editor/Form6.h"
#include "material_editor/LabelFit.h"
#include "gui/WindowLook.h"
#include "xsec_builders/Form4.h"
#include "xsec_builders/NewDataHost.h"

namespace quilbo::xsec_builders {

using gui::twipsRect;

// host_ is a reference held for the window's lifetime, so the host must outlive this chooser.
Form5::Form5(NewDataHost& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("New Data"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  gui::setFixedClientSize(this, 4980, 4095);

  const QColor blue(0, 0, 255);
  const QFont font = gui::windowFont(15.75);
  gui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Create new data"),
                 twipsRect(1080, 120, 2355, 405), gui::windowFont(18), blue);
  gui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Calculate according to the Bragg's"),
                 twipsRect(360, 600, 4260, 345), font, blue);
  gui::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("addition law (ICRU 37)"),
                 twipsRect(960, 960, 2970, 345), font, blue);
  QPushButton* command1 = gui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Chemical compound"),
                                          twipsRect(960, 1560, 3135, 615), font, gui::buttonFace());
  QPushButton* command2 = gui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Mixture"),
                                          twipsRect(960, 2400, 3135, 615), font, gui::buttonFace());
  QPushButton* command3 = gui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Cancel"),
                                          twipsRect(1680, 3240, 1575, 495), font, gui::buttonFace());
  material_editor::widenClippedLabels(this);
  // The lambdas capture this and use the chooser as the connection context, so Qt drops the
  // connections when the chooser is destroyed.
  connect(command1, &QPushButton::clicked, this, [this] { Form5_Command1_Click(); });
  connect(command2, &QPushButton::clicked, this, [this] { Form5_Command2_Click(); });
  connect(command3, &QPushButton::clicked, this, [this] { Form5_Command3_Click(); });
}

void Form5::Form5_Command1_Click() {
  Form4* editor = host_.compoundEditor();
  // The editor is reset for a new compound before it is shown, so the boxes from an earlier
  // session do not reappear.
  editor->openForNewCompound();
  editor->show();
  hide();
}

void Form5::Form5_Command2_Click() {
  material_editor::Form6* editor = host_.mixtureEditor();
  // The mixture editor gets the same reset-then-show sequence through its own newMaterialReset.
  editor->newMaterialReset();
  editor->show();
  hide();
}

void Form5::Form5_Command3_Click() {
  host_.showMainWindow();
  hide();
}

void Form5::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the widget. Cancel then hides it itself and shows the
  // main window.
  event->ignore();
  Form5_Command3_Click();
}

}  // namespace quilbo::xsec_builders
