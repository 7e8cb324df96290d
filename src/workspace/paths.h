#pragma once

#include <QString>

#include <functional>

// Paths formed from the working directory. The working directory is the text of the main
// window's directory field at the moment of use; the main window registers an accessor for it,
// so editors never reach the main window themselves.
namespace ws {

using DirectoryAccessor = std::function<QString()>;
void setWorkingDirectoryAccessor(DirectoryAccessor accessor);
// The working-directory text as typed (untrimmed); the process's current directory when no
// accessor is registered.
QString workingDirectory();

// Uses with the untrimmed text.
QString objectsDialogDir();  // <dir>/objects
QString levelsDialogDir();   // <dir>/levels
QString imagesDialogDir();   // <dir>/images/
QString tilesetBitmapPath(); // <dir>/images/qwer.bmp
QString stripDialogDir();    // <dir>/images
QString eventIconPath(int n); // <dir>/images/event<n>.bmp

// Object files, from the trimmed working directory and the trimmed object name.
QString objectFilePath(const QString &objectName);    // <dir>/objects/<name>.bvt
QString objectPicturePath(const QString &objectName); // <dir>/objects/<name>.bmp
QString stripCopyPath(const QString &objectName);     // <dir>/objects/<name>1.bmp

// The files that lie beside an object file <name>.bvt: its picture <name>.bmp, an active
// object's strip copy <name>1.bmp, its sprite tileset <name>.tsx and that tileset's picture
// <name>-frames.png.
enum class Sibling { Picture, StripCopy, Tileset, FramesPicture };

// The path of an object file's sibling: the object file's extension replaced by the sibling's
// ending, or the ending appended when the last path component has no ".".
QString siblingPath(const QString &objectFile, Sibling sibling);

} // namespace ws
