/*
 * A lookup window over the displayed material: a list of its data lines and four boxes (photon
 * energy, μ/ρ, μen/ρ, μtr/ρ), with each box index matching the Row table below. Clicking a list
 * row, or pressing Enter in the energy box, looks the three coefficients up at that point or
 * energy. Pressing Enter in a coefficient box searches for the energy that gives that value. Every
 * successful lookup passes through showLookup, which fills all four boxes and moves the cursor
 * lines and ratio text of the window from Module1::form2(). Lookups read Module1::Material, which
 * fillList and prepareForMaterial are expected to track.
 */
#include "atten_viewer/Form7.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <algorithm>

#include "atten_viewer/Form2.h"
#include "atten_viewer/Form5.h"
#include "atten_viewer/Form8.h"
#include "gui/FormPieces.h"
#include "gui/ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "gui/WindowLook.h"
#include "atten/CoefficientLookup.h"
#include "atten/DisplayedMaterial.h"
#include "atten/MaterialColumns.h"
#include "gui/TypedNumber.h"
#include "text/NumberMask.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;
using atten::Coefficient;
using atten::CoefficientLookup;
using atten::CoefficientLookupStatus;

namespace {

// The key code the returnPressed connections pass to the KeyDown handlers; each handler ignores
// any other code.
constexpr int kEnterKey = 13;
const QString kGothic = QStringLiteral("IPAGothic");
const QString kProportionalGothic = QStringLiteral("IPAPGothic");
// The coefficient boxes show three decimals in the mantissa. Energies show four, or five for the
// transfer and absorption searches, which pass kFinerEnergyMask.
constexpr const char* kCoefficientMask = "0.000E+00";
constexpr const char* kEnergyMask = "0.0000E+00";
constexpr const char* kFinerEnergyMask = "0.00000E+00";

// Every number shown in a box goes through text::formatNumber with one of the masks above.
QString masked(double value, const char* mask) {
  return QString::fromStdString(text::formatNumber(value, mask));
}

// The small picture in the corner: a hand raised in warning.
QPixmap decorativeIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(192, 0, 0), 3));
  p.setBrush(QColor(255, 255, 192));
  p.drawEllipse(3, 3, 26, 26);
  p.drawLine(9, 23, 23, 9);
  return pixmap;
}

// Where the character at `position` of `text` starts when drawn in `font`.
int characterX(const QString& text, int position, const QFont& font) {
  // The text is laid out as one unbounded line, so cursorToX gives the offset of `position` from
  // the start of the text.
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return static_cast<int>(line.cursorToX(position));
}

// Widens the blanks of `main` ("μ  /ρ") until the "/" after them starts right of the small
// `sub` label that stands in them; the texts stay as they are.
void fitSubscript(QLabel* main, QLabel* sub) {
  const QString text = main->text();
  // A heading without "/" has nothing to push right and keeps its font.
  const int slash = static_cast<int>(text.indexOf(QLatin1Char('/')));
  if (slash < 0) return;
  // One pixel clear of the small text's ink.
  const int subEnd = sub->x() + sub->fontMetrics().boundingRect(sub->text()).right() + 2;
  QFont font = main->font();
  // Each step adds one pixel to every blank. With the two blanks of "μ  /ρ", the "/" moves about
  // two pixels per step. The width bound stops the loop even if the "/" never clears the
  // subscript.
  while (main->x() + characterX(text, slash, font) < subEnd &&
         font.wordSpacing() < main->width()) {
    font.setWordSpacing(font.wordSpacing() + 1);
  }
  main->setFont(font);
}

}  // namespace

