/*
 * Builds the values-at-one-energy window. It holds a fixed-pitch list of the displayed material's
 * data lines and seven value boxes: Text3 for the energy, Text4 for the total, and Text5 to Text9
 * for the five partial coefficients. Buttons clear the boxes for typed input and save the data as
 * CSV. Picking a list row fills the boxes from Module1::Material and moves the graph's vertical
 * cursors; Enter in the energy or total box looks up the other values and moves the cursors too.
 * Module1 calls startUpState to disable the boxes, prepareForMaterial to clear and enable them,
 * and fillList to show a material's lines.
 */
#include "xsec_viewer/Form10.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form8.h"
#include "gui/FormPieces.h"
#include "gui/ModalBoxes.h"
#include "xsec_viewer/Module1.h"
#include "gui/WindowLook.h"
#include "chart/ChartCoordinates.h"
#include "gui/TypedNumber.h"
#include "text/NumberMask.h"
#include "xsec/MaterialLookup.h"

namespace quilbo::xsec_viewer {

using namespace quilbo::gui;

namespace {

// The ASCII code of carriage return. The returnPressed connections pass it so that the key
// handlers accept the call.
constexpr int kEnterKey = 13;
const QString kGothic = QStringLiteral("IPAGothic");

// Every value box uses this one scientific mask, so all seven boxes show numbers in the same form.
QString boxText(double value) {
  return QString::fromStdString(text::formatNumber(value, "0.000E+00"));
}

// A 32 by 32 transparent pixmap holding a yellow disc with a navy outline, two small dots and an
// arc. Qt measures arc angles in sixteenths of a degree, so 200 * 16 starts the arc at 200 degrees
// and 140 * 16 spans 140 degrees.
QPixmap decorativeIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 255, 0));
  p.setPen(QPen(QColor(0, 0, 128), 2));
  p.drawEllipse(2, 2, 28, 28);
  p.setBrush(QColor(0, 0, 128));
  p.drawEllipse(10, 10, 4, 4);
  p.drawEllipse(18, 10, 4, 4);
  p.drawArc(9, 12, 14, 12, 200 * 16, 140 * 16);
  return pixmap;
}

}  // namespace

