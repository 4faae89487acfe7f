/*
 * Builds the attenuation viewer's main window on the shared viewer main window and supplies the
 * viewer-specific hooks. The constructor lays out every control in twips. It hands the lists,
 * boxes and common buttons to the base through takeControls, and wires only "OK", "Indicate
 * composition" and "Create New Data" itself. "OK" is the main path: it reads the chosen file into
 * a fresh result. Only on success does it apply that result to Module1::Material, record the path
 * and the text read, and refresh the values, composition and graph windows. The Module1 globals
 * tie this window to the others, so they all draw from the same displayed material.
 */
#include "atten_viewer/Form1.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/FileList.h"
#include "gui/FormPieces.h"
#include "atten_viewer/Form2.h"
#include "atten_viewer/Form3.h"
#include "atten_viewer/Form4.h"
#include "material_editor/Form6.h"
#include "atten_viewer/Form7.h"
#include "gui/MainWindowPieces.h"
#include "gui/ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"
#include "atten/CoefficientFile.h"
#include "atten/MaterialCaption.h"
#include "atten/MaterialCategory.h"
#include "workfolder/WorkingFolder.h"
#include "viewer_windows/StartNotice.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

namespace {

using viewer_windows::ViewerMainWindow;

// Gives the element folder with its pattern (a '*' before the extension), then the mixture folder
// and one pattern per material category, for the base's two lists.
ViewerMainWindow::DataFolders dataFolders() {
  return {QString::fromLatin1(workfolder::kCoefficientElementFolder),
          QLatin1Char('*') + QString::fromLatin1(workfolder::kCoefficientElementExtension),
          QString::fromLatin1(workfolder::kMixtureFolder),
          ViewerMainWindow::categoryPatterns<atten::MaterialCategory>(atten::mixtureListPattern)};
}

}  // namespace

// Module1::SelectedDataPath goes to the base; it is the same path that Form1_Command2_Click reads
// back.
Form1::Form1(QWidget* parent) : ViewerMainWindow(dataFolders(), Module1::SelectedDataPath, parent) {
  setWindowTitle(QStringLiteral("  Qlbo7S_sub2"));
  setFixedClientSize(this, 5895, 14400);
  move(twips(45), twips(390));
  const QFont font = windowFont(12);
  const QFont titleFont = windowFont(15.75);
  const QFont listFont = windowFont(12, false, false, QStringLiteral("IPAGothic"));
  const QColor lightYellow = buttonFace();
  const QColor blue(0, 0, 255);
  const QString lightCyan = QStringLiteral("background-color: rgb(192, 255, 255);");

  makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Mass attenuation, energy-transfer"),
            twipsRect(240, 0, 4875, 405), titleFont, blue);
  makeLabel(this, QStringLiteral("Label8"), QStringLiteral("and energy-absorption coefficient"),
            twipsRect(360, 360, 4875, 405), titleFont, blue);
  makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Elements"),
            twipsRect(165, 840, 1185, 345), font);

  const std::array<QRadioButton*, 4> options = makeCategoryOptions(this, 2280, {840, 1260, 1680}, {2535, 3255, 2655},
                                 {315, 345, 315}, font);

  FileList* file1 = makeFileList(this, QStringLiteral("File1"), twipsRect(120, 1200, 1695, 8925), listFont);
  FileList* file2 = makeFileList(this, QStringLiteral("File2"), twipsRect(1920, 2040, 3855, 8070), listFont);

  QPushButton* command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"),
                                     twipsRect(4560, 9960, 1095, 375), font, lightYellow);
  makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Selected material"),
            twipsRect(240, 10440, 2145, 345), font);
  QLineEdit* text1 = makeValueBox(this, QStringLiteral("Text1"), twipsRect(240, 10800, 5175, 360), font, lightYellow);
  makeLabel(this, QStringLiteral("Label2"), QStringLiteral(" Density  ="),
            twipsRect(600, 11400, 1575, 450), font)
      ->setStyleSheet(lightCyan);
  QLineEdit* text2 = makeValueBox(this, QStringLiteral("Text2"), twipsRect(2160, 11400, 1815, 390), font, lightYellow);
  makeLabel(this, QStringLiteral("Label5"), QStringLiteral("g/cm3"),
            twipsRect(3960, 11400, 1185, 450), font)
      ->setStyleSheet(lightCyan);

  QPushButton* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("OK"),
                                     twipsRect(1080, 12120, 3735, 735), windowFont(18), lightYellow);
  // Kept as a member because boxesEmptiedAtStart, fileChosen and "OK" switch it on and off later.
  // It is not among the controls handed to the base.
  command4_ = makeButton(this, QStringLiteral("Command4"), QStringLiteral("Indicate composition"),
                         twipsRect(1320, 12960, 3135, 525), font, lightYellow);
  auto* picture2 = new QLabel(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  picture2->setGeometry(twipsRect(4920, 13320, 480, 480));
  picture2->setPixmap(roundPicture(QColor(0, 160, 255), QColor(0, 0, 128)));
  picture2->setToolTip(QStringLiteral("   woo   "));
  QPushButton* command1 = makeButton(this, QStringLiteral("Command1"), QString(),
                                     twipsRect(120, 13440, 735, 615), font, QColor(0, 128, 0));
  command1->setIcon(exitPicture());
  command1->setIconSize(QSize(32, 32));
  command1->setToolTip(QStringLiteral(" bye "));
  QPushButton* command6 =
      makeButton(this, QStringLiteral("Command6"), QStringLiteral("Create New Data"),
                 twipsRect(1320, 13680, 3135, 495), font, lightYellow);

  // Only these go to the base. command4_ and command6 stay with this window and are wired below.
  takeControls({file1, file2, options, text1, text2, command2, command3, command1});
  connect(command2, &QPushButton::clicked, this, [this] { Form1_Command2_Click(); });
  connect(command4_, &QPushButton::clicked, this, [this] { Form1_Command4_Click(); });
  connect(command6, &QPushButton::clicked, this, [this] { Form1_Command6_Click(); });
}

