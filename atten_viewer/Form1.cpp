#include "atten_viewer/Form1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
#include "gui/ProgramControl.h"
#include "gui/ShownText.h"
#include "gui/StartCheck.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"
#include "atten/CoefficientFile.h"
#include "atten/MaterialCaption.h"
#include "atten/MaterialCategory.h"
#include "text/ShownText.h"
#include "workfolder/WorkingFolder.h"
#include "viewer_windows/StartNotice.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

namespace {

const QString kCoefficientElementFolder = QString::fromLatin1(workfolder::kCoefficientElementFolder);
const QString kMixtureFolder = QString::fromLatin1(workfolder::kMixtureFolder);

QString listPattern(atten::MaterialCategory category) {
  return QString::fromStdString(atten::mixtureListPattern(category));
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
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

  options_ = makeCategoryOptions(this, 2280, {840, 1260, 1680}, {2535, 3255, 2655},
                                 {315, 345, 315}, font);

  file1_ = makeFileList(this, QStringLiteral("File1"), twipsRect(120, 1200, 1695, 8925), listFont);
  file1_->setPattern(QLatin1Char('*') + QString::fromLatin1(workfolder::kCoefficientElementExtension));

  file2_ = makeFileList(this, QStringLiteral("File2"), twipsRect(1920, 2040, 3855, 8070), listFont);
  file2_->setPattern(listPattern(atten::MaterialCategory::Others));

  QPushButton* command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"),
                                     twipsRect(4560, 9960, 1095, 375), font, lightYellow);
  makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Selected material"),
            twipsRect(240, 10440, 2145, 345), font);
  text1_ = makeValueBox(this, QStringLiteral("Text1"), twipsRect(240, 10800, 5175, 360), font, lightYellow);
  makeLabel(this, QStringLiteral("Label2"), QStringLiteral(" Density  ="),
            twipsRect(600, 11400, 1575, 450), font)
      ->setStyleSheet(lightCyan);
  text2_ = makeValueBox(this, QStringLiteral("Text2"), twipsRect(2160, 11400, 1815, 390), font, lightYellow);
  makeLabel(this, QStringLiteral("Label5"), QStringLiteral("g/cm3"),
            twipsRect(3960, 11400, 1185, 450), font)
      ->setStyleSheet(lightCyan);

  command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("OK"),
                         twipsRect(1080, 12120, 3735, 735), windowFont(18), lightYellow);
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

  connect(file1_, &FileList::fileSelected, this, [this] { Form1_File1_Click(); });
  connect(file2_, &FileList::fileSelected, this, [this] { Form1_File2_Click(); });
  connect(options_[1], &QRadioButton::clicked, this, [this] { Form1_Option1_Click(); });
  connect(options_[2], &QRadioButton::clicked, this, [this] { Form1_Option2_Click(); });
  connect(options_[3], &QRadioButton::clicked, this, [this] { Form1_Option3_Click(); });
  connect(command2_, &QPushButton::clicked, this, [this] { Form1_Command2_Click(); });
  connect(command4_, &QPushButton::clicked, this, [this] { Form1_Command4_Click(); });
  connect(command6, &QPushButton::clicked, this, [this] { Form1_Command6_Click(); });
  connect(command3, &QPushButton::clicked, this, [this] { Form1_Command3_Click(); });
  connect(command1, &QPushButton::clicked, this, [this] { Form1_Command1_Click(); });
}

bool Form1::loadMainWindow() {
  if (!takeStartUpCaption(this)) return startUpFailed();
  Module1::SelectedDataPath.clear();
  text1_->clear();
  text2_->clear();
  command4_->setEnabled(false);
  if (!openDataFolders(file1_, kCoefficientElementFolder, file2_, kMixtureFolder)) return startUpFailed();
  file2_->setPattern(listPattern(atten::MaterialCategory::Others));
  return true;
}

bool Form1::prepareHiddenWindows() {
  if (hiddenWindowsPrepared_) return true;
  hiddenWindowsPrepared_ = true;
  material_editor::Form6* editor = Module1::form6();
  editor->Form6_Form_Load();
  editor->setElementFolder(kCoefficientElementFolder);
  Module1::ResetEnlargedView();
  return true;
}

bool Form1::startUpFailed() {
  hide();
  Module1::form10()->show();
  return false;
}

