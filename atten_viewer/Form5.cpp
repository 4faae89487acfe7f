#include "atten_viewer/Form5.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <iterator>

#include "gui/DriveList.h"
#include "gui/FileList.h"
#include "gui/FolderList.h"
#include "gui/ModalBoxes.h"
#include "atten_viewer/Module1.h"
#include "gui/SaveChain.h"
#include "gui/SavePath.h"
#include "gui/WindowFront.h"
#include "gui/WindowLook.h"
#include "gui/WrappingButton.h"
#include "atten/MaterialColumns.h"
#include "atten/ResampleResultFile.h"
#include "atten/SplineHandOver.h"
#include "gui/TypedNumber.h"
#include "text/TextFileWriter.h"
#include "workfolder/WorkingFolder.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

namespace {

const QString kWorkerFailed = QStringLiteral(" The spline calculation failed: %1 ");
const QString kMethodChanged =
    QStringLiteral(" The interpolation method was changed: start again with \"OK\" ");

// The picture over the list: the three column headings in italics, each centred at the
// given x (pixels within the picture) over its column.
QPixmap headingPicture(const int (&centres)[3]) {
  QPixmap pixmap(214, 26);
  pixmap.fill(QColor(255, 255, 255));
  QPainter p(&pixmap);
  p.setPen(QColor(0, 0, 128));
  QFont italic = windowFont(12, true);
  p.setFont(italic);
  const QString headings[] = {QStringLiteral("\u03bc/\u03c1"), QStringLiteral("\u03bctr/\u03c1"),
                              QStringLiteral("\u03bcen/\u03c1")};
  for (int k = 0; k < 3; ++k) {
    p.drawText(QRect(centres[k] - 35, 0, 70, 26), Qt::AlignCenter, headings[k]);
  }
  return pixmap;
}

// The substitute face runs wider than the designed one: a label keeps its designed box and
// takes the largest size up to its own that shows its whole text.
void fitTextToWidth(QLabel* label) {
  QFont font = label->font();
  while (font.pixelSize() > 1 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  label->setFont(font);
}

// What "Check" says of a spline result that could not be read: the worker's failure; the
// damage found in the file; while the worker runs, that it has not finished; once it has
// ended with success, what is wrong with the file.
QString resultProblem(const atten::ResultRead& read, const WorkerRun& worker) {
  const std::string file = workfolder::kResultFile;
  if (worker.state() == WorkerRun::State::Failed) {
    // A reason given about the copy of the displayed material says whose copy it is.
    QString note = worker.note();
    const QString copy = QString::fromLatin1(workfolder::kRequestDataFile);
    if (note.contains(copy)) {
      note += QStringLiteral(" %1 holds the material drawn, as read from \"%2\".")
                  .arg(copy, Module1::DisplayedDataPath);
    }
    return kWorkerFailed.arg(note);
  }
  const std::string damage = atten::resultDamageText(read, file);
  if (!damage.empty()) return QString::fromStdString(damage);
  if (read.status == atten::ResultReadStatus::OtherGrid) {
    return QStringLiteral(" The result in %1 does not belong to this request ")
        .arg(QString::fromLatin1(workfolder::kResultFile));
  }
  const std::string absent = atten::resultAbsentText(read, file);
  if (worker.running() || absent.empty()) {
    return QStringLiteral(" The spline calculation has not finished. Press \"Check\" again ");
  }
  return QString::fromStdString(absent);
}

}  // namespace

Form5::Form5(QWidget* parent)
    : QWidget(parent),
      worker_(new WorkerRun(this)),
      table_(std::make_unique<atten::IntervalTable>()) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Data Table"));
  setFixedClientSize(this, 10140, 11280);

  const QColor darkBlue = paletteColor(1);
  const QColor lightYellow = buttonFace();
  const QColor lightCyan(192, 255, 255);
  const QFont font = windowFont(9.75);
  auto onColour = [](QLabel* label, const QColor& back) {
    label->setStyleSheet(QStringLiteral("background-color: %1;").arg(back.name()));
    return label;
  };

