#include "workspace/objectfiles.h"

#include "toolkit/errors.h"
#include "toolkit/pictures.h"
#include "toolkit/textutil.h"
#include "workspace/paths.h"

#include <QFile>
#include <QSaveFile>

namespace ws {

namespace {
const QByteArray lineEnd("\r\n", 2);

void appendLine(QByteArray &bytes, const QString &line)
{
    bytes += line.toUtf8();
    bytes += lineEnd;
}

// Writes the whole file through a temporary file that replaces the old one only once complete.
void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        tk::throwFileError(QStringLiteral("create"), path, file.errorString());
    if (file.write(bytes) != bytes.size())
        tk::throwFileError(QStringLiteral("write"), path, file.errorString());
    if (!file.commit())
        tk::throwFileError(QStringLiteral("write"), path, file.errorString());
}
} // namespace

QByteArray backgroundObjectBytes()
{
    QByteArray bytes;
    appendLine(bytes, kindFon);
    return bytes;
}

QByteArray activeObjectBytes(int frameCount, int mainFrame, const QStringList &entries)
{
    Q_ASSERT(entries.size() == sequenceEntryCount);
    QByteArray bytes;
    appendLine(bytes, kindActive);
    appendLine(bytes, tk::numberText(frameCount));
    appendLine(bytes, tk::numberText(mainFrame));
    for (const QString &entry : entries)
        appendLine(bytes, entry);
    return bytes;
}

void writeBackgroundObject(const QString &objectName, const QImage &picture)
{
    writeWholeFile(objectFilePath(objectName), backgroundObjectBytes());
    tk::saveBmp(picture, objectPicturePath(objectName));
}

void writeActiveObject(const QString &objectName, int frameCount, int mainFrame,
                       const QStringList &entries, const QImage &strip,
                       const std::function<QImage()> &cutMainFrame)
{
    if (entries.size() != sequenceEntryCount)
        throw tk::Error(QStringLiteral("An active object needs %1 sequence entries, not %2")
                            .arg(sequenceEntryCount)
                            .arg(entries.size()));
    writeWholeFile(objectFilePath(objectName), activeObjectBytes(frameCount, mainFrame, entries));
    tk::saveBmp(strip, stripCopyPath(objectName));
    tk::saveBmp(cutMainFrame(), objectPicturePath(objectName));
}

QString readObjectKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        tk::throwFileError(QStringLiteral("open"), path, file.errorString());
    // Only the first line is read: up to the first CR LF, lone CR or LF. A first line longer
    // than any kind is cut short rather than read whole, so a large foreign file costs nothing.
    constexpr qsizetype longestUsefulLine = 4096;
    QByteArray line;
    char c = 0;
    while (line.size() < longestUsefulLine && file.getChar(&c)) {
        if (c == '\r' || c == '\n')
            break;
        line += c;
    }
    if (file.error() != QFileDevice::NoError)
        tk::throwFileError(QStringLiteral("read"), path, file.errorString());
    return QString::fromUtf8(line);
}

} // namespace ws
