/*
 * Builds the cross-section viewer's main window on the shared ViewerMainWindow. The window holds
 * element and material file lists, category options, boxes for the selected material and its
 * density, and its buttons, and most of these controls are handed to the base through
 * takeControls. The base gets its folders and patterns from dataFolders, and this class supplies
 * the header reading, the start-up preparation, the start notice and the material windows as
 * overrides. OK reads the selected cross-section file, fills the values window, titles the windows
 * and redraws the graph. Create New Data shows the chooser and hides the viewer windows.
 */
#include "xsec_viewer/Form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/FileList.h"
#include "gui/FormPieces.h"
#include "xsec_viewer/Form10.h"
#include "xsec_viewer/Form2.h"
#include "xsec_viewer/Form3.h"
#include "viewer_windows/BitmapSaveDialog.h"
#include "xsec_viewer/Form8.h"
#include "viewer_windows/StartNotice.h"
#include "xsec_builders/Form5.h"
#include "gui/MainWindowPieces.h"
#include "gui/ModalBoxes.h"
#include "xsec_viewer/Module1.h"
#include "gui/ShownText.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"
#include "text/NumberMask.h"
#include "xsec/CrossSectionFile.h"
#include "xsec/MaterialCategory.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::xsec_viewer {

using namespace quilbo::gui;

namespace {

// Formats a density with the mask "#0.000###". The header box and the window title both use this
// function, so they show a density in the same form.
QString densityText(double densityGcm3) {
  return QString::fromStdString(text::formatNumber(densityGcm3, "#0.000###"));
}

using viewer_windows::ViewerMainWindow;

// Four values are returned in this order: the element folder, the "*" plus element-extension file
// pattern, the material folder, and one list pattern per material category built from
// materialListPattern.
ViewerMainWindow::DataFolders dataFolders() {
  return {QString::fromLatin1(workfolder::kElementFolder),
          QLatin1Char('*') + QString::fromLatin1(workfolder::kElementExtension),
          QString::fromLatin1(workfolder::kMaterialFolder),
          ViewerMainWindow::categoryPatterns<xsec::MaterialCategory>(xsec::materialListPattern)};
}

}  // namespace

// Module1::SelectedDataPath is passed to the base, and the OK handler later reads the chosen
// file's path from it.
Form1::Form1(QWidget* parent) : ViewerMainWindow(dataFolders(), Module1::SelectedDataPath, parent) {
  setFixedClientSize(this, 5940, 14400);
  // The main window sits at the top-left corner of the screen, with the values window placed to
  // its right by Form10.
  move(0, 0);
  const QFont font = windowFont(14.25);
  const QFont gothic = windowFont(14.25, false, false, QStringLiteral("IPAGothic"));
  const QColor lightYellow = buttonFace();

  makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Photon Cross Sections Database"),
            twipsRect(120, 120, 5280, 465), windowFont(20.25), QColor(0, 0, 192));
  makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Elements"),
            twipsRect(480, 720, 1185, 345), font);

  FileList* file1 = makeFileList(this, QStringLiteral("File1"), twipsRect(120, 1200, 1815, 9780), gothic);

  const std::array<QRadioButton*, 4> options = makeCategoryOptions(this, 2400, {720, 1080, 1440}, {3255, 3255, 2655},
                                 {315, 315, 315}, font);

  FileList* file2 = makeFileList(this, QStringLiteral("File2"), twipsRect(2160, 1800, 3615, 9210), gothic);

  makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Selected material"),
            twipsRect(240, 11280, 2145, 345), font);
  QLineEdit* text1 = makeValueBox(this, QStringLiteral("Text1"), twipsRect(360, 11640, 5055, 330), font, lightYellow);
  makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Density"),
            twipsRect(1020, 12120, 975, 345), font);
  QLineEdit* text2 = makeValueBox(this, QStringLiteral("Text2"), twipsRect(2160, 12120, 1695, 300), font, lightYellow);
  QLabel* unit = makeLabel(this, QStringLiteral("Label7"), QStringLiteral("g/cm3"),
                           twipsRect(3840, 12120, 975, 375), font);
  // Only the unit label gets the light cyan ground, and it gets it through a style sheet.
  unit->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255);"));

  QPushButton* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("OK"),
                                     twipsRect(1080, 12720, 3375, 615), windowFont(18), lightYellow);
  command2->setToolTip(QStringLiteral(" GO "));
  QPushButton* command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"),
                                     twipsRect(4560, 10920, 1215, 345), font, lightYellow);
  QPushButton* command4 =
      makeButton(this, QStringLiteral("Command4"), QStringLiteral("Create New Data"),
                 twipsRect(1440, 13560, 2295, 555), font, lightYellow);
  command4->setToolTip(QStringLiteral("化合物・混合物データの作成"));
  QPushButton* command1 = makeButton(this, QStringLiteral("Command1"), QString(),
                                     twipsRect(240, 13560, 615, 615), font, QColor(0, 128, 0));
  command1->setIcon(exitPicture());
  command1->setIconSize(QSize(32, 32));
  command1->setToolTip(QStringLiteral(" bye, see you again "));
  auto* picture2 = new QLabel(this);
  picture2->setObjectName(QStringLiteral("Picture2"));
  picture2->setGeometry(twipsRect(4440, 13560, 480, 480));
  picture2->setPixmap(roundPicture(QColor(255, 200, 0), QColor(128, 0, 0)));
  picture2->setToolTip(QStringLiteral(" don't touch me ! "));

  // Create New Data is the only button left out of this hand-over and is wired solely below. OK is
  // handed over and is also connected here to this viewer's own handler.
  takeControls({file1, file2, options, text1, text2, command2, command3, command1});
  connect(command2, &QPushButton::clicked, this, [this] { Form1_Command2_Click(); });
  connect(command4, &QPushButton::clicked, this, [this] { Form1_Command4_Click(); });
}

