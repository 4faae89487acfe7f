#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

class QRadioButton;
class QWidget;

namespace quilbo::gui {

class FileList;

// Pieces the viewers' main windows share: the lists, the category options, the pictures,
// the start-up caption, "Delete" and the way back to the launcher.

// The exit picture: a white door with an arrow leading out.
QPixmap exitPicture();

// The small round picture of a main window, in its own colours.
QPixmap roundPicture(const QColor& fill, const QColor& rim);

// A file list named `name` at `rect` in `font`.
FileList* makeFileList(QWidget* parent, const QString& name, const QRect& rect, const QFont& font);

// The category options "Human tissues", "Phantom substances" and "Others" (Option1 to
// Option3, index 0 unused) at `left`, one above the other; "Others" chosen.
std::array<QRadioButton*, 4> makeCategoryOptions(QWidget* parent, int leftTwips,
                                                 const std::array<int, 3>& topTwips,
                                                 const std::array<int, 3>& widthTwips,
                                                 const std::array<int, 3>& heightTwips,
                                                 const QFont& font);

// The start-up checks of a viewer: the start marker and the user's name. On success the
// window's caption holds the name and true is returned.
bool takeStartUpCaption(QWidget* window);

// Lists `elementFolder` in `elements` and `materialFolder` in `materials`; false, with
// nothing changed, when either folder is missing.
bool openDataFolders(FileList* elements, const QString& elementFolder, FileList* materials,
                     const QString& materialFolder);

// "Delete": asks " really erase <file> ? " and deletes the file at `path`. A file in
// `elementFolder` is refused; a file that cannot be removed is reported. True when the file
// is gone; an empty path does nothing.
bool deleteChosenFile(const QString& path, const QString& elementFolder);

// Starts the launcher "Quilbo_V7L" and ends the program; a launcher that cannot be started
// does not keep the viewer running.
void returnToLauncher();

}  // namespace quilbo::gui
