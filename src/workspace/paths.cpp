/*
 * Builds the workspace paths from one working-directory text. A function-local accessor, replaced
 * through setWorkingDirectoryAccessor, supplies that text; without one, the process's current
 * directory is used. Dialog folders join the text as given. Object files join the trimmed
 * directory and the trimmed name. Their picture, strip copy, tileset and frames picture are all
 * derived from the object file's path.
 */
#include "workspace/paths.h"

#include "graphics/textutil.h"

#include <QDir>

namespace ws {

namespace {
DirectoryAccessor &accessor()
{
    // A function-local static is built on first use, so it cannot be read before it is
    // constructed. An empty function here means that no accessor is registered.
    static DirectoryAccessor current;
    return current;
}

QString trimmedDir()
{
    return gfx::trimmed(workingDirectory());
}

} // namespace

void setWorkingDirectoryAccessor(DirectoryAccessor newAccessor)
{
    accessor() = std::move(newAccessor);
}

QString workingDirectory()
{
    // An empty std::function tests false, so passing nullptr to setWorkingDirectoryAccessor brings
    // back the current-directory fallback.
    return accessor() ? accessor()() : QDir::currentPath();
}

QString objectsDialogDir()
{
    return gfx::joinPath(workingDirectory(), QStringLiteral("\\objects"));
}

QString levelsDialogDir()
{
    return gfx::joinPath(workingDirectory(), QStringLiteral("\\levels"));
}

QString imagesDialogDir()
{
    return gfx::joinPath(workingDirectory(), QStringLiteral("\\images\\"));
}

QString tilesetBitmapPath()
{
    return gfx::joinPath(workingDirectory(), QStringLiteral("\\images\\qwer.bmp"));
}

QString stripDialogDir()
{
    return gfx::joinPath(workingDirectory(), QStringLiteral("\\images"));
}

QString eventIconPath(int n)
{
    // Plain joining: the text as typed, with no separator added or removed.
    return workingDirectory() + QStringLiteral("/images/event%1.bmp").arg(n);
}

QString objectFilePath(const QString &objectName)
{
    // Both the directory text and the name are trimmed, unlike the dialog folders, so blanks typed
    // around either never reach the object file's name.
    return gfx::joinPath(trimmedDir(), QStringLiteral("\\objects\\") + gfx::trimmed(objectName) + QStringLiteral(".bvt"));
}

QString objectPicturePath(const QString &objectName)
{
    return siblingPath(objectFilePath(objectName), Sibling::Picture);
}

QString stripCopyPath(const QString &objectName)
{
    return siblingPath(objectFilePath(objectName), Sibling::StripCopy);
}

QString siblingPath(const QString &objectFile, Sibling sibling)
{
    switch (sibling) {
    case Sibling::Picture: return gfx::changeFileExt(objectFile, QStringLiteral(".bmp"));
    // The whole extension is replaced by "1.bmp", so ohrana.bvt becomes ohrana1.bmp beside it.
    case Sibling::StripCopy: return gfx::changeFileExt(objectFile, QStringLiteral("1.bmp"));
    case Sibling::Tileset: return gfx::changeFileExt(objectFile, QStringLiteral(".tsx"));
    case Sibling::FramesPicture: return gfx::changeFileExt(objectFile, QStringLiteral("-frames.png"));
    }
    // Every enumerator returns above, so control only reaches this point for a value outside the
    // enumeration.
    Q_UNREACHABLE();
}

} // namespace ws
