#include "viewer_windows/BitmapSaveDialog.h"

#include <QLineEdit>
#include <QBuffer>
#include <string_view>

#include "gui/ModalBoxes.h"
#include "gui/WindowLook.h"
#include "text/TextFileWriter.h"

namespace quilbo::viewer_windows {

using namespace quilbo::gui;

namespace {

// Writes `image` as a Windows bitmap (text::saveFile); a failure leaves no file behind.
text::SaveOutcome saveBitmap(const QImage& image, const QString& path, std::string* why) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
    return text::SaveOutcome::Failed;
  }
  const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return text::saveFile(path.toStdString(), data, why);
}

SaveDialog::Look dialogLook(BitmapSaveDialog::Viewer viewer) {
  const bool xs = viewer == BitmapSaveDialog::Viewer::CrossSection;
  SaveDialog::Look look;
  look.objectName = xs ? QStringLiteral("Form7") : QStringLiteral("Form9");
  look.title = xs ? QStringLiteral("Image Save") : QStringLiteral("Image save");
  look.widthTwips = xs ? 5940 : 6030;
  look.heightTwips = xs ? 9345 : 9255;
  look.heading = QStringLiteral("Image save in bmp format");
  look.headingRect = xs ? twipsRect(840, 240, 3210, 345) : twipsRect(600, 120, 4170, 465);
  look.headingPoints = 12;
  look.pattern = QStringLiteral("*.bmp");
  if (xs) {
    look.lists = {twipsRect(360, 720, 5295, 360), twipsRect(360, 1080, 5175, 1980),
                  twipsRect(360, 3120, 5175, 3930)};
  } else {
    look.lists = {twipsRect(480, 720, 5055, 360), twipsRect(480, 1080, 4935, 1980),
                  twipsRect(480, 3120, 5055, 3930)};
  }
  look.nameLabel = QStringLiteral("Input the File name without the extension");
  look.nameLabelRect = xs ? twipsRect(360, 7320, 5160, 345) : twipsRect(480, 7200, 5160, 345);
  look.nameBox = xs ? twipsRect(360, 7920, 5175, 330) : twipsRect(480, 7695, 5055, 435);
  look.ok = xs ? twipsRect(1560, 8520, 1095, 495) : twipsRect(1440, 8400, 1095, 495);
  look.cancel = xs ? twipsRect(3360, 8520, 1095, 495) : twipsRect(3240, 8400, 1095, 495);
  look.tabDownwards = xs;
  return look;
}

}  // namespace

BitmapSaveDialog::BitmapSaveDialog(Viewer viewer, std::function<QImage()> imageSource,
                                   QWidget* parent)
    : SaveDialog(dialogLook(viewer),
                 {[this] { Form7_Drive1_Change(); }, [this] { Form7_Dir1_Change(); },
                  [this] { Form7_File1_Click(); }, [this] { Form7_Command1_Click(); },
                  [this] { Form7_Command2_Click(); }},
                 parent),
      imageSource_(std::move(imageSource)) {
  chain().startAtWorkingFolder();
}

void BitmapSaveDialog::Form7_Drive1_Change() { chain().followDrive(); }

void BitmapSaveDialog::Form7_Dir1_Change() { chain().followFolder(); }

void BitmapSaveDialog::Form7_File1_Click() { chain().takePickedName(text1()); }

void BitmapSaveDialog::Form7_Command1_Click() {
  if (!nameIsUsable(QStringLiteral(" Input File name  "))) return;
  const auto write = [this](const QString& path, std::string* why) {
    return saveBitmap(imageSource_ ? imageSource_() : QImage(), path, why);
  };
  if (!writeTarget(QStringLiteral(".bmp"), write,
                   QStringLiteral(" The image cannot be saved in \"%1\" "))) {
    return;
  }
  finish(QStringLiteral(" Image saved in bitmap format "));
}

void BitmapSaveDialog::Form7_Command2_Click() { hide(); }

}  // namespace quilbo::viewer_windows
