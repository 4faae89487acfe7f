/*
 * Lays out the material editor window from its settings, top to bottom, with a running y in twips.
 * The order is the title and optional note, the name, density and element count fields, the
 * element list beside one slot row per slot, the file name, three category options, and the OK and
 * Cancel buttons. The created controls go into the members of SlotEditorWindow, and its handlers
 * act on them. The closing calls depend on that order: connectControls needs every row and box to
 * exist, and the load step then runs on the finished window.
 */
#include "material_editor/Form6.h"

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
#include "gui/WindowLook.h"

namespace quilbo::material_editor {
namespace {

using gui::twipsRect;

// Control names of one slot row (number label, element box, weight box). Entry k-1 belongs to row
// k, and the names are not consecutive, so they are listed rather than computed.
struct RowNames {
  const char* number;
  const char* element;
  const char* weight;
};
constexpr RowNames kRowNames[editor::kMaxSlots] = {
    {"Label8", "Text3", "Text8"},    {"Label9", "Text4", "Text9"},    {"Label10", "Text5", "Text10"},
    {"Label11", "Text6", "Text11"},  {"Label12", "Text7", "Text12"},  {"Label13", "Text15", "Text20"},
    {"Label15", "Text16", "Text21"}, {"Label16", "Text17", "Text22"}, {"Label17", "Text18", "Text23"},
    {"Label18", "Text19", "Text24"}, {"Label19", "Text25", "Text30"}, {"Label20", "Text26", "Text31"},
    {"Label21", "Text27", "Text32"}, {"Label22", "Text28", "Text33"}, {"Label23", "Text29", "Text34"},
};

const QColor kLightCyan = fieldGround();
const QColor kBlue = captionBlue();

// A label on the light cyan ground, with autoFillBackground set as well as the style sheet.
QLabel* fieldLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                   const QFont& font) {
  QLabel* label = gui::makeLabel(parent, name, text, rect, font);
  label->setStyleSheet(groundStyle(kLightCyan));
  label->setAutoFillBackground(true);
  return label;
}

// A horizontal separator between sections: a frame drawn in HLine shape at the given rectangle.
QFrame* makeLine(QWidget* parent, const QString& name, const QRect& rect) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setGeometry(rect);
  return line;
}

}  // namespace