void Form1::chooseFile(const QString& path, FileList* clicked, FileList* other) {
  const atten::HeaderReadResult header = atten::readCoefficientHeader(path.toStdString());
  if (header.error != atten::ReadError::None) {
    // A file that cannot be read is refused; the chosen file and the boxes stay.
    modalBoxes().message(QString::fromStdString(atten::readErrorText(header.error, path.toStdString(), 0, header.badLine)),
                         ModalBoxes::Icon::Exclamation);
    clicked->refresh();
    // The highlight goes back to the file the boxes name, which "OK" would draw.
    clicked->selectPath(Module1::SelectedDataPath);
    return;
  }
  Module1::SelectedDataPath = path;
  Module1::Material.Density = header.densityGcm3;
  text1_->setText(gui::shownText(header.name));
  text2_->setText(QString::fromStdString(atten::densityBoxText(header.densityGcm3)));
  other->refresh();
  command4_->setEnabled(false);
  command2_->setFocus();
}

void Form1::Form1_File1_Click() {
  if (file1_->fileName().isEmpty()) return;
  chooseFile(kCoefficientElementFolder + QLatin1Char('/') + file1_->fileName(), file1_, file2_);
}

void Form1::Form1_File2_Click() {
  if (file2_->fileName().isEmpty()) return;
  chooseFile(kMixtureFolder + QLatin1Char('/') + file2_->fileName(), file2_, file1_);
}

void Form1::Form1_Option1_Click() { file2_->setPattern(listPattern(atten::MaterialCategory::HumanTissues)); }
void Form1::Form1_Option2_Click() { file2_->setPattern(listPattern(atten::MaterialCategory::PhantomSubstances)); }
void Form1::Form1_Option3_Click() { file2_->setPattern(listPattern(atten::MaterialCategory::Others)); }

void Form1::Form1_Command2_Click() {
  if (!prepareHiddenWindows()) return;
  const QString& path = Module1::SelectedDataPath;
  if (path.isEmpty()) {
    modalBoxes().message(QStringLiteral("Select material"), ModalBoxes::Icon::Exclamation);
    return;
  }
  // The file is read into a fresh material first: a refused file leaves every window
  // and the displayed material as they were.
  const std::string pathText = path.toStdString();
  const atten::FullReadResult read = atten::readCoefficientFile(pathText);
  if (read.error != atten::ReadError::None) {
    modalBoxes().message(
        QString::fromStdString(atten::readErrorText(read.error, pathText, read.badIndex, read.badLine)),
        ModalBoxes::Icon::Exclamation);
    return;
  }

  Form7* values = Module1::form7();
  values->prepareForMaterial();
  Form4* composition = Module1::form4();
  if (path.right(4) != QStringLiteral("mutc")) composition->hide();

  atten::DisplayedMaterial& m = Module1::Material;
  atten::applyRead(read, m);
  if (read.compositionRead) command4_->setEnabled(true);
  values->fillList(m);

  // The captions show as much of the name as a window shows of any text of a file.
  const std::string shownName(text::shownPart(m.MaterialName));
  const QString caption = QString::fromStdString(atten::materialCaption(shownName, m.Density));
  values->setWindowTitle(caption);
  atten::scanExtremes(m);
  Form2* graph = Module1::form2();
  graph->setWindowTitle(caption);

  m.CompositionCaption = atten::compositionCaption(shownName, m.Density);
  composition->setWindowTitle(QString::fromStdString(m.CompositionCaption));
  composition->ClearTable();

  graph->DrawCoefficientChart();
  graph->DrawRatioChart();
  graph->ClearRatioBox();
  graph->EnableCommand1(Module1::EnlargedViewUsed == 0 ? QStringLiteral("Enlarged View")
                                                       : QStringLiteral("Add to Enlarged View"));
  // The graph comes forward, then the values in front of it.
  bringForward(graph, Focus::Keep);
  bringForward(values, Focus::Keep);
}

void Form1::Form1_Command4_Click() { Module1::form4()->DrawCompositionTable(text1_->text()); }

void Form1::Form1_Command6_Click() {
  if (!prepareHiddenWindows()) return;
  material_editor::Form6* editor = Module1::form6();
  editor->newMaterialReset();
  editor->show();
  hide();
}

void Form1::Form1_Command3_Click() {
  if (!prepareHiddenWindows()) return;
  if (!deleteChosenFile(Module1::SelectedDataPath, kCoefficientElementFolder)) return;
  text1_->clear();
  text2_->clear();
  file2_->refresh();
  Module1::form2()->hide();
  Module1::form3()->hide();
  Module1::form7()->hide();
}

void Form1::Form1_Command1_Click() { exitToLauncher(); }

void Form1::refreshMixtureList() { file2_->refresh(); }

void Form1::closeEvent(QCloseEvent* event) {
  event->accept();
  exitToLauncher();
}

void Form1::exitToLauncher() {
  // The exchange files of the equal-interval table go; a missing one is no failure.
  QFile::remove(QString::fromLatin1(workfolder::kRequestFile));
  QFile::remove(QString::fromLatin1(workfolder::kResultFile));
  returnToLauncher();
}

}  // namespace quilbo::atten_viewer
