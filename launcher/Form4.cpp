/*
 * Builds the start window and runs the launcher's start-up. With a registered name, it fills the
 * main menu's name labels, writes the start marker and hands over to the main menu. Without a
 * name, it shows itself with registration and Exit. If the marker cannot be written, a message
 * says so and the launcher ends. Closing the window, like Exit, takes the launcher's exit step.
 */
#include "launcher/Form4.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "launcher/Form11.h"
#include "launcher/Form5.h"
#include "launcher/LabelWidth.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherFiles.h"
#include "gui/ModalBoxes.h"
#include "gui/ProgramControl.h"
#include "gui/WindowLook.h"

namespace quilbo::launcher {
namespace {
const QString kTitle = QStringLiteral("Welcome to Quilbo-V7");
const QString kSubtitle = QStringLiteral("Photon Interaction Cross Sections,  ver.7");
}  // namespace

// A titled, fixed-size window with only a close box, unlike the borderless main menu.
Form4::Form4(Launcher& launcher)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      launcher_(launcher) {
  using namespace quilbo::gui;
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral(" Quilbo-V7"));
  setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
  setFixedClientSize(this, 11025, 3960);

  const QColor yellow(255, 255, 0);
  const QColor red(255, 0, 0);
  // Each title stands twice: a red copy one pixel to the right (and, for the second
  // line, one pixel lower) behind the yellow one.
  QLabel* label4 = makeLabel(this, QStringLiteral("Label4"), kTitle, twipsRect(3015, 720, 4740, 645),
                             windowFont(27.75, true), red, true);
  QLabel* label2 = makeLabel(this, QStringLiteral("Label2"), kTitle, twipsRect(3000, 720, 4740, 645),
                             windowFont(27.75, true), yellow, true);
  QLabel* label3 = makeLabel(this, QStringLiteral("Label3"), kSubtitle,
                             twipsRect(2295, 1455, 6030, 405), windowFont(18, true), red, true);
  QLabel* label1 = makeLabel(this, QStringLiteral("Label1"), kSubtitle,
                             twipsRect(2280, 1440, 6030, 405), windowFont(18, true), yellow, true);
  // Each label is widened to its caption, so every red copy is exactly as wide as its yellow twin.
  for (QLabel* label : {label1, label2, label3, label4}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widenToText(label);
  }

  command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("User-name registration "),
                         twipsRect(1680, 2640, 4575, 735), windowFont(20.25), buttonFace());
  command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"),
                         twipsRect(7440, 2640, 1695, 735), windowFont(18), buttonFace());
  setTabOrder(command1_, command2_);

  // The program icon, shown as a 480 square beside the Exit button.
  auto* picture1 = new QLabel(this);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setGeometry(twipsRect(9960, 2760, 480, 480));
  picture1->setPixmap(QPixmap(QStringLiteral(":/launcher/icon.png")));

  connect(command1_, &QPushButton::clicked, this, &Form4::Form4_Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &Form4::Form4_Command2_Click);
  centreOnScreen(this);
}

void Form4::Form4_Form_Load() {
  // Nothing here means a missing folder, a missing file or no readable name; all of them lead to
  // the first-run window.
  const std::optional<std::string> name = readUserName();
  if (!name) {
    // First run: the start window alone.
    show();
    return;
  }
  // The menu's labels get the name and their width before the menu can be shown.
  launcher_.form11().setUserName(QString::fromStdString(*name));
  std::string why;
  // The marker is written on every start that finds a name, not only after a registration.
  if (writeStartMarker(&why)) {
    launcher_.form11().show();
    // Hidden although it was never shown. Launcher::start reads form11's visibility to pick the
    // window to wait on.
    hide();
    return;
  }
  // A registration would fail the same way, and the viewers do not start without the
  // marker: the user is told why, and the launcher ends.
  gui::modalBoxes().message(
      QStringLiteral(" The start marker %1 cannot be written (%2). The programs cannot be started. ")
          .arg(QString::fromLatin1(kStartMarkerFile), QString::fromStdString(why)),
      gui::ModalBoxes::Icon::Exclamation, gui::ModalBoxes::Buttons::Ok);
  // Here endProgram is used, not exitStep: this run wrote no marker to remove.
  gui::endProgram();
}

void Form4::Form4_Command1_Click() {
  // Opens the dialog with a preset name and the focus in its box, ready to be typed over.
  launcher_.form5().openWithName(QStringLiteral("Nora Lind"), /*focusNameBox=*/true);
}

void Form4::Form4_Command2_Click() { launcher_.exitStep(); }

// Reached from closeEvent once the close has been accepted.
void Form4::Form4_Form_Unload() { launcher_.exitStep(); }

void Form4::closeEvent(QCloseEvent* event) {
  event->accept();
  Form4_Form_Unload();
}

}  // namespace quilbo::launcher
