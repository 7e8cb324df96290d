#include "workspace/writtenobjects.h"

#include <QFileInfo>
#include <QSet>

namespace ws {

namespace {

QSet<QString> &written()
{
    static QSet<QString> paths;
    return paths;
}

// The same file however it was named: relative or absolute, through links, with "." and "..".
// Empty for a file that does not exist.
QString identity(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

void rememberWrittenObject(const QString &path)
{
    const QString file = identity(path);
    if (!file.isEmpty())
        written().insert(file);
}

bool writtenThisRun(const QString &path)
{
    const QString file = identity(path);
    return !file.isEmpty() && written().contains(file);
}

// A folder in the object file's place is nothing to replace: writing there fails on its own.
bool replacesForeignObject(const QString &path)
{
    return QFileInfo(path).isFile() && !writtenThisRun(path);
}

void forgetWrittenObjects()
{
    written().clear();
}

} // namespace ws
