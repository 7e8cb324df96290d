#include "workspace/objectfiles.h"

#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/textutil.h"
#include "graphics/wholefile.h"
#include "workspace/paths.h"
#include "workspace/writtenobjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace ws {

namespace {
const QByteArray lineEnd("\r\n", 2);

void appendLine(QByteArray &bytes, const QString &line)
{
    bytes += line.toUtf8();
    bytes += lineEnd;
}

// The object file is remembered as this run's as soon as it is written, also when a picture
// written after it fails: the designer may generate it again without being asked.
void writeObjectFile(const QString &path, const QByteArray &bytes)
{
    gfx::writeWholeFile(path, bytes);
    rememberWrittenObject(path);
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
    appendLine(bytes, gfx::numberText(frameCount));
    appendLine(bytes, gfx::numberText(mainFrame));
    for (const QString &entry : entries)
        appendLine(bytes, entry);
    return bytes;
}

void writeBackgroundObject(const QString &objectName, const QImage &picture)
{
    writeObjectFile(objectFilePath(objectName), backgroundObjectBytes());
    gfx::saveBmp(picture, objectPicturePath(objectName));
}

void writeActiveObject(const QString &objectName, int frameCount, int mainFrame,
                       const QStringList &entries, const QImage &strip,
                       const std::function<QImage()> &cutMainFrame)
{
    if (entries.size() != sequenceEntryCount)
        throw gfx::Error(
            QCoreApplication::translate("ObjectFiles", "An active object needs %1 sequence entries, not %2")
                .arg(sequenceEntryCount)
                .arg(entries.size()));
    writeObjectFile(objectFilePath(objectName), activeObjectBytes(frameCount, mainFrame, entries));
    gfx::saveBmp(strip, stripCopyPath(objectName));
    gfx::saveBmp(cutMainFrame(), objectPicturePath(objectName));
}

QString readObjectKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        gfx::throwFileError(gfx::FileAction::Open, path, file.errorString());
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
        gfx::throwFileError(gfx::FileAction::Read, path, file.errorString());
    return QString::fromUtf8(line);
}

QString objectKind(const QString &path)
{
    const QString line = readObjectKind(path);
    if (line == kindFon || line == kindActive)
        return line;
    // The line as the message quotes it: cut short, a surrogate pair kept whole, and what cannot
    // be printed (a binary file's bytes) shown as the replacement character.
    constexpr qsizetype quotedLength = 40;
    QString quoted = line.left(quotedLength);
    if (quoted.size() == quotedLength && quoted.back().isHighSurrogate())
        quoted.chop(1);
    for (QChar &c : quoted)
        if (!c.isPrint() && !c.isSurrogate())
            c = QChar::ReplacementCharacter;
    throw gfx::Error(QCoreApplication::translate("ObjectFiles", "Файл «%1» — не файл объекта: первая строка «%2»")
                         .arg(QFileInfo(path).fileName(), quoted));
}

} // namespace ws