Form6::Form6(const MaterialEditorSettings& settings, editor::ElementSlots& elementSlots, QWidget* parent)
    : SlotEditorWindow(settings.behaviour, elementSlots, parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(settings.caption);
  gui::setFixedClientSize(this, settings.clientWidthTwips, settings.clientHeightTwips);
  // Clears any style sheet on the window itself; the grounds are set on the single controls.
  setStyleSheet(QString());

  const QFont text = gui::windowFont(12);
  const QFont gothic = gui::windowFont(12, false, false, QStringLiteral("IPAGothic"));
  const QColor yellow = gui::buttonFace();

  // y is the top of the next row in twips; each step adds the row's height plus a gap, e.g. 420
  // after a 345-high field.
  int y = 120;
  gui::makeLabel(this, QStringLiteral("Label3"), settings.title, twipsRect(360, y, 5400, 375),
                 gui::windowFont(15.75), kBlue);
  y += 420;
  // Without a note, no Line2 is made and everything below moves up by 360 + 120 = 480 twips.
  if (!settings.note.isEmpty()) {
    gui::makeLabel(this, QStringLiteral("Label26"), settings.note, twipsRect(240, y, 5700, 315), text, kBlue);
    y += 360;
    makeLine(this, QStringLiteral("Line2"), twipsRect(120, y, settings.clientWidthTwips - 240, 30));
    y += 120;
  }

  fieldLabel(this, QStringLiteral("Label6"), settings.nameLabel, twipsRect(240, y, 2055, 345), text);
  Text13 = makeBox(this, QStringLiteral("Text13"), twipsRect(2400, y, 3015, 345), text);
  y += 420;
  fieldLabel(this, QStringLiteral("Label7"), QStringLiteral("Density"), twipsRect(240, y, 2055, 345), text);
  Text14 = makeBox(this, QStringLiteral("Text14"), twipsRect(2400, y, 1575, 345), text);
  // The unit label's control name differs between the viewers, so it comes from the settings.
  fieldLabel(this, settings.unitLabelName, QStringLiteral("g/cm3"), twipsRect(4020, y, 855, 345), text);
  y += 420;
  fieldLabel(this, QStringLiteral("Label2"), QStringLiteral("Number of elements"),
             twipsRect(240, y, 2055, 345), text);
  Text2 = makeBox(this, QStringLiteral("Text2"), twipsRect(2400, y, 975, 345), text);
  // Command3 confirms the header; the slot rows only appear once its step succeeds.
  Command3 = gui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("OK"),
                             twipsRect(3480, y, 1335, 345), text, yellow);
  y += 360;
  gui::makeLabel(this, settings.countNoteName, QStringLiteral("( Up to 15 )"), twipsRect(2400, y, 1335, 285),
                 gui::windowFont(9.75));
  y += 360;
  makeLine(this, QStringLiteral("Line1"), twipsRect(120, y, settings.clientWidthTwips - 240, 30));
  y += 120;
  gui::makeLabel(this, settings.instruction1Name, settings.instruction1, twipsRect(240, y, 2280, 315), text, kBlue);
  gui::makeLabel(this, settings.instruction2Name, settings.instruction2, twipsRect(2640, y, 3300, 315), text, kBlue);
  y += 360;

  // The element list on the left, the slot table on the right.
  File1 = new gui::FileList(this);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setFont(gothic);
  File1->setPattern(settings.elementPattern);
  File1->setGeometry(twipsRect(240, y, 1815, 3840));
  // The arrow is 480 twips high and starts 1680 twips down, so its centre at 1680 + 240 = 1920 is
  // half the list's 3840 height.
  makeArrowPicture(this, QStringLiteral("Picture1"), twipsRect(2100, y + 1680, 480, 480));
  fieldLabel(this, settings.numberHeadName, QStringLiteral("No."), twipsRect(2640, y, 495, 240), gothic);
  QLabel* elementHead = gui::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Element"),
                                       twipsRect(3180, y, 1575, 240), text);
  elementHead->setStyleSheet(groundStyle(yellow));
  gui::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Weight %"), twipsRect(4800, y, 1215, 240), text);
  // Rows start under the 240-twip heading; row k starts at rowsTop + (k - 1) * 240, so row 3
  // starts 480 twips below rowsTop.
  const int rowsTop = y + 240;
  for (int k = 1; k <= editor::kMaxSlots; ++k) {
    const int top = rowsTop + (k - 1) * 240;
    const RowNames& n = kRowNames[k - 1];
    auto* number = new ClickableLabel(QString::number(k), this);
    number->setObjectName(QString::fromLatin1(n.number));
    number->setGeometry(twipsRect(2640, top, 495, 240));
    number->setFont(gothic);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet(groundStyle(kLightCyan));
    // rows_ is indexed from 1 with index 0 unused, so the index is the slot number the handlers
    // receive.
    rows_[k].number = number;
    rows_[k].element = makeBox(this, QString::fromLatin1(n.element), twipsRect(3180, top, 1575, 240), gothic, yellow);
    // A row is 16 pixels: without a frame the box shows the whole underscore of "82_Pb.ele".
    rows_[k].element->setFrame(false);
    rows_[k].amount = makeBox(this, QString::fromLatin1(n.weight), twipsRect(4800, top, 1215, 240), gothic);
  }
  // Moves below the last of the kMaxSlots rows of 240 twips each, then adds a 120-twip gap.
  y = rowsTop + editor::kMaxSlots * 240 + 120;

  // The file name, then the category under it, then the buttons.
  fieldLabel(this, QStringLiteral("Label1"), settings.fileNameLabel, twipsRect(240, y, 3855, 315), text);
  Text1 = makeBox(this, QStringLiteral("Text1"), twipsRect(240, y + 360, 3855, 345), text);
  // Skips the file name label and the 345-high box placed at y + 360: 360 + 345 = 705, plus a gap,
  // gives 780.
  y += 780;
  gui::makeLabel(this, settings.categoryLabelName, settings.categoryLabel, twipsRect(720, y, 1335, 315),
                 text, kBlue);
  const char* optionText[3] = {"Human tissues", "Phantom substances", "Others"};
  QRadioButton** options[3] = {&Option1, &Option2, &Option3};
  // Each option is created through a pointer to its member, so the loop fills Option1 to Option3,
  // each 300 twips below the previous one.
  for (int i = 0; i < 3; ++i) {
    *options[i] = new QRadioButton(QString::fromLatin1(optionText[i]), this);
    (*options[i])->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    (*options[i])->setFont(gui::windowFont(9.75));
    (*options[i])->setGeometry(twipsRect(960, y + 360 + i * 300, 1900, 285));
  }
  // "Others" is preset, so category() returns 3 until another option is picked.
  Option3->setChecked(true);
  // Clears the category label and the options: the last option ends at 360 + 2 * 300 + 285 = 1245,
  // and a gap follows.
  y += 1380;
  Command1 = gui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                             twipsRect(960, y, 1335, 495), text, yellow);
  Command2 = gui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                             twipsRect(2760, y, 1335, 495), text, yellow);
  // Save stays disabled until the header step succeeds and enables it.
  Command1->setEnabled(false);

  // Runs once every label exists, so each caption is measured in its final font and text.
  widenClippedLabels(this);
  // Rows start hidden; connectControls needs every row created, and the load step clears the file
  // name and may hide the list.
  hideSlotControls();
  connectControls();
  Form6_Form_Load();
}

}  // namespace quilbo::material_editor