// On a read error, the name and density are empty and the first field carries the error text,
// built from the error, the path, 0 and the bad line. On success, the error text is empty.
Form1::Header Form1::readHeader(const QString& path) const {
  const std::string pathText = path.toStdString();
  const xsec::HeaderReadResult header = xsec::readCrossSectionHeader(pathText);
  if (header.error != xsec::ReadError::None) {
    // The zero passed with the path is handed to readErrorText as it stands.
    return {xsec::readErrorText(header.error, pathText, 0, header.badLine), {}, {}};
  }
  return {{}, header.name, densityText(header.densityGcm3)};
}

// The values window is put in its disabled start-up state first. A missing element folder then
// ends start-up through startUpFailed, which skips the enlarged view reset.
bool Form1::prepareViewerWindows() {
  Module1::form10()->startUpState();
  if (!Module1::prepareEditors()) return startUpFailed();
  Module1::ResetEnlargedView();
  return true;
}

QWidget* Form1::startNotice() { return Module1::form9(); }

std::vector<QWidget*> Form1::materialWindows() {
  return {Module1::form2(), Module1::form3(), Module1::form10()};
}

void Form1::Form1_Command2_Click() {
  // Both early returns leave the material, the lists and the graph untouched.
  if (!prepareHiddenWindows()) return;
  if (Module1::SelectedDataPath.isEmpty()) {
    modalBoxes().message(QStringLiteral("Select material "), ModalBoxes::Icon::Exclamation);
    return;
  }
  // The file is read into a fresh material first: a refused file changes nothing.
  const std::string path = Module1::SelectedDataPath.toStdString();
  const xsec::FullReadResult read = xsec::readCrossSectionFile(path);
  if (read.error != xsec::ReadError::None) {
    modalBoxes().message(QString::fromStdString(xsec::readErrorText(read, path)),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  // prepareForMaterial clears and enables the boxes and empties the list. The new material is
  // applied to Module1::Material only after that, and fillList reads the lines from it.
  Form10* values = Module1::form10();
  values->prepareForMaterial();
  xsec::applyLoadedMaterial(read.material, Module1::Material);
  values->fillList(Module1::Material);

  // A window shows all of the title: a long name gives up its end, the density stays whole.
  const QString title = gui::shownCaption(
      QStringLiteral(" "), Module1::Material.MaterialName,
      QStringLiteral("   Density = ") + densityText(read.densityGcm3) + QStringLiteral(" [g/cm3]"));
  values->setWindowTitle(title);
  // The graph window's title changes with the material, before pending events run: the
  // enlarged view takes a material under that title ("Enlarged View" may be among them).
  Form2* graph = Module1::form2();
  graph->setWindowTitle(title);
  Module1::followDisplayedMaterial();
  QCoreApplication::processEvents();

  // The graph is drawn in this order: the cross-section chart, then the cursor lines are hidden
  // because their positions belonged to the previous material, then the fraction chart.
  graph->DrawCrossSectionChart();
  graph->HideCursorLines();
  graph->DrawFractionChart();
  // The button says "Enlarged View" only while EnlargedViewUsed is 0; any other value gives "Add
  // to Enlarged View".
  graph->EnableCommand1(Module1::EnlargedViewUsed == 0 ? QStringLiteral("Enlarged View")
                                                       : QStringLiteral("Add to Enlarged View"));
  // The graph comes forward, then the values in front of it.
  bringForward(graph, Focus::Keep);
  bringForward(values, Focus::Keep);
}

void Form1::Form1_Command4_Click() {
  // The chooser is shown before the viewer windows are hidden. This hides the main window itself
  // and the values, graph, form7 and form8 windows.
  if (!prepareHiddenWindows()) return;
  Module1::form5()->show();
  hide();
  Module1::form10()->hide();
  Module1::form2()->hide();
  Module1::form7()->hide();
  Module1::form8()->hide();
}

// The material list is refreshed in its current category; the builders call this after a save.
void Form1::refreshMaterialList() { file2()->refresh(); }

}  // namespace quilbo::xsec_viewer
