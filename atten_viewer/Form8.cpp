#include "Form8.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "ModalBoxes.h"
#include "Module1.h"
#include "SavePath.h"
#include "WindowLook.h"
#include "atten/CoefficientCsv.h"
#include "atten/CoefficientFile.h"
#include "atten/MaterialColumns.h"
#include "text/TextFileWriter.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

Form8::Form8(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Save  in the CSV format"));
  setFixedClientSize(this, 5910, 9195);
  const QColor blue(0, 0, 255);
  const QFont font = windowFont(9.75);
  makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Save in the Excel csv format"),
            twipsRect(480, 120, 4125, 405), windowFont(18), blue);
  drive1_ = new DriveList(this);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(twipsRect(360, 720, 4935, 360));
  dir1_ = new FolderList(this);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setGeometry(twipsRect(360, 1080, 4935, 1980));
  file1_ = new FileList(this);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setPattern(QStringLiteral("*.csv"));
  file1_->setGeometry(twipsRect(360, 3120, 5055, 3930));
  makeLabel(this, QStringLiteral("Label2"),
            QStringLiteral("Input the file name without the extension"),
            twipsRect(240, 7200, 5085, 345), font, blue);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(twipsRect(360, 7800, 5055, 330));
  text1_->setFont(font);
  QPushButton* ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               twipsRect(1440, 8400, 1095, 495), font);
  QPushButton* cancel = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                   twipsRect(3240, 8400, 1095, 495), font);
  setTabOrder(cancel, ok);
  setTabOrder(ok, text1_);
  setTabOrder(text1_, file1_);
  setTabOrder(file1_, dir1_);
  setTabOrder(dir1_, drive1_);

  connect(drive1_, &DriveList::driveChanged, this, [this] { Form8_Drive1_Change(); });
  connect(dir1_, &FolderList::pathChanged, this, [this] { Form8_Dir1_Change(); });
  connect(file1_, &FileList::fileSelected, this, [this] { Form8_File1_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { Form8_Command1_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Form8_Command2_Click(); });

  dir1_->setPath(QDir::currentPath());
  drive1_->showDriveOf(dir1_->path());
}

void Form8::prepareAndShow() {
  file1_->setPath(dir1_->path());
  text1_->clear();
  show();
  raise();
}

void Form8::Form8_Drive1_Change() { dir1_->setPath(drive1_->drive()); }

void Form8::Form8_Dir1_Change() { file1_->setPath(dir1_->path()); }

void Form8::Form8_File1_Click() {
  const QString name = file1_->fileName();
  if (!name.isEmpty()) text1_->setText(name.left(name.size() - 4));
}

void Form8::Form8_Command1_Click() {
  if (text1_->text().contains(QLatin1Char('/'))) {
    modalBoxes().message(QStringLiteral(" The file name cannot hold \"/\" "),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  // Read into a fresh material; the displayed one changes only once the table is saved.
  const std::string source = Module1::SelectedDataPath.toStdString();
  const atten::FullReadResult read =
      atten::readCoefficientFile(source, atten::ReadMode::PointsAsRead);
  if (read.error != atten::ReadError::None) {
    modalBoxes().message(
        QString::fromStdString(atten::readErrorText(read.error, source, read.badIndex)),
        ModalBoxes::Icon::Exclamation);
    return;
  }
  text::TextFileWriter table;
  atten::writeCoefficientCsv(read.material.MaterialName, read.material.Density,
                             atten::columnsOf(read.material), table);
  const QString path = joinSavePath(file1_->path(), text1_->text(), QStringLiteral(".csv"));
  if (!table.save(path.toStdString())) {
    modalBoxes().message(QStringLiteral(" The file \"%1\" cannot be written ").arg(path),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  atten::applyRead(read, Module1::Material);
  modalBoxes().message(QStringLiteral(" Data saved in Excel csv format "));
  hide();
}

void Form8::Form8_Command2_Click() { hide(); }

}  // namespace quilbo::atten_viewer