  fitTextToWidth(makeLabel(this, QStringLiteral("Label1"),
                           QStringLiteral("Create data for equal energy intervals"),
                           twipsRect(120, 120, 4620, 345), windowFont(15.75), darkBlue));
  makeLabel(this, QStringLiteral("Label17"), QStringLiteral("(Up to 1000 points)"),
            twipsRect(1320, 480, 2205, 315), font, darkBlue);
  onColour(makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Energy range"),
                     twipsRect(600, 960, 1755, 315), font),
           lightYellow);
  onColour(makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Max. 500 keV"),
                     twipsRect(2400, 960, 1755, 315), font),
           lightCyan);
  for (int k = 1; k <= 4; ++k) {
    texts_[k] = new QLineEdit(this);
    texts_[k]->setObjectName(QStringLiteral("Text%1").arg(k));
    texts_[k]->setFont(font);
  }
  texts_[3]->setGeometry(twipsRect(1080, 1440, 975, 315));
  texts_[3]->setEnabled(false);
  makeLabel(this, QStringLiteral("Label8"), QStringLiteral("\uff5e"), twipsRect(2160, 1440, 225, 225),
            font);
  texts_[4]->setGeometry(twipsRect(2520, 1440, 975, 315));
  onColour(makeLabel(this, QStringLiteral("Label7"), QStringLiteral("keV"),
                     twipsRect(3480, 1440, 615, 315), font),
           lightYellow);
  onColour(makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Energy interval"),
                     twipsRect(600, 1920, 1755, 315), font),
           lightYellow);
  onColour(makeLabel(this, QStringLiteral("Label11"), QStringLiteral("Min. 0.1 keV"),
                     twipsRect(2400, 1920, 1755, 315), font),
           lightCyan);
  texts_[1]->setGeometry(twipsRect(2520, 2280, 975, 315));
  onColour(makeLabel(this, QStringLiteral("Label3"), QStringLiteral("keV"),
                     twipsRect(3480, 2280, 615, 315), font),
           lightYellow);

  auto* frame1 = new QGroupBox(QStringLiteral("Interpolation method"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(twipsRect(240, 2640, 4695, 1215));
  frame1->setFont(font);
  option1_ = new QRadioButton(QStringLiteral("Linear interpolation on the log-log scale"), frame1);
  option1_->setObjectName(QStringLiteral("Option1"));
  option1_->setGeometry(twipsRect(240, 360, 4215, 255));
  option1_->setChecked(true);
  option2_ = new QRadioButton(QStringLiteral("Spline interpolation on the log-log scale"), frame1);
  option2_->setObjectName(QStringLiteral("Option2"));
  option2_->setGeometry(twipsRect(240, 720, 4215, 375));

  QPushButton* command4 = makeButton(this, QStringLiteral("Command4"), QStringLiteral("OK"),
                                     twipsRect(720, 3960, 2295, 495), font);
  command3_ = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Check"),
                         twipsRect(3480, 4320, 1335, 735), font);
  command3_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  // The caption is wider than the button and goes onto two lines.
  command5_ = new WrappingButton(QStringLiteral("Interpolation calculation"), this);
  command5_->setObjectName(QStringLiteral("Command5"));
  command5_->setGeometry(twipsRect(720, 4560, 2295, 735));
  command5_->setFont(windowFont(14.25));

  makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Save Forder"),
            twipsRect(360, 5400, 1380, 315), font);
  chain_ = std::make_unique<SaveChain>(
      this, QStringLiteral("*.csv"),
      SaveChain::Geometry{twipsRect(360, 5760, 4215, 315), twipsRect(360, 6120, 4215, 1440),
                          twipsRect(360, 7560, 4215, 1440)});
  drive1_ = chain_->drive1();
  dir1_ = chain_->dir1();
  file1_ = chain_->file1();
  makeLabel(this, QStringLiteral("Label10"), QStringLiteral("( Save in Excel csv format )"),
            twipsRect(720, 9240, 3105, 315), font, darkBlue);
  makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Input the File name without the extension"),
            twipsRect(240, 9600, 4560, 315), font, darkBlue);
  texts_[2]->setGeometry(twipsRect(360, 9960, 4215, 375));
  command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("Save"),
                         twipsRect(720, 10440, 1335, 495), font);
  QPushButton* command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                     twipsRect(2760, 10440, 1335, 495), font);

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(twipsRect(5280, 720, 4575, 10200));
  // A 45-character row fits the list whole, and "." and "," are told apart at this size
  // (the Gothic face draws its point like a comma here).
  QFont listFont = windowFont(7.5, false, false, QStringLiteral("DejaVu Sans Mono"));
  listFont.setFixedPitch(true);
  list1_->setFont(listFont);
  makeLabel(this, QStringLiteral("Label23"), QStringLiteral("Photon energy"),
            twipsRect(5115, 135, 1335, 285), font);
  makeLabel(this, QStringLiteral("Label15"), QStringLiteral("keV"), twipsRect(5640, 435, 405, 285),
            font);
  // The headings in text, lying behind the picture that covers them.
  const struct {
    const char* name;
    const char* text;
    int left, top, width, height;
  } headingLabels[] = {{"Label14", "\u03bc/\u03c1", 6720, 60, 900, 345},
                       {"Label24", "\u03bc  /\u03c1", 7740, 60, 900, 345},
                       {"Label25", "tr", 7920, 180, 300, 255},
                       {"Label13", "\u03bc  /\u03c1", 8760, 60, 900, 345},
                       {"Label12", "en", 8940, 180, 300, 255}};
  for (const auto& h : headingLabels) {
    makeLabel(this, QString::fromLatin1(h.name), QString::fromUtf8(h.text),
              twipsRect(h.left, h.top, h.width, h.height), font);
  }
  auto* picture1 = new QLabel(this);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setGeometry(twipsRect(6600, 45, 3210, 390));
  {
    // The coefficient fields of a row start at characters 12, 24 and 36 and are 9 wide.
    const QFontMetrics metrics(listFont);
    const QString row = QStringLiteral("1.000E+00   4.075E+02   4.070E+02   4.069E+02");
    const int textLeft = list1_->x() + list1_->frameWidth() + 3 - picture1->x();
    int centres[3] = {};
    for (int k = 0; k < 3; ++k) {
      const int start = 12 + 12 * k;
      centres[k] = textLeft + metrics.horizontalAdvance(row.left(start)) +
                   metrics.horizontalAdvance(row.mid(start, 9)) / 2;
    }
    picture1->setPixmap(headingPicture(centres));
  }
  makeLabel(this, QStringLiteral("Label22"), QStringLiteral("cm"), twipsRect(7815, 435, 285, 285),
            font);
  makeLabel(this, QStringLiteral("Label20"), QStringLiteral("2"), twipsRect(8100, 435, 105, 225),
            windowFont(6.75));
  makeLabel(this, QStringLiteral("Label21"), QStringLiteral("/g"), twipsRect(8190, 435, 195, 285),
            font);

  // Tab order as designed: the lists, the boxes, the buttons, the list of rows, the options.
  QWidget* chain[] = {drive1_,   dir1_,  file1_,    texts_[1], texts_[2], command1_, command2,
                      texts_[3], texts_[4], list1_, command3_, option1_,  option2_,  command4,
                      command5_};
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

  connect(command4, &QPushButton::clicked, this, [this] { Form5_Command4_Click(); });
  connect(command5_, &QPushButton::clicked, this, [this] { Form5_Command5_Click(); });
  connect(command3_, &QPushButton::clicked, this, [this] { Form5_Command3_Click(); });
  connect(command1_, &QPushButton::clicked, this, [this] { Form5_Command1_Click(); });
  connect(command2, &QPushButton::clicked, this, [this] { Form5_Command2_Click(); });
  chain_->connectHandlers(this, [this] { Form5_Drive1_Change(); },
                          [this] { Form5_Dir1_Change(); }, [this] { Form5_File1_Click(); });

  chain_->startAtWorkingFolder();
}

