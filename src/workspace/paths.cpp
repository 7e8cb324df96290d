#include "workspace/paths.h"

#include "toolkit/textutil.h"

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
    return tk::trimmed(workingDirectory());
}

QString objectPath(const QString &objectName, const QString &suffix)
{
    return tk::joinPath(trimmedDir(), QStringLiteral("\\objects\\") + tk::trimmed(objectName) + suffix);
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
    return tk::joinPath(workingDirectory(), QStringLiteral("\\objects"));
}

QString imagesDialogDir()
{
    return tk::joinPath(workingDirectory(), QStringLiteral("\\images\\"));
}

QString tilesetBitmapPath()
{
    return tk::joinPath(workingDirectory(), QStringLiteral("\\images\\qwer.bmp"));
}

QString stripDialogDir()
{
    return tk::joinPath(workingDirectory(), QStringLiteral("\\images"));
}

QString eventIconPath(int n)
{
    return tk::joinPath(workingDirectory(), QStringLiteral("\\images\\event%1.bmp").arg(n));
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
    return tk::changeFileExt(objectFile, QStringLiteral(".bmp"));
}

} // namespace ws