// On a read error only the message is filled, and the name and density stay empty. On success the
// message is empty.
Form1::Header Form1::readHeader(const QString& path) const {
  const std::string pathText = path.toStdString();
  const atten::HeaderReadResult header = atten::readCoefficientHeader(pathText);
  if (header.error != atten::ReadError::None) {
    return {atten::readErrorText(header.error, pathText, 0, header.badLine), {}, {}};
  }
  return {{}, header.name, QString::fromStdString(atten::densityBoxText(header.densityGcm3))};
}

// Always returns true, so this hook never stops the base's preparation. The editor is loaded
// before its element folder is set.
bool Form1::prepareViewerWindows() {
  material_editor::Form6* editor = Module1::form6();
  editor->Form6_Form_Load();
  editor->setElementFolder(folders().elementFolder);
  Module1::ResetEnlargedView();
  return true;
}

QWidget* Form1::startNotice() { return Module1::form10(); }

// The windows tied to a material: the graph, the enlarged view and the values window.
std::vector<QWidget*> Form1::materialWindows() {
  return {Module1::form2(), Module1::form3(), Module1::form7()};
}

void Form1::boxesEmptiedAtStart() { command4_->setEnabled(false); }

void Form1::fileChosen() {
  // The click only chooses: the displayed material, its density too, stays until "OK".
  command4_->setEnabled(false);
}

void Form1::Form1_Command2_Click() {
  // A false result ends the click before anything is read.
  if (!prepareHiddenWindows()) return;
  const QString& path = Module1::SelectedDataPath;
  if (path.isEmpty()) {
    modalBoxes().message(QStringLiteral("Select material"), ModalBoxes::Icon::Exclamation);
    return;
  }
  // The file is read into a fresh material first: a refused file leaves every window
  // and the displayed material as they were. The bytes read are kept with the material
  // for the spline request.
  const std::string pathText = path.toStdString();
  std::string textRead;
  const atten::FullReadResult read = atten::readCoefficientFile(pathText, &textRead);
  // Nothing has been changed yet, so returning here keeps the previous material in every window.
  if (read.error != atten::ReadError::None) {
    modalBoxes().message(
        QString::fromStdString(atten::readErrorText(read, pathText)),
        ModalBoxes::Icon::Exclamation);
    return;
  }

  Form7* values = Module1::form7();
  // Runs only after a successful read, so a refused file leaves the values window untouched.
  values->prepareForMaterial();
  Form4* composition = Module1::form4();
  // The last four characters decide. A path ending in "mutc" leaves the composition window as it
  // is, and any other path hides it.
  if (path.right(4) != QStringLiteral("mutc")) composition->hide();

  atten::DisplayedMaterial& m = Module1::Material;
  atten::applyRead(read, m);
  Module1::DisplayedDataPath = path;
  Module1::DisplayedDataText = std::move(textRead);
  // Only switched on here, when the read found a composition. Switching it off is done by
  // boxesEmptiedAtStart and fileChosen.
  if (read.compositionRead) command4_->setEnabled(true);
  values->fillList(m);

  // A window shows all of each caption: a long name gives up its end, the density stays whole.
  const QString caption = QString::fromStdString(atten::materialCaption(m.MaterialName, m.Density));
  values->setWindowTitle(caption);
  // Runs on the material before the graph draws from it below.
  atten::scanExtremes(m);
  Form2* graph = Module1::form2();
  graph->setWindowTitle(caption);

  m.CompositionCaption = atten::compositionCaption(m.MaterialName, m.Density);
  composition->setWindowTitle(QString::fromStdString(m.CompositionCaption));
  composition->ClearTable();
  Module1::followDisplayedMaterial(caption);

  // The coefficient chart is drawn first, then the ratio chart, which also hides the cursor lines.
  // The ratio box is then emptied, so no read-out of the previous material remains.
  graph->DrawCoefficientChart();
  graph->DrawRatioChart();
  graph->ClearRatioBox();
  // With a use count of 0 the button offers a new enlarged view; any other count offers to add to
  // it.
  graph->EnableCommand1(Module1::EnlargedViewUsed == 0 ? QStringLiteral("Enlarged View")
                                                       : QStringLiteral("Add to Enlarged View"));
  // The graph comes forward, then the values in front of it.
  bringForward(graph, Focus::Keep);
  bringForward(values, Focus::Keep);
}

// Draws the material set by the last "OK", naming it with the selected-material box's text.
void Form1::Form1_Command4_Click() { Module1::form4()->DrawCompositionTable(text1()->text()); }

// The editor is reset and shown before this window hides. Both happen only if prepareHiddenWindows
// succeeds.
void Form1::Form1_Command6_Click() {
  if (!prepareHiddenWindows()) return;
  material_editor::Form6* editor = Module1::form6();
  editor->newMaterialReset();
  editor->show();
  hide();
}

void Form1::refreshMixtureList() { file2()->refresh(); }

void Form1::beforeLeaving() {
  // The exchange files of the equal-interval table go, the request's copy of the drawn
  // material too; a missing one is no failure.
  QFile::remove(QString::fromLatin1(workfolder::kRequestFile));
  QFile::remove(QString::fromLatin1(workfolder::kRequestDataFile));
  QFile::remove(QString::fromLatin1(workfolder::kResultFile));
}

}  // namespace quilbo::atten_viewer
