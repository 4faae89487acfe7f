/*
 * Saves the picture that an image source gives as a BMP file, through the shared save dialog. The
 * constructor gives the base dialog five callbacks that lead to this class's handlers, then starts
 * the folder chain at the working folder. "OK" checks the name and passes ".bmp" and a write
 * lambda to writeTarget(); finish() runs only when writeTarget() returns true.
 */
#include "viewer_windows/BitmapSaveDialog.h"

#include <QLineEdit>
#include <QBuffer>
#include <string_view>

#include "gui/ModalBoxes.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

using namespace quilbo::gui;

namespace {

// Writes `image` as a Windows bitmap (text::saveFile); a failure leaves no file behind.
text::SaveOutcome saveBitmap(const QImage& image, const QString& path, std::string* why) {
  // The image is encoded into memory first. A null image, a buffer that will not open or a failed
  // BMP encode each return Failed without touching `path` or setting `why`.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
    return text::SaveOutcome::Failed;
  }
  // The view borrows `bytes`, which lives until saveFile returns; the int size is cast to size_t.
  const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return text::saveFile(path.toStdString(), data, why);
}

}  // namespace

SaveDialog::Look BitmapSaveDialog::sharedLook() {
  SaveDialog::Look look;
  look.heading = QStringLiteral("Image save in bmp format");
  look.headingPoints = 12;
  look.pattern = QStringLiteral("*.bmp");
  look.nameLabel = QStringLiteral("Input the File name without the extension");
  return look;
}

BitmapSaveDialog::BitmapSaveDialog(const SaveDialog::Look& look,
                                   std::function<QImage()> imageSource, QWidget* parent)
    : SaveDialog(look,
                 {[this] { Form7_Drive1_Change(); }, [this] { Form7_Dir1_Change(); },
                  [this] { Form7_File1_Click(); }, [this] { Form7_Command1_Click(); },
                  [this] { Form7_Command2_Click(); }},
                 parent),
      imageSource_(std::move(imageSource)) {
  // Runs after the base dialog is built, so chain() already exists; each new dialog opens on the
  // working folder.
  chain().startAtWorkingFolder();
}

void BitmapSaveDialog::Form7_Drive1_Change() { chain().followDrive(); }

void BitmapSaveDialog::Form7_Dir1_Change() { chain().followFolder(); }

void BitmapSaveDialog::Form7_File1_Click() { chain().takePickedName(text1()); }

void BitmapSaveDialog::Form7_Command1_Click() {
  // A refused name returns at once and leaves the dialog open.
  if (!nameIsUsable(QStringLiteral(" Input File name  "))) return;
  const auto write = [this](const QString& path, std::string* why) {
    // The image is fetched only when the write runs. An empty imageSource_ yields a null QImage,
    // which saveBitmap turns into Failed.
    return saveBitmap(imageSource_ ? imageSource_() : QImage(), path, why);
  };
  if (!writeTarget(QStringLiteral(".bmp"), write,
                   QStringLiteral(" The image cannot be saved in \"%1\" "))) {
    return;
  }
  finish(QStringLiteral(" Image saved in bitmap format "));
}

// Cancel only hides the dialog; the object stays for the next prepareAndShow().
void BitmapSaveDialog::Form7_Command2_Click() { hide(); }

}  // namespace quilbo::viewer_windows
