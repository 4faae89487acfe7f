#include "launcher/Form5.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "launcher/Form11.h"
#include "launcher/Form4.h"
#include "launcher/LabelWidth.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherFiles.h"
#include "gui/ModalBoxes.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"

namespace quilbo::launcher {

Form5::Form5(Launcher& launcher)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      launcher_(launcher) {
  using namespace quilbo::gui;
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("User Name "));
  setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
  setFixedClientSize(this, 6375, 4050);
  const QFont font = windowFont(15.75);

  QLabel* label1 = makeLabel(this, QStringLiteral("Label1"),
                             QStringLiteral("Enter your username in alphabets"),
                             twipsRect(840, 480, 4830, 405), windowFont(18), QColor(0, 0, 255), true);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  widenToText(label1);

  // A red line two pixels wide from (480, 960) to (5880, 960).
  auto* line1 = new QWidget(this);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setGeometry(twips(480), twips(960) - 1, twips(5880) - twips(480), 2);
  line1->setAutoFillBackground(true);
  QPalette linePalette = line1->palette();
  linePalette.setColor(QPalette::Window, QColor(255, 0, 0));
  line1->setPalette(linePalette);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(twipsRect(1320, 1320, 3615, 480));
  text1_->setFont(font);

  for (QLabel* label :
       {makeLabel(this, QStringLiteral("Label2"), QStringLiteral("This username can be changed by double-"),
                  twipsRect(240, 2040, 5130, 345), font),
        makeLabel(this, QStringLiteral("Label3"),
                  QStringLiteral("clicking on the username in the menu window."),
                  twipsRect(240, 2400, 5775, 345), font)}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widenToText(label);
  }

  QPushButton* command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                     twipsRect(480, 3120, 2535, 615), font, buttonFace());
  QPushButton* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                     twipsRect(3360, 3120, 2535, 615), font, buttonFace());
  setTabOrder(text1_, command1);
  setTabOrder(command1, command2);

  connect(command1, &QPushButton::clicked, this, &Form5::Form5_Command1_Click);
  connect(command2, &QPushButton::clicked, this, &Form5::Form5_Command2_Click);
  centreOnScreen(this);
}

void Form5::openWithName(const QString& name, bool focusNameBox) {
  text1_->setText(name);
  show();
  raise();
  if (focusNameBox) {
    activateWindow();
    text1_->setFocus(Qt::OtherFocusReason);
  }
}

void Form5::Form5_Command1_Click() {
  using gui::ModalBoxes;
  // A name is one line: line breaks and tabs pasted into the box count as blanks.
  const std::string typed = nameAsOneLine(text1_->text().toStdString());
  const QString name = QString::fromStdString(typed);
  // A name the next start could not read back (blanks only, or a first item of blanks)
  // is no name.
  if (!nameReadsBack(typed)) {
    gui::modalBoxes().message(QStringLiteral(" Enter the user name "), ModalBoxes::Icon::Exclamation,
                              ModalBoxes::Buttons::Ok);
    return;
  }
  const RegistrationResult result = saveRegistration(typed);
  if (!result.saved) {
    // Nothing was changed: the dialog stays with its text, so the user can put the
    // folder right and press "OK" again.
    gui::modalBoxes().message(
        QStringLiteral(" The user name cannot be registered: %1 cannot be written (%2). ")
            .arg(QString::fromStdString(result.failedFile), QString::fromStdString(result.reason)),
        ModalBoxes::Icon::Exclamation, ModalBoxes::Buttons::Ok);
    return;
  }
  launcher_.form11().setUserName(name);
  launcher_.form11().show();
  hide();
  launcher_.form4().hide();
}

void Form5::Form5_Command2_Click() {
  hide();
  // Opened from the main menu, the start window comes up in front of the menu.
  gui::bringForward(&launcher_.form4());
}

}  // namespace quilbo::launcher
