#pragma once

#include "workspace/activeobjectfile.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace ws {

inline const QString kindFon = QStringLiteral("fon");
inline const QString kindActive = QStringLiteral("active");

// Exact bytes of the object files (CR LF after every line).
QByteArray backgroundObjectBytes();
QByteArray activeObjectBytes(int frameCount, int mainFrame, const QStringList &entries);

// Writes <dir>/objects/<name>.bvt holding "fon", then the picture as <name>.bmp. The object
// file is complete before the picture is saved; a failure throws gfx::Error and leaves every
// existing file whole. Both writers remember the object file as written by this run
// (workspace/writtenobjects.h) once it is complete.
void writeBackgroundObject(const QString &objectName, const QImage &picture);

// Writes the 99-line active object file, then the strip copy <name>1.bmp, then the main-frame
// picture <name>.bmp that `cutMainFrame` makes from the strip (it may throw; the object file
// and strip copy stay written).
void writeActiveObject(const QString &objectName, int frameCount, int mainFrame,
                       const QStringList &entries, const QImage &strip,
                       const std::function<QImage()> &cutMainFrame);

// The first line of a file (up to the first line end, untrimmed); empty for an empty file.
// Throws gfx::Error when the file cannot be opened or read.
QString readObjectKind(const QString &path);

// The kind of the object file at `path`: its first line, when that is exactly kindFon or
// kindActive. Any other first line throws gfx::Error naming the file and quoting the line (its
// first 40 characters); so does a file that cannot be opened or read.
QString objectKind(const QString &path);

} // namespace ws
