/*
 * Converts between the absolute paths of the model and the "/"-separated paths written in files.
 */
#include "mapfiles/mappaths.h"

#include <QDir>
#include <QFileInfo>

namespace mapfiles {

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString relativePath(const QString &folder, const QString &absolute)
{
    return QDir::fromNativeSeparators(QDir(folder).relativeFilePath(absolute));
}

QString resolvedPath(const QString &folder, const QString &written)
{
    // In folder "/m", "a/../b.png" becomes "/m/b.png".
    if (QDir::isAbsolutePath(written))
        return QDir::cleanPath(written);
    return QDir::cleanPath(folder + QLatin1Char('/') + written);
}

} // namespace mapfiles
