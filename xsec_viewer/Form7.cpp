/*
 * Builds the bitmap save dialog in one of two layouts, chosen by the viewer value. Choosing a
 * drive moves the folder list, a folder change re-reads the file list, and clicking a file copies
 * its name into the name box. "OK" checks the typed name, asks the image source for the picture at
 * that moment and writes it through a temporary file. prepareAndShow must run before each showing
 * so that the file list and the name box start fresh.
 */
#include "Form7.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "ModalBoxes.h"
#include "SavePath.h"
#include "WindowLook.h"

namespace quilbo::xsec_viewer {

using namespace quilbo::gui;

namespace {

// Writes `image` as a Windows bitmap; a failure leaves no file behind.
bool saveBitmap(const QImage& image, const QString& path) {
  // A null image is refused before any file is opened, so an existing file at the path is left as
  // it was.
  if (image.isNull()) return false;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
  // encode or commit leaves an older file of that name intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&file, "BMP")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

Form7::Form7(Viewer viewer, std::function<QImage()> imageSource, QWidget* parent)
    : QWidget(parent, Qt::Dialog), imageSource_(std::move(imageSource)) {
  // Every viewer value other than CrossSection gets the second layout, with its own object name,
  // title, size and rectangles.
  const bool xs = viewer == Viewer::CrossSection;
  setObjectName(xs ? QStringLiteral("Form7") : QStringLiteral("Form9"));
  setWindowTitle(xs ? QStringLiteral("Image Save") : QStringLiteral("Image save"));
  if (xs) {
    setFixedClientSize(this, 5940, 9345);
  } else {
    setFixedClientSize(this, 6030, 9255);
  }
  const QColor blue(0, 0, 255);
  const QFont font = windowFont(9.75);
  makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Image save in bmp format"),
            xs ? twipsRect(840, 240, 3210, 345) : twipsRect(600, 120, 4170, 465),
            windowFont(12), blue);
  drive1_ = new DriveList(this);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(xs ? twipsRect(360, 720, 5295, 360) : twipsRect(480, 720, 5055, 360));
  dir1_ = new FolderList(this);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setGeometry(xs ? twipsRect(360, 1080, 5175, 1980) : twipsRect(480, 1080, 4935, 1980));
  file1_ = new FileList(this);
  file1_->setObjectName(QStringLiteral("File1"));
  file1_->setPattern(QStringLiteral("*.bmp"));
  file1_->setGeometry(xs ? twipsRect(360, 3120, 5175, 3930) : twipsRect(480, 3120, 5055, 3930));
  makeLabel(this, QStringLiteral("Label2"),
            QStringLiteral("Input the File name without the extension"),
            xs ? twipsRect(360, 7320, 5160, 345) : twipsRect(480, 7200, 5160, 345), font, blue);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(xs ? twipsRect(360, 7920, 5175, 330) : twipsRect(480, 7695, 5055, 435));
  text1_->setFont(font);
  QPushButton* ok = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                               xs ? twipsRect(1560, 8520, 1095, 495)
                                  : twipsRect(1440, 8400, 1095, 495),
                               font);
  QPushButton* cancel = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"),
                                   xs ? twipsRect(3360, 8520, 1095, 495)
                                      : twipsRect(3240, 8400, 1095, 495),
                                   font);
  // The cross-section layout tabs from the drive list down to Cancel; the other layout runs the
  // same chain in reverse, from Cancel up to the drive list.
  if (xs) {
    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, file1_);
    setTabOrder(file1_, text1_);
    setTabOrder(text1_, ok);
    setTabOrder(ok, cancel);
  } else {
    setTabOrder(cancel, ok);
    setTabOrder(ok, text1_);
    setTabOrder(text1_, file1_);
    setTabOrder(file1_, dir1_);
    setTabOrder(dir1_, drive1_);
  }

  // Each connection uses this dialog as its context, so it is dropped when the dialog is deleted.
  connect(drive1_, &DriveList::driveChanged, this, [this] { Form7_Drive1_Change(); });
  connect(dir1_, &FolderList::pathChanged, this, [this] { Form7_Dir1_Change(); });
  connect(file1_, &FileList::fileSelected, this, [this] { Form7_File1_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { Form7_Command1_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Form7_Command2_Click(); });

  // The lists start at the working folder's drive and folder.
  dir1_->setPath(QDir::currentPath());
  // The drive list is set from the folder list's path after setPath, so both lists agree on the
  // starting drive.
  drive1_->showDriveOf(dir1_->path());
}

void Form7::prepareAndShow() {
  // The file list is re-pointed at the current folder on every showing, so files saved since the
  // last showing are listed.
  file1_->setPath(dir1_->path());
  text1_->clear();
  show();
  // raise brings the dialog to the front when it is already on screen.
  raise();
}

void Form7::Form7_Drive1_Change() {
  // A drive that cannot be read leaves the folder list where it was.
  dir1_->setPath(drive1_->drive());
}

// A folder change always flows into the file list, so "OK" saves into the folder the user sees.
void Form7::Form7_Dir1_Change() { file1_->setPath(dir1_->path()); }

void Form7::Form7_File1_Click() {
  const QString name = file1_->fileName();
  // The last four characters, the ".bmp" the file pattern ensures, are dropped; for example,
  // "plot.bmp" becomes "plot". An empty selection leaves the name box as it was.
  if (!name.isEmpty()) text1_->setText(name.left(name.size() - 4));
}

void Form7::Form7_Command1_Click() {
  // An empty name only brings a message, and the dialog stays open.
  if (text1_->text().isEmpty()) {
    modalBoxes().message(QStringLiteral(" Input File name  "), ModalBoxes::Icon::Exclamation);
    return;
  }
  // A name holding '/' is refused before any path is built, and the dialog stays open.
  if (text1_->text().contains(QLatin1Char('/'))) {
    modalBoxes().message(QStringLiteral(" The file name cannot hold \"/\" "),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  // The folder comes from the file list, not the name box, and the extension is added here, so the
  // user types none.
  const QString path = joinSavePath(file1_->path(), text1_->text(), QStringLiteral(".bmp"));
  // The picture is taken when "OK" is pressed. Without an image source, a null image is passed,
  // which saveBitmap refuses.
  if (!saveBitmap(imageSource_ ? imageSource_() : QImage(), path)) {
    // The message names the full target path, and the dialog stays open for another try.
    modalBoxes().message(QStringLiteral(" The image cannot be saved in \"%1\" ").arg(path),
                         ModalBoxes::Icon::Exclamation);
    return;
  }
  modalBoxes().message(QStringLiteral(" Image saved in bitmap format "));
  // The dialog is hidden, not deleted, so the same object serves the next prepareAndShow.
  hide();
}

// Cancel only hides the dialog; the chosen folder is kept for the next showing.
void Form7::Form7_Command2_Click() { hide(); }

}  // namespace quilbo::xsec_viewer
