#include "workspace/paths.h"

#include "graphics/textutil.h"

#include <QDir>

namespace ws {

namespace {
DirectoryAccessor &accessor()
{
    static DirectoryAccessor current;
    return current;
}

QString trimmedDir()
{
    return gfx::trimmed(workingDirectory());
}

QString objectPath(const QString &objectName, const QString &suffix)
{
    return gfx::joinPath(trimmedDir(), QStringLiteral("\\objects\\") + gfx::trimmed(objectName) + suffix);
}
} // namespace

void setWorkingDirectoryAccessor(DirectoryAccessor newAccessor)
{
    accessor() = std::move(newAccessor);
}

QString workingDirectory()
{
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
    return objectPath(objectName, QStringLiteral(".bvt"));
}

QString objectPicturePath(const QString &objectName)
{
    return objectPath(objectName, QStringLiteral(".bmp"));
}

QString stripCopyPath(const QString &objectName)
{
    return objectPath(objectName, QStringLiteral("1.bmp"));
}

QString picturePathFor(const QString &objectFile)
{
    return gfx::changeFileExt(objectFile, QStringLiteral(".bmp"));
}

} // namespace ws
