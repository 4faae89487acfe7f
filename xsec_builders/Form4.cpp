/*
 * Builds the compound editor window, a fixed-size window laid out in twips, on the shared slot
 * editor. The top holds boxes for the name and the density, and an element count with its own OK.
 * Below are a list of element files and five numbered slot rows, each with an element box and an
 * amount box. The bottom holds a file-name box, three category options and OK/Cancel. The widgets
 * are stored in the inherited members (Text13, Text14, Text2, Text1, rows_, Option1 to Option3,
 * Command1 to Command3). Only after all of them exist does the constructor widen labels, hide the
 * slot controls, connect the controls and run the load step.
 */
#include "xsec_builders/Form4.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "material_editor/ArrowPicture.h"
#include "material_editor/ClickableLabel.h"
#include "material_editor/EditorLook.h"
#include "gui/FileList.h"
#include "material_editor/LabelFit.h"
#include "workfolder/WorkingFolder.h"
#include "gui/WindowLook.h"

namespace quilbo::xsec_builders {
namespace {

using gui::twipsRect;
using material_editor::groundStyle;
using material_editor::makeBox;

// Both colours are evaluated once during static initialisation, so the look functions they call
// must not rely on anything set up later at run time.
const QColor kLightCyan = material_editor::fieldGround();
const QColor kBlue = material_editor::captionBlue();

// Settings handed to the slot editor base before any widget exists: five slot rows, matching the
// five numbered rows built in the constructor and the "( Up to 5 )" label, plus the preset name
// and the texts of the refusal messages. The amount prompt reuses the same text as the count
// message.
material_editor::SlotEditorBehaviour compoundBehaviour() {
  material_editor::SlotEditorBehaviour b;
  b.rowCount = 5;
  b.namePreset = QStringLiteral("Chemical compound");
  b.emptyNameMessage = QStringLiteral(" Input the Name ");
  b.densityMessage = QStringLiteral(" Inappropriate density input ");
  b.countMessage = QStringLiteral(" Input the number of element ");
  b.noElementMessage = QStringLiteral(" Select a element ");
  b.amountPrompt = QStringLiteral(" Input the number of element ");
  b.refuseNonPositiveAmount = true;
  b.incorrectAmountMessage = QStringLiteral(" Incorrect input value ");
  b.elementBoxClickIsSlotClick = true;
  return b;
}

// A label with a painted background. Any style sheet already on the label is replaced by the
// ground style, so this suits only labels that need no other styling.
QLabel* groundLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                    const QFont& font, const QColor& ground) {
  QLabel* label = gui::makeLabel(parent, name, text, rect, font);
  label->setStyleSheet(groundStyle(ground));
  return label;
}

}  // namespace