Form5::~Form5() = default;

QLineEdit* Form5::text(int k) const { return (k >= 1 && k <= 4) ? texts_[k] : nullptr; }

bool Form5::splineChosen() const { return option2_->isChecked(); }

void Form5::prepareAndShow(const QString& caption) {
  setWindowTitle(caption);
  texts_[1]->setText(QStringLiteral("0.5"));
  texts_[2]->setText(QString());
  texts_[3]->setText(QStringLiteral("1.0"));
  texts_[4]->setText(QStringLiteral("500.0"));
  file1_->setPath(dir1_->path());
  command1_->setEnabled(false);
  command5_->setEnabled(false);
  command3_->setEnabled(false);
  // A table listed at an earlier opening may be of another material than the one this
  // opening is titled with; it cannot be saved any more ("Save" waits for a new "Check"),
  // so it is not shown under the new title either.
  list1_->clear();
  option1_->setChecked(true);
  bringForward(this);
  texts_[2]->setFocus();
}

void Form5::followDisplayedMaterial(const QString& caption) {
  setWindowTitle(caption);
  list1_->clear();
  texts_[2]->clear();
  command5_->setEnabled(false);
  command3_->setEnabled(false);
  command1_->setEnabled(false);
  requestMethod_ = Method::None;
  calculationMethod_ = Method::None;
}