Form7::Form7(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Form7"));
  setFixedClientSize(this, 6990, 14400);
  // Like the client size, the window's position is given in twips and converted by twips().
  move(twips(5970), twips(390));

  const QColor blue(0, 0, 192);
  const QColor lightYellow = buttonFace();
  const QColor lightCyan(192, 255, 255);

  // List heading over the columns of the data lines (11, 9, 9 and 9 characters joined by
  // two blanks).
  const std::vector<QLabel*> heading = makeLabels(this,
             {
                 {"Label3", "Photon", 240, 0, 1095, 375, 18},
                 {"Label4", "energy", 240, 360, 1095, 375, 18},
                 {"Label5", "MeV", 360, 720, 855, 345, 14.25},
                 {"Label6", "\u03bc/\u03c1", 1920, 360, 1095, 405, 18},
                 {"Label7", "\u03bc  /\u03c1", 3360, 360, 1215, 405, 18},
                 {"Label8", "tr", 3600, 480, 315, 345, 14.25},
                 {"Label9", "\u03bc  /\u03c1", 4920, 360, 1215, 405, 18},
                 {"Label10", "en", 5160, 480, 375, 345, 14.25},
                 {"Label15", "cm", 3360, 780, 375, 345, 14.25},
                 {"Label17", "2", 3720, 720, 195, 255, 9.75},
                 {"Label18", "/g", 3900, 780, 375, 345, 14.25},
             },
             blue, true);
  // "tr" and "en" stand in the blanks of "μ  /ρ" (labels 4 and 5 with 6 and 7).
  fitSubscript(heading[4], heading[5]);
  // The second call fits the μen/ρ heading, whose "en" label stands in its blanks.
  fitSubscript(heading[6], heading[7]);

  // IPAPGothic draws digits wider than the designed face: at 12 points a data line fits
  // the list and its fields stand under the column headings.
  list1_ = makeDataLineList(this, twipsRect(210, 1200, 6495, 8895),
                            windowFont(12, false, false, kProportionalGothic),
                            [this] { Form7_List1_Click(); });

  // The box numbers do not follow the row order. The μtr/ρ row owns box 6 and the μen/ρ row owns
  // box 5, so texts_[5] holds absorption and texts_[6] holds transfer throughout this file.
  struct Row {
    const char* label;
    const char* caption;
    const char* button;
    int box;
    int top;
    const char* unitLabel;
    const char* unit;
    const char* tip;
  };
  const Row rows[] = {
      {"Label11", "Photon energy", "Command1", 3, 10440, "Label14", "MeV",
       " Input photon energy "},
      {"Label20", "\u03bc/\u03c1", "Command2", 4, 10920, "Label2", "cm2/g",
       "Input mass attenuation coefficient"},
      {"Label12", "\u03bctr/\u03c1", "Command3", 6, 11400, "Label1", "cm2/g", ""},
      {"Label13", "\u03bcen/\u03c1", "Command4", 5, 11880, "Label16", "cm2/g",
       "Input mass energy absorption coefficient"},
  };
  const QFont gothic = windowFont(14.25, false, false, kGothic);
  const QString yellowBack = QStringLiteral("background-color: %1;").arg(lightYellow.name());
  // The arrows are kept in row order, so arrows[2] (Command3, the μtr/ρ row) is wired to the click
  // handler that focuses box 6.
  QPushButton* arrows[4] = {};
  int r = 0;
  for (const Row& row : rows) {
    QLabel* label = makeLabel(this, QString::fromLatin1(row.label), QString::fromUtf8(row.caption),
                              twipsRect(360, row.top, 2535, 450), gothic);
    label->setStyleSheet(yellowBack);
    arrows[r] = makeButton(this, QString::fromLatin1(row.button), QStringLiteral("\u21d2"),
                           twipsRect(2880, row.top, 495, 390), windowFont(9.75),
                           QColor(255, 255, 0));
    QLineEdit* box = makeValueBox(this, QStringLiteral("Text%1").arg(row.box),
                                  twipsRect(3360, row.top, 2175, 495), gothic, lightCyan);
    // An empty tip, as on the μtr/ρ row, leaves the box without a tooltip.
    if (*row.tip) box->setToolTip(QString::fromLatin1(row.tip));
    // Filling texts_ by box number leaves indices below 3 unset; text() refuses them.
    texts_[row.box] = box;
    QLabel* unit = makeLabel(this, QString::fromLatin1(row.unitLabel), QString::fromLatin1(row.unit),
                             twipsRect(5520, row.top, 1095, 450), windowFont(14.25));
    unit->setStyleSheet(yellowBack);
    ++r;
  }

  QPushButton* command6 =
      makeButton(this, QStringLiteral("Command6"), QStringLiteral("Save in \"csv format\""),
                 twipsRect(360, 12840, 5295, 495), windowFont(15.75), lightYellow);
  command5_ = makeButton(this, QStringLiteral("Command5"),
                         QStringLiteral("Create data with equal energy intevals"),
                         twipsRect(360, 13560, 5295, 495), windowFont(15.75), lightYellow);
  auto* picture2 = new QLabel(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  picture2->setGeometry(twipsRect(6000, 13320, 480, 480));
  picture2->setPixmap(decorativeIcon());
  picture2->setToolTip(QStringLiteral(" 触るな ! "));

  connect(arrows[0], &QPushButton::clicked, this, [this] { Form7_Command1_Click(); });
  connect(arrows[1], &QPushButton::clicked, this, [this] { Form7_Command2_Click(); });
  connect(arrows[2], &QPushButton::clicked, this, [this] { Form7_Command3_Click(); });
  connect(arrows[3], &QPushButton::clicked, this, [this] { Form7_Command4_Click(); });
  connect(command5_, &QPushButton::clicked, this, [this] { Form7_Command5_Click(); });
  connect(command6, &QPushButton::clicked, this, [this] { Form7_Command6_Click(); });
  // Enter in each of the four boxes reaches the same KeyDown path as a key code would, with
  // kEnterKey.
  connect(texts_[3], &QLineEdit::returnPressed, this, [this] { Form7_Text3_KeyDown(kEnterKey); });
  connect(texts_[4], &QLineEdit::returnPressed, this, [this] { Form7_Text4_KeyDown(kEnterKey); });
  connect(texts_[5], &QLineEdit::returnPressed, this, [this] { Form7_Text5_KeyDown(kEnterKey); });
  connect(texts_[6], &QLineEdit::returnPressed, this, [this] { Form7_Text6_KeyDown(kEnterKey); });
}

// Returns null for any index outside 3 to 6.
QLineEdit* Form7::text(int k) const { return (k >= 3 && k <= 6) ? texts_[k] : nullptr; }

// Makes the window ready for a newly displayed material: the boxes and the list are emptied, and
// boxes 3 to 5 and the equal-interval button are enabled.
void Form7::prepareForMaterial() {
  for (int k = 3; k <= 6; ++k) texts_[k]->clear();
  for (int k = 3; k <= 5; ++k) texts_[k]->setEnabled(true);
  command5_->setEnabled(true);
  showDataLines(list1_, {});
}

void Form7::fillList(const atten::DisplayedMaterial& material) {
  QStringList rows;
  // The clamp keeps a negative or oversized PointCount from reading past DataLines. Lines are
  // taken from index 1, so DataLines[0] is never listed.
  const int n = std::clamp(material.PointCount, 0, atten::kMaxPoints);
  for (int i = 1; i <= n; ++i) rows << QString::fromStdString(material.DataLines[static_cast<std::size_t>(i)]);
  showDataLines(list1_, rows);
}

void Form7::selectRow(int row) {
  // A row outside the list, such as -1, leaves the selection unchanged.
  if (row >= 0 && row < list1_->count()) list1_->setCurrentRow(row);
}

// `energyMask` depends on the caller, while the coefficients always use kCoefficientMask.
void Form7::showLookup(const CoefficientLookup& r, const char* energyMask) {
  texts_[3]->setText(masked(r.energyMeV, energyMask));
  texts_[4]->setText(masked(r.value[atten::index(Coefficient::Attenuation)], kCoefficientMask));
  texts_[6]->setText(masked(r.value[atten::index(Coefficient::Transfer)], kCoefficientMask));
  texts_[5]->setText(masked(r.value[atten::index(Coefficient::Absorption)], kCoefficientMask));
  Form2* graph = Module1::form2();
  // Every coefficient of a file the reader accepts is positive, so each line has its y.
  if (r.markerY[0] && r.markerY[1] && r.markerY[2]) {
    graph->PlaceCursorLines(r.markerX, *r.markerY[atten::index(Coefficient::Attenuation)],
                            *r.markerY[atten::index(Coefficient::Transfer)],
                            *r.markerY[atten::index(Coefficient::Absorption)]);
  }
  // Without a ratio the ratio text is emptied rather than left from the previous lookup.
  graph->SetRatioText(r.ratio ? masked(*r.ratio, "0.000") : QString());
}

void Form7::Form7_List1_Click() {
  // List rows count from 0 and data points from 1, so clicking row 0 looks up point 1.
  const int i = list1_->currentRow() + 1;
  const CoefficientLookup r =
      atten::coefficientsAtPoint(atten::columnsOf(Module1::Material), i);
  // A lookup that fails leaves the boxes and the other window as they were, with no message.
  if (r.status != CoefficientLookupStatus::Ok) return;
  showLookup(r, kEnergyMask);
}

void Form7::Form7_Text3_KeyDown(int keyCode) {
  if (keyCode != kEnterKey) return;
  const std::optional<double> typed = gui::readTypedNumber(texts_[3]->text());
  // Text that cannot be read as a number is ignored and stays in the box.
  if (!typed) return;
  const double energy = *typed;
  const CoefficientLookup r =
      atten::coefficientsAtEnergy(atten::columnsOf(Module1::Material), energy);
  // An energy outside the material's data is reported and the box is emptied for a new entry.
  if (r.status != CoefficientLookupStatus::Ok) {
    modalBoxes().message(QStringLiteral("This energy is out of range."),
                         ModalBoxes::Icon::Exclamation);
    texts_[3]->clear();
    return;
  }
  showLookup(r, kEnergyMask);
}

// Shared by the three coefficient boxes: `typed` is the box read and cleared on failure, and
// `searched` selects both the column to search and the material's range passed with it.
void Form7::inverseLookUp(QLineEdit* typed, Coefficient searched, const char* energyMask) {
  const atten::DisplayedMaterial& m = Module1::Material;
  const std::optional<double> read = gui::readTypedNumber(typed->text());
  if (!read) return;
  const double value = *read;
  double minimum = 0;
  double maximum = 0;
  // The minimum and maximum of the searched coefficient bound the search. A value such as a μ/ρ
  // above AttenuationMax can then be reported as out of range.
  switch (searched) {
    case Coefficient::Attenuation:
      minimum = m.AttenuationMin;
      maximum = m.AttenuationMax;
      break;
    case Coefficient::Transfer:
      minimum = m.TransferMin;
      maximum = m.TransferMax;
      break;
    case Coefficient::Absorption:
      minimum = m.AbsorptionMin;
      maximum = m.AbsorptionMax;
      break;
  }
  const CoefficientLookup r =
      atten::energyForCoefficient(atten::columnsOf(m), searched, value, minimum, maximum);
  if (r.status == CoefficientLookupStatus::OutOfRange) {
    modalBoxes().message(QStringLiteral("This value is out of range."),
                         ModalBoxes::Icon::Exclamation);
    typed->clear();
    return;
  }
  if (r.status == CoefficientLookupStatus::CalculationError) {
    modalBoxes().message(QStringLiteral("Calculation error"), ModalBoxes::Icon::Exclamation);
    typed->clear();
    return;
  }
  showLookup(r, energyMask);
}

void Form7::Form7_Text4_KeyDown(int keyCode) {
  if (keyCode == kEnterKey) inverseLookUp(texts_[4], Coefficient::Attenuation, kEnergyMask);
}

void Form7::Form7_Text5_KeyDown(int keyCode) {
  // Box 5 is the absorption box (see the Row table), so Enter there searches μen/ρ.
  if (keyCode == kEnterKey) inverseLookUp(texts_[5], Coefficient::Absorption, kFinerEnergyMask);
}

void Form7::Form7_Text6_KeyDown(int keyCode) {
  // Box 6 holds μtr/ρ.
  if (keyCode == kEnterKey) inverseLookUp(texts_[6], Coefficient::Transfer, kFinerEnergyMask);
}

// All four boxes are emptied, so no energy stays beside coefficients it was not computed with. The
// focus then goes to the box the user is about to type in.
void Form7::clearBoxesAndFocus(int box) {
  for (int k : {3, 4, 5, 6}) texts_[k]->clear();
  texts_[box]->setFocus();
}

void Form7::Form7_Command1_Click() { clearBoxesAndFocus(3); }
void Form7::Form7_Command2_Click() { clearBoxesAndFocus(4); }
// Command3 belongs to the μtr/ρ row, whose box is 6.
void Form7::Form7_Command3_Click() { clearBoxesAndFocus(6); }
void Form7::Form7_Command4_Click() { clearBoxesAndFocus(5); }

// The equal-interval window is opened with this window's title as its caption.
void Form7::Form7_Command5_Click() { Module1::form5()->prepareAndShow(windowTitle()); }

// Opens the window from Module1::form8() through its own prepareAndShow.
void Form7::Form7_Command6_Click() { Module1::form8()->prepareAndShow(); }

}  // namespace quilbo::atten_viewer
