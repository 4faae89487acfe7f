/*
 * Shows a fixed white window with a message, an "OK" button and a red rounded frame. Every way of
 * leaving it, "OK" or the close box, calls endProgram(). Only the object name and the client size
 * come from the viewer's Look.
 */
#include "viewer_windows/StartNotice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "gui/ModalBoxes.h"
#include "gui/ProgramControl.h"
#include "gui/WindowLook.h"

namespace quilbo::viewer_windows {

using namespace quilbo::gui;

StartNotice::StartNotice(const Look& look, QWidget* parent) : QWidget(parent) {
  setObjectName(look.objectName);
  setWindowTitle(programTitle());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // The size comes from the Look, while the label and button positions are fixed twips.
  setFixedClientSize(this, look.clientWidthTwips, look.clientHeightTwips);
  makeLabel(this, QStringLiteral("Label1"),
            QStringLiteral("Please start from \"Quilbo_V7L\""),
            twipsRect(480, 420, 5535, 495), windowFont(18))
      ->setAlignment(Qt::AlignCenter);
  QPushButton* ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               twipsRect(2520, 1380, 1335, 615), windowFont(18), buttonFace());
  // The lambda keeps the click routed to the named handler.
  connect(ok, &QPushButton::clicked, this, [this] { Form9_Command1_Click(); });
  centreOnScreen(this);
}

void StartNotice::Form9_Command1_Click() { endProgram(); }

void StartNotice::closeEvent(QCloseEvent* event) {
  // The close box ends the program as "OK" does; otherwise it would run on with no window.
  event->accept();
  endProgram();
}

void StartNotice::paintEvent(QPaintEvent* event) {
  // The base paint runs first so the white background is filled before the frame is drawn over it.
  QWidget::paintEvent(event);
  // Shape1: red rounded frame, border width 3, around the label.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 0, 0), 3));
  p.setBrush(Qt::NoBrush);
  // Each edge is inset by 1.5, half the pen width of 3, so the whole stroke stays inside the twips
  // rectangle; the corners use an 8-pixel radius.
  p.drawRoundedRect(QRectF(twipsRect(360, 240, 5775, 855)).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
}

}  // namespace quilbo::viewer_windows