Form10::Form10(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(QStringLiteral("Form10"));
  setFixedClientSize(this, 8010, 14400);
  move(twips(6000), twips(390));

  const QColor blue(0, 0, 192);
  const QColor lightYellow = buttonFace();
  const QColor lightCyan(192, 255, 255);
  const QFont rowFont = windowFont(14.25);
  const QFont boxFont = windowFont(14.25, false, false, kGothic);

  makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Photon Cross Sections"),
            twipsRect(2640, 90, 3225, 405), windowFont(18), blue);
  auto* picture2 = new QLabel(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  picture2->setGeometry(twipsRect(480, 120, 480, 480));
  picture2->setPixmap(decorativeIcon());
  picture2->setToolTip(QStringLiteral("　触るな！　"));

  // List heading, in the columns of the list rows (a blank, then 9 + 5 x 10 characters).
  const std::vector<QLabel*> headings = makeLabels(
      this,
      {
          {"Label7", "Photon", 240, 480, 1095, 255, 9.75},
          {"Label8", "energy", 240, 720, 1095, 255, 9.75},
          {"Label9", "MeV", 360, 1200, 735, 255, 9.75},
          {"Label10", "Scattering", 1800, 480, 2040, 255, 9.75},
          {"Label12", "Coherent", 1440, 840, 1215, 255, 9.75},
          {"Label13", "Incoherent", 2640, 840, 1215, 255, 9.75},
          {"Label14", "Photo-Electric", 3720, 480, 1455, 255, 9.75},
          {"Label15", "Absorption", 3840, 840, 1215, 255, 9.75},
          {"Label16", "Pair Production", 5520, 480, 1935, 255, 9.75},
          {"Label17", "in Nuclear  in Electron", 5160, 720, 2655, 255, 9.75},
          {"Label18", "Field", 5520, 960, 615, 255, 9.75},
          {"Label19", "Field", 6720, 960, 615, 255, 9.75},
      },
      blue);
  // The headings are centred so that each stays over its column whatever its text width.
  for (QLabel* heading : headings) heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // The unit under each value column: "cm", a raised "2", "/g".
  const int unitLefts[5] = {1560, 2760, 3960, 5160, 6360};
  // Three labels per column give fifteen in all, named Label40 to Label54. The raised "2" sits 300
  // twips right of "cm" and 60 twips higher, and "/g" sits 435 twips right of it.
  int unitLabel = 40;
  for (int left : unitLefts) {
    makeLabel(this, QStringLiteral("Label%1").arg(unitLabel++), QStringLiteral("cm"),
              twipsRect(left, 1200, 330, 285), windowFont(9.75), blue);
    makeLabel(this, QStringLiteral("Label%1").arg(unitLabel++), QStringLiteral("2"),
              twipsRect(left + 300, 1140, 150, 225), windowFont(9), blue);
    makeLabel(this, QStringLiteral("Label%1").arg(unitLabel++), QStringLiteral("/g"),
              twipsRect(left + 435, 1200, 330, 285), windowFont(9.75), blue);
  }

  // A fixed-pitch font keeps the characters of each data line in the columns set by the headings
  // above.
  QFont listFont = windowFont(12, false, false, kGothic);
  listFont.setStyleHint(QFont::Monospace);
  listFont.setFixedPitch(true);
  list1_ = makeDataLineList(this, twipsRect(120, 1560, 7695, 8460), listFont,
                            [this] { Form10_List1_Click(); });

  // box is the index into texts_ and the number in the box's object name, so rows need not be in
  // box order.
  struct Row {
    const char* label;
    const char* caption;
    int box;  // 3 to 9
    int top;
    int labelWidth;
    const char* unitLabel;
    const char* unit;
    const char* tip;
  };
  // Rows run from top to bottom: the energy (box 3), the five partial coefficients (boxes 5 to 9),
  // then the total (box 4) at the bottom, next to its own ⇒ button.
  const Row rows[] = {
      {"Label11", "Photon energy            ", 3, 10200, 4215, "Label26", "MeV",
       " Input photon energy "},
      {"Label25", "Coherent scattering", 5, 10680, 4815, "Label6", "cm2/g", " Input μ/ρ "},
      {"Label28", "Incoherent scattering", 6, 11160, 4815, "Label5", "cm2/g", " Input μ/ρ "},
      {"Label29", "Photo-Electric absorption", 7, 11640, 4815, "Label4", "cm2/g",
       " Input μ/ρ "},
      {"Label30", "Pair production in nuclear field", 8, 12120, 4815, "Label3", "cm2/g",
       " Input μ/ρ "},
      {"Label31", "Pair production in electron field", 9, 12600, 4815, "Label2", "cm2/g",
       " Input μ/ρ "},
      {"Label32", "Total mass attenuation coefficient", 4, 13080, 4215, "Label35", "cm2/g",
       " Input μ/ρ "},
  };
  int labelIndex = 0;
  for (const Row& r : rows) {
    QLabel* label = makeLabel(this, QString::fromLatin1(r.label), QString::fromLatin1(r.caption),
                              twipsRect(120, r.top, r.labelWidth, 420), rowFont);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: %1;").arg(lightYellow.name()));
    // rowLabels_ receives the seven labels in row order and must have room for seven.
    rowLabels_[labelIndex++] = label;

    QLineEdit* box = makeValueBox(this, QStringLiteral("Text%1").arg(r.box),
                                  twipsRect(4920, r.top, 1815, 420), boxFont, lightCyan);
    box->setToolTip(QString::fromUtf8(r.tip));
    // Only texts_[3] to texts_[9] are set here, which is why text() returns null for any other
    // index.
    texts_[r.box] = box;

    QLabel* unit = makeLabel(this, QString::fromLatin1(r.unitLabel), QString::fromLatin1(r.unit),
                             twipsRect(6720, r.top, 1095, 420), rowFont);
    unit->setStyleSheet(QStringLiteral("background-color: %1;").arg(lightYellow.name()));
  }

  const QColor yellow(255, 255, 0);
  QPushButton* command1 =
      makeButton(this, QStringLiteral("Command1"), QStringLiteral("⇒"),
                 twipsRect(4320, 10200, 615, 420), windowFont(9, false, false, kGothic), yellow);
  command1->setToolTip(QStringLiteral(" input photon energy "));
  QPushButton* command3 =
      makeButton(this, QStringLiteral("Command3"), QStringLiteral("⇒"),
                 twipsRect(4320, 13080, 615, 420), windowFont(9, false, false, kGothic), yellow);
  command3->setToolTip(QStringLiteral(" input μ/ρ "));
  QPushButton* command5 =
      makeButton(this, QStringLiteral("Command5"), QStringLiteral("Save in \"csv format\""),
                 twipsRect(2040, 13680, 4095, 450), windowFont(15.75), lightYellow);
  command5->setToolTip(QStringLiteral("エクセル CSV形式で保存"));

  connect(command1, &QPushButton::clicked, this, [this] { Form10_Command1_Click(); });
  connect(command3, &QPushButton::clicked, this, [this] { Form10_Command3_Click(); });
  connect(command5, &QPushButton::clicked, this, [this] { Form10_Command5_Click(); });
  // Enter in the energy and total boxes runs their key handlers, and the handlers ignore any other
  // key code.
  connect(texts_[3], &QLineEdit::returnPressed, this, [this] { Form10_Text3_KeyPress(kEnterKey); });
  connect(texts_[4], &QLineEdit::returnPressed, this, [this] { Form10_Text4_KeyPress(kEnterKey); });
}