Form4::Form4(editor::ElementSlots& elementSlots, QWidget* parent)
    : SlotEditorWindow(compoundBehaviour(), elementSlots, parent) {
  // The object names follow the widget names used throughout the class (Form4, Label3, Text13 and
  // so on), so code that looks widgets up by name still finds them.
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("New chemical compound"));
  // A fixed single border without close, maximise and minimise buttons.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  // All geometry in this constructor is in twips and converted by the gui helpers. The client area
  // is fixed so that the absolute positions below stay inside it.
  gui::setFixedClientSize(this, 6570, 9180);

  const QFont caption = gui::windowFont(14.25);
  const QFont box12 = gui::windowFont(12);
  // The gothic font is used for the file list and the slot rows. The caption and box12 fonts are
  // used for the headings and the upper boxes.
  const QFont gothic = gui::windowFont(12, false, false, QStringLiteral("IPAGothic"));
  const QColor yellow = gui::buttonFace();

  gui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Create  a new chemical compound data"),
                 twipsRect(630, 120, 4875, 345), gui::windowFont(15.75), kBlue);
  groundLabel(this, QStringLiteral("Label6"), QStringLiteral("Substance name"), twipsRect(360, 600, 2775, 375),
              box12, kLightCyan);
  Text13 = makeBox(this, QStringLiteral("Text13"), twipsRect(3120, 600, 2895, 375), box12);
  groundLabel(this, QStringLiteral("Label7"), QStringLiteral("Density"), twipsRect(360, 1080, 2775, 375), box12,
              kLightCyan);
  Text14 = makeBox(this, QStringLiteral("Text14"), twipsRect(3120, 1080, 1935, 375), box12);
  groundLabel(this, QStringLiteral("Label14"), QStringLiteral("g/cm3"), twipsRect(5040, 1080, 975, 375), box12,
              kLightCyan);
  groundLabel(this, QStringLiteral("Label2"), QStringLiteral("Number of elements"),
              twipsRect(360, 1560, 2775, 375), caption, kLightCyan);
  // The element-count box sits beside its own OK (Command3). The "( Up to 5 )" label under it
  // states the same limit as rowCount.
  Text2 = makeBox(this, QStringLiteral("Text2"), twipsRect(3120, 1560, 1215, 375), caption);
  Command3 = gui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("OK"),
                             twipsRect(4320, 1560, 1695, 375), box12, yellow);
  gui::makeLabel(this, QStringLiteral("Label15"), QStringLiteral("( Up to 5 )"), twipsRect(3120, 1920, 1185, 315),
                 caption, QColor(0, 0, 0));
  // A horizontal rule 30 twips tall separates the description fields from the element-selection
  // area.
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(twipsRect(120, 2385, 6240, 30));
  gui::makeLabel(this, QStringLiteral("Label13"), QStringLiteral("1  Select element"),
                 twipsRect(360, 2640, 1875, 315), caption, kBlue);
  gui::makeLabel(this, QStringLiteral("Label16"), QStringLiteral("2  Click the target No."),
                 twipsRect(3120, 2640, 2460, 315), caption, kBlue);

  File1 = new gui::FileList(this);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setFont(gothic);
  // Only files whose names end in the element extension are listed, because the pattern is "*"
  // followed by that extension.
  File1->setPattern(QLatin1Char('*') + QString::fromLatin1(workfolder::kElementExtension));
  File1->setGeometry(twipsRect(360, 3000, 1815, 5850));
  material_editor::makeArrowPicture(this, QStringLiteral("Picture1"), twipsRect(2400, 3840, 480, 480));

  groundLabel(this, QStringLiteral("Label18"), QStringLiteral("No."), twipsRect(3120, 3075, 735, 375), gothic,
              kLightCyan);
  groundLabel(this, QStringLiteral("Label4"), QStringLiteral("Element"), twipsRect(3840, 3075, 1335, 375),
              caption, yellow);
  groundLabel(this, QStringLiteral("Label5"), QStringLiteral("Number"), twipsRect(5160, 3075, 1095, 375),
              caption, QColor(255, 255, 255));
  // Slot rows 1 to 5, each placed 360 twips below the previous one: for example k = 1 puts the top
  // at 3480 and k = 5 at 4920. Their widgets are named Label8 to Label12, Text3 to Text7 and Text8
  // to Text12. rows_ is indexed from 1, so it must hold at least six entries; entry 0 is not
  // touched here.
  for (int k = 1; k <= 5; ++k) {
    const int top = 3480 + (k - 1) * 360;
    auto* number = new material_editor::ClickableLabel(QString::number(k), this);
    number->setObjectName(QStringLiteral("Label%1").arg(7 + k));
    number->setGeometry(twipsRect(3120, top, 735, 375));
    number->setFont(gothic);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet(groundStyle(kLightCyan));
    rows_[k].number = number;
    // The element box takes the yellow ground of the "Element" heading, while the amount box keeps
    // the default look.
    rows_[k].element = makeBox(this, QStringLiteral("Text%1").arg(2 + k), twipsRect(3840, top, 1335, 375), gothic, yellow);
    rows_[k].amount = makeBox(this, QStringLiteral("Text%1").arg(7 + k), twipsRect(5160, top, 1095, 375), gothic);
  }

  // The file-name block starts at 5880, below the last slot row, which ends at 4920 + 375 = 5295.
  groundLabel(this, QStringLiteral("Label1"), QStringLiteral("File name without the extension"),
              twipsRect(2400, 5880, 3855, 375), caption, kLightCyan);
  Text1 = makeBox(this, QStringLiteral("Text1"), twipsRect(2400, 6240, 3855, 375), box12);
  gui::makeLabel(this, QStringLiteral("Label17"), QStringLiteral("Category"), twipsRect(2880, 6720, 1020, 315),
                 caption, kBlue);
  const char* optionText[3] = {"Human tissues", "Phantom substances", "Others"};
  const int optionWidth[3] = {2535, 2775, 2655};
  // Pointers to the member pointers let one loop create, name and store all three options. Each
  // option is placed 360 twips below the previous one, starting at 7080.
  QRadioButton** options[3] = {&Option1, &Option2, &Option3};
  for (int i = 0; i < 3; ++i) {
    *options[i] = new QRadioButton(QString::fromLatin1(optionText[i]), this);
    (*options[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    (*options[i])->setFont(caption);
    (*options[i])->setGeometry(twipsRect(3120, 7080 + i * 360, optionWidth[i], 315));
  }
  // "Others" is preselected, so a category is set even when the user picks none. The three buttons
  // share a parent, which lets Qt keep only one of them checked.
  Option3->setChecked(true);
  Command1 = gui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                             twipsRect(2760, 8280, 1335, 495), caption, yellow);
  Command2 = gui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                             twipsRect(4560, 8280, 1335, 495), caption, yellow);
  // The save OK starts disabled, and nothing in this constructor enables it.
  Command1->setEnabled(false);

  // These four calls run last, in this order, because each one acts on widgets created above.
  material_editor::widenClippedLabels(this);
  hideSlotControls();
  connectControls();
  Form4_Form_Load();
}

}  // namespace quilbo::xsec_builders
