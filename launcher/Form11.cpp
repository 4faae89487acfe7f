/*
 * Builds the main menu at fixed positions over a stretched background picture, with each title and
 * name label shown twice, and routes its actions through the Launcher. The viewer buttons go
 * through startViewer. References and the name dialog are fetched from the Launcher. Exit, like
 * closing the window, takes the launcher's exit step. The name labels start empty and zero wide,
 * so setUserName must give them their caption and width. Double clicks reach their handlers only
 * through eventFilter, which is installed on both name labels.
 */
#include "launcher/Form11.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "launcher/Form2.h"
#include "launcher/Form5.h"
#include "launcher/LabelWidth.h"
#include "launcher/Launcher.h"
#include "gui/ModalBoxes.h"
#include "gui/ProgramControl.h"
#include "gui/ShownText.h"
#include "gui/WindowLook.h"
#include "gui/WrappingButton.h"

namespace quilbo::launcher {
namespace {
const QString kTitle = QStringLiteral("Photon Interaction Cross Sections,  ver.7");
// Position and height of the yellow name label; its red copy sits 15 units to the right of it and
// 15 below.
constexpr int kNameLeftTwips = 9465;
constexpr int kNameTopTwips = 8505;
constexpr int kNameHeightTwips = 405;
}  // namespace

Form11::Form11(Launcher& launcher)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), launcher_(launcher) {
  using namespace quilbo::gui;
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral(" Quilbo-V7"));
  setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
  setFixedClientSize(this, 12270, 9210);
  background_ = QPixmap(QStringLiteral(":/launcher/landscape.ppm"));

  const QColor yellow(255, 255, 0);
  const QColor red(255, 0, 0);
  // The title and the name each stand twice: a red copy one pixel right of and below
  // the yellow one, behind it.
  QLabel* label3 = makeLabel(this, QStringLiteral("Label3"), kTitle, twipsRect(1455, 1815, 9135, 645),
                             windowFont(27.75, true), red, true);
  QLabel* label1 = makeLabel(this, QStringLiteral("Label1"), kTitle, twipsRect(1440, 1800, 9135, 645),
                             windowFont(27.75, true), yellow, true);

  const QFont buttonFont = windowFont(14.25, true);
  QPushButton* command1 =
      makeButton(this, QStringLiteral("Command1"), QStringLiteral("Photon Interaction Cross Sections"),
                 twipsRect(1320, 5520, 4335, 735), buttonFont, buttonFace());
  // A WrappingButton, so that this long caption breaks over lines inside the same 4335 by 735 box
  // as the buttons around it.
  auto* command2 = new WrappingButton(
      QStringLiteral("Mass Attenuation, Energy transfer and Energy absorption coefficients"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  command2->setGeometry(twipsRect(1320, 6360, 4335, 735));
  command2->setFont(buttonFont);
  // Copies whatever style sheet makeButton gave Command1, so it must run after Command1 is made.
  command2->setStyleSheet(command1->styleSheet());
  QPushButton* command4 =
      makeButton(this, QStringLiteral("Command4"), QStringLiteral("Data sources and References"),
                 twipsRect(1320, 7200, 4335, 735), buttonFont, buttonFace());
  QPushButton* command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Exit"),
                                     twipsRect(1320, 8040, 1335, 615), buttonFont, buttonFace());

  // Made before label4_, so the later yellow label is stacked over this red one; the width stays
  // zero until setUserName.
  label2_ = makeLabel(this, QStringLiteral("Label2"), QString(),
                      twipsRect(kNameLeftTwips + 15, kNameTopTwips + 15, 0, kNameHeightTwips),
                      windowFont(18, true), red, true);
  label4_ = makeLabel(this, QStringLiteral("Label4"), QString(),
                      twipsRect(kNameLeftTwips, kNameTopTwips, 0, kNameHeightTwips),
                      windowFont(18, true), yellow, true);
  label4_->setToolTip(QStringLiteral(" double click "));
  for (QLabel* label : {label1, label3, label2_, label4_}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  // Only the titles are widened here; the name labels have no text yet.
  widenToText(label1);
  widenToText(label3);
  // QLabel has no double-click signal; the filter catches the event for both name labels.
  label2_->installEventFilter(this);
  label4_->installEventFilter(this);

  setTabOrder(command1, command2);
  setTabOrder(command2, command3);
  setTabOrder(command3, command4);

  connect(command1, &QPushButton::clicked, this, &Form11::Form11_Command1_Click);
  connect(command2, &QPushButton::clicked, this, &Form11::Form11_Command2_Click);
  connect(command3, &QPushButton::clicked, this, &Form11::Form11_Command3_Click);
  connect(command4, &QPushButton::clicked, this, &Form11::Form11_Command4_Click);
  centreOnScreen(this);
}

void Form11::setUserName(const QString& name) {
  for (QLabel* label : {label2_, label4_}) {
    // Both labels get the same caption and the same width, so the red copy stays exactly behind
    // the yellow one.
    label->setText(gui::shownText(name));
    // resize keeps the left edge where the constructor put it and the height at kNameHeightTwips.
    label->resize(textWidth(label), gui::twips(kNameHeightTwips));
  }
}

void Form11::Form11_Command1_Click() { startViewer(QStringLiteral("Quilbo7L_sub1")); }

void Form11::Form11_Command2_Click() { startViewer(QStringLiteral("Quilbo7L_sub2")); }

void Form11::Form11_Command3_Click() { launcher_.exitStep(); }

void Form11::Form11_Command4_Click() {
  Form2& references = launcher_.form2();
  references.show();
  references.raise();
  references.activateWindow();
}

void Form11::Form11_Label2_DblClick() {
  // The dialog receives the caption as shown, after shownText, not a name read from a file.
  launcher_.form5().openWithName(label2_->text(), /*focusNameBox=*/false);
}

void Form11::Form11_Label4_DblClick() {
  launcher_.form5().openWithName(label4_->text(), /*focusNameBox=*/false);
}

void Form11::Form11_Form_Unload() { launcher_.exitStep(); }

void Form11::startViewer(const QString& programFile) {
  QString error;
  // On success the launcher ends through endProgram. On failure the error text filled in by
  // startProgram is shown, and the menu stays.
  if (!gui::startProgram(programFile, &error)) {
    gui::modalBoxes().message(error, gui::ModalBoxes::Icon::Exclamation, gui::ModalBoxes::Buttons::Ok);
    return;
  }
  gui::endProgram();
}

void Form11::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture is stretched over the whole client rectangle; smooth scaling keeps it from looking
  // blocky.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), background_);
}

void Form11::closeEvent(QCloseEvent* event) {
  // The close is accepted, then the exit step runs as it does for Exit.
  event->accept();
  Form11_Form_Unload();
}

bool Form11::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == label2_) {
      Form11_Label2_DblClick();
      // Returning true keeps the label from handling the double click itself.
      return true;
    }
    if (watched == label4_) {
      Form11_Label4_DblClick();
      return true;
    }
  }
  // All other events, and events for other watched objects, go to the base filter.
  return QWidget::eventFilter(watched, event);
}

}  // namespace quilbo::launcher