QLineEdit* Form10::text(int k) const { return k >= 3 && k <= 9 ? texts_[k] : nullptr; }

void Form10::clearBoxes() {
  for (int k = 3; k <= 9; ++k) texts_[k]->clear();
}

void Form10::startUpState() {
  clearBoxes();
  for (int k = 3; k <= 9; ++k) texts_[k]->setEnabled(false);
  for (QLabel* label : rowLabels_) label->setEnabled(false);
}

void Form10::prepareForMaterial() {
  clearBoxes();
  // Every box from 3 to 9 is enabled, and the rows and the list are cleared for the material about
  // to be loaded.
  for (int k : {4, 5, 6, 7, 8, 9, 3}) texts_[k]->setEnabled(true);
  for (QLabel* label : rowLabels_) label->setEnabled(true);
  showDataLines(list1_, {});
}

void Form10::fillList(const xsec::DisplayedMaterial& material) {
  QStringList rows;
  // The count is capped at kMaxPoints. DataLines is indexed from 1, and the leading blank on each
  // row matches the blank column in the headings.
  const int n = std::min(material.PointCount, xsec::kMaxPoints);
  for (int i = 1; i <= n; ++i) rows << QStringLiteral(" ") + QString::fromStdString(material.DataLines[i]);
  showDataLines(list1_, rows);
}

void Form10::selectRow(int row) {
  // Rows outside the list, including -1, are ignored.
  if (row < 0 || row >= list1_->count()) return;
  if (row == list1_->currentRow()) {
    // Selecting the row already selected changes nothing in the list, yet the pick still
    // runs: it puts the vertical cursor lines back on the point after the pointer moved.
    Form10_List1_Click();
  } else {
    list1_->setCurrentRow(row);
  }
}

void Form10::Form10_List1_Click() {
  // The row is made 1-based to index the material's points. With no row selected, currentRow() is
  // -1, so i is 0 and the function returns.
  const int i = list1_->currentRow() + 1;
  const xsec::DisplayedMaterial& m = Module1::Material;
  if (i < 1 || i > m.PointCount || i > xsec::kMaxPoints) return;
  const xsec::PointValues v = xsec::pointValues(m, i);
  texts_[3]->setText(boxText(v.energyMeV));
  texts_[4]->setText(boxText(v.total));
  texts_[5]->setText(boxText(v.coherent));
  texts_[6]->setText(boxText(v.incoherent));
  texts_[7]->setText(boxText(v.photoElectric));
  texts_[8]->setText(boxText(v.pairNuclear));
  texts_[9]->setText(boxText(v.pairElectron));
  // The boxes are filled for any valid row, but the cursors move only for energies above 0 and up
  // to kChartHighestEnergyMeV, the range the chart covers.
  if (v.energyMeV <= xsec::kChartHighestEnergyMeV && v.energyMeV > 0) {
    Module1::form2()->MoveVerticalCursors(chart::readoutPosition(v.energyMeV));
  }
}