void Form5::Form5_Command4_Click() {
  const std::optional<double> lowerTyped = gui::readTypedNumber(texts_[3]->text());
  if (!lowerTyped) return;
  const std::optional<double> upperTyped = gui::readTypedNumber(texts_[4]->text());
  if (!upperTyped) return;
  const std::optional<double> stepTyped = gui::readTypedNumber(texts_[1]->text());
  if (!stepTyped) return;
  const double lower = *lowerTyped;
  const double upper = *upperTyped;
  const double step = *stepTyped;
  const atten::IntervalRequestCheck check = atten::checkIntervalRequest(lower, upper, step);
  if (check.status == atten::IntervalRequestStatus::BadRange) {
    modalBoxes().message(QStringLiteral(" Enter the energy range or energy interval correctly "),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  if (check.status == atten::IntervalRequestStatus::TooManyPoints) {
    modalBoxes().message(QStringLiteral(" The number of points exceeds 1000 "),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  if (splineChosen()) {
    // The request carries the energies to 0.1 keV: a request the worker cannot carry out
    // exactly is refused here.
    if (!atten::holdsOneDecimal(upper) || !atten::holdsOneDecimal(step)) {
      modalBoxes().message(
          QStringLiteral(" For spline interpolation enter the energies with one decimal at most "),
          ModalBoxes::Icon::Exclamation);
      return;
    }
    // The worker is handed the displayed material as "OK" read it, the one the linear
    // table is made of: neither a file only clicked since nor the drawn file as it stands
    // on disk now.
    const atten::SplineHandOver handOver = atten::writeSplineHandOver(Module1::DisplayedDataText, upper, step);
    if (handOver.outcome != text::SaveOutcome::Saved) {
      const QString file = QString::fromStdString(handOver.file);
      modalBoxes().message(handOver.outcome == text::SaveOutcome::Unsynced
                               ? unsyncedSaveText(file, handOver.why)
                               : QStringLiteral(" The file %1 cannot be written (%2) ")
                                     .arg(file, QString::fromStdString(handOver.why)),
                           ModalBoxes::Icon::Exclamation);
      // A request in place is in force, though a crash may still lose it.
      if (handOver.outcome == text::SaveOutcome::Failed) return;
    }
  }
  pointCount_ = check.pointCount;
  step_ = step;
  requestMethod_ = splineChosen() ? Method::Spline : Method::Linear;
  calculationMethod_ = Method::None;
  // A result or table of an earlier request must not be listed or saved under this one.
  QFile::remove(QString::fromLatin1(workfolder::kResultFile));
  command5_->setEnabled(true);
  command3_->setEnabled(false);
  command1_->setEnabled(false);
}

void Form5::Form5_Command5_Click() {
  // The worker reads the request that "OK" wrote: without one for these numbers it would
  // tabulate an older request.
  if (splineChosen() && requestMethod_ != Method::Spline) {
    modalBoxes().message(kMethodChanged, ModalBoxes::Icon::Exclamation);
    return;
  }
  if (!splineChosen()) {
    if (!atten::fillLinearTable(atten::columnsOf(Module1::Material), pointCount_, step_,
                                *table_)) {
      modalBoxes().message(QStringLiteral(" The energy range exceeds the data of the material "),
                           ModalBoxes::Icon::Exclamation);
      return;
    }
  } else {
    // An older result must not pass for the answer to this request.
    QFile::remove(QString::fromLatin1(workfolder::kResultFile));
    if (!worker_->start()) {
      modalBoxes().message(QStringLiteral(" The program Quilbo6_sub3 cannot be started "),
                           ModalBoxes::Icon::Exclamation);
      return;
    }
  }
  calculationMethod_ = splineChosen() ? Method::Spline : Method::Linear;
  QCoreApplication::processEvents();
  command3_->setEnabled(true);
}

void Form5::Form5_Command3_Click() {
  list1_->clear();
  // The table (or the worker's result) belongs to the method of the last calculation.
  if ((splineChosen() ? Method::Spline : Method::Linear) != calculationMethod_) {
    modalBoxes().message(kMethodChanged, ModalBoxes::Icon::Exclamation);
    return;
  }
  if (splineChosen()) {
    const atten::ResultRead read =
        atten::readResampleResult(workfolder::kResultFile, pointCount_, step_, *table_);
    if (read.status != atten::ResultReadStatus::Ok) {
      modalBoxes().message(resultProblem(read, *worker_), ModalBoxes::Icon::Exclamation);
      return;
    }
  }
  const int rows = atten::intervalRowCount(pointCount_);
  for (int i = 1; i <= rows; ++i) {
    list1_->addItem(QString::fromStdString(atten::intervalRowText(*table_, i, step_)));
  }
  command1_->setEnabled(true);
  if (splineChosen() && worker_->state() == WorkerRun::State::WrittenUnsynced) {
    modalBoxes().message(QStringLiteral(" %1 ").arg(worker_->note()), ModalBoxes::Icon::Exclamation);
  }
}

void Form5::Form5_Command1_Click() {
  for (int k = 1; k <= 4; ++k) {
    if (texts_[k]->text().isEmpty()) {
      modalBoxes().message(QStringLiteral(" Input the file name "), ModalBoxes::Icon::Exclamation);
      return;
    }
  }
  const QString problem = saveNameProblem(texts_[2]->text());
  if (!problem.isEmpty()) {
    modalBoxes().message(problem, ModalBoxes::Icon::Exclamation);
    return;
  }
  text::TextFileWriter table;
  atten::writeIntervalCsv(*table_, pointCount_, step_, table);
  const QString path = joinSavePath(file1_->path(), texts_[2]->text(), QStringLiteral(".csv"));
  std::string why;
  const text::SaveOutcome saved = table.saveTelling(path.toStdString(), &why);
  if (saved == text::SaveOutcome::Failed) {
    modalBoxes().message(QStringLiteral(" The file \"%1\" cannot be written (%2) ")
                             .arg(path, QString::fromStdString(why)),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  // A file in place is saved, though a crash may still lose it: the user is told so.
  if (saved == text::SaveOutcome::Unsynced) {
    modalBoxes().message(unsyncedSaveText(QStringLiteral("\"%1\"").arg(path), why),
                         ModalBoxes::Icon::Exclamation);
  }
  modalBoxes().message(QStringLiteral(" Data saved in the file "));
  hide();
}

void Form5::Form5_Command2_Click() { hide(); }

void Form5::Form5_Drive1_Change() { chain_->followDrive(); }

void Form5::Form5_Dir1_Change() { chain_->followFolder(); }

void Form5::Form5_File1_Click() { chain_->takePickedName(texts_[2]); }

}  // namespace quilbo::atten_viewer