void Form10::Form10_Text3_KeyPress(int keyAscii) {
  if (keyAscii != kEnterKey) return;
  // Text that does not read as a number is ignored silently and left in the box.
  const std::optional<double> typed = gui::readTypedNumber(texts_[3]->text());
  if (!typed) return;
  const double energy = *typed;
  const xsec::LookupResult r = xsec::lookUpEnergy(Module1::Material, energy);
  // Any status other than Ok is reported as out of range. Only the energy and total boxes are
  // cleared, so the partial values shown earlier stay.
  if (r.status != xsec::LookupStatus::Ok) {
    modalBoxes().message(QStringLiteral("This value is out of range."),
                         ModalBoxes::Icon::Exclamation);
    texts_[3]->clear();
    texts_[4]->clear();
    return;
  }
  texts_[5]->setText(boxText(r.values.coherent));
  texts_[6]->setText(boxText(r.values.incoherent));
  texts_[7]->setText(boxText(r.values.photoElectric));
  texts_[8]->setText(boxText(r.values.pairNuclear));
  texts_[9]->setText(boxText(r.values.pairElectron));
  texts_[4]->setText(boxText(r.values.total));
  // The typed energy is written back in the box format, so for example a typed "1" is replaced by
  // its scientific form.
  texts_[3]->setText(boxText(energy));
  Form2* graph = Module1::form2();
  graph->MoveVerticalCursors(r.markerX);
  // The horizontal cursor moves only when the lookup returns a y position.
  if (r.markerY) graph->MoveHorizontalCursor(*r.markerY);
}

void Form10::Form10_Text4_KeyPress(int keyAscii) {
  if (keyAscii != kEnterKey) return;
  const std::optional<double> typed = gui::readTypedNumber(texts_[4]->text());
  if (!typed) return;
  const double total = *typed;
  const xsec::LookupResult r = xsec::lookUpTotal(Module1::Material, total);
  // The two failures are handled differently: out of range clears every box, while a calculation
  // error clears only the total box.
  if (r.status == xsec::LookupStatus::OutOfRange) {
    modalBoxes().message(QStringLiteral("This value is out of range."),
                         ModalBoxes::Icon::Exclamation);
    clearBoxes();
    return;
  }
  if (r.status == xsec::LookupStatus::CalculationError) {
    modalBoxes().message(QStringLiteral("Calculation error"), ModalBoxes::Icon::Exclamation);
    texts_[4]->clear();
    return;
  }
  texts_[3]->setText(boxText(r.values.energyMeV));
  // The typed total is echoed in the box format, while the energy and partial values come from the
  // lookup.
  texts_[4]->setText(boxText(total));
  texts_[5]->setText(boxText(r.values.coherent));
  texts_[6]->setText(boxText(r.values.incoherent));
  texts_[7]->setText(boxText(r.values.photoElectric));
  texts_[8]->setText(boxText(r.values.pairNuclear));
  texts_[9]->setText(boxText(r.values.pairElectron));
  Form2* graph = Module1::form2();
  graph->MoveVerticalCursors(r.markerX);
  if (r.markerY) graph->MoveHorizontalCursor(*r.markerY);
}

void Form10::Form10_Command1_Click() {
  // All boxes are cleared and the focus is put in the energy box, ready for a value followed by
  // Enter.
  clearBoxes();
  texts_[3]->setFocus();
}

void Form10::Form10_Command3_Click() {
  // All boxes are cleared and the focus is put in the total box, ready for a μ/ρ value followed by
  // Enter.
  clearBoxes();
  texts_[4]->setFocus();
}

void Form10::Form10_Command5_Click() { Module1::form8()->prepareAndShow(); }

}  // namespace quilbo::xsec_viewer
