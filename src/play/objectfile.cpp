#include "play/objectfile.h"

#include "graphics/error.h"
#include "graphics/textutil.h"

#include <QCoreApplication>
#include <QFile>

namespace play {

namespace {

constexpr int lineCount = 3 + slotCount * directionCount * kindCount;
// An active object file is a few hundred bytes; anything much larger is not one.
constexpr qint64 largestFile = 64 * 1024;

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    gfx::throwFileError(gfx::FileAction::Read, path, reason);
}

// Lines end with CR LF, a lone CR or a lone LF; nothing after the last line end is a line.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << QString::fromLatin1(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << QString::fromLatin1(bytes.mid(start));
    return lines;
}

int wholeNumber(const QString &path, const QStringList &lines, int line)
{
    bool ok = false;
    const int value = gfx::trimmed(lines[line - 1]).toInt(&ok);
    if (!ok)
        refuse(path, QCoreApplication::translate("PlayObjectFile", "line %1 of the active object file is not a whole "
                                                                   "number")
                         .arg(line));
    return value;
}

// An entry as the creator reads it: the trimmed text as a number rounded to the nearest whole
// number, ties to even; 0 for text that is no number.
int entryFrame(const QString &text)
{
    bool ok = false;
    const QString trimmed = gfx::trimmed(text);
    // The creator writes whole numbers; reading them as such first spares the real-number parser.
    const int whole = trimmed.toInt(&ok);
    if (ok)
        return whole;
    const double value = trimmed.toDouble(&ok);
    return ok ? gfx::roundToInt(value) : 0;
}

} // namespace

int ActiveObjectFile::entry(int slot, int direction, int kind) const
{
    return entries[size_t(16 * (slot - 1) + 4 * (direction - 1) + (kind - 1))];
}

QList<int> ActiveObjectFile::sequence(int direction, int kind) const
{
    QList<int> frames;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int frame = entry(slot, direction, kind);
        if (frame >= 1 && frame <= frameCount)
            frames << frame;
    }
    return frames;
}

ActiveObjectFile readActiveObjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        gfx::throwFileError(gfx::FileAction::Open, path, file.errorString());
    if (file.size() > largestFile)
        refuse(path, QCoreApplication::translate("PlayObjectFile", "an active object file is not larger than %1 bytes")
                         .arg(largestFile));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        gfx::throwFileError(gfx::FileAction::Read, path, file.errorString());

    const QStringList lines = linesOf(bytes);
    if (lines.isEmpty() || lines[0] != QLatin1String("active"))
        refuse(path, QCoreApplication::translate("PlayObjectFile", "it is not an active object file"));
    if (lines.size() < lineCount)
        refuse(path, QCoreApplication::translate("PlayObjectFile", "an active object file holds %1 lines, this one %2")
                         .arg(lineCount)
                         .arg(lines.size()));

    ActiveObjectFile object;
    object.frameCount = wholeNumber(path, lines, 2);
    for (size_t i = 0; i < object.entries.size(); ++i)
        object.entries[i] = entryFrame(lines[qsizetype(3 + i)]);
    return object;
}

} // namespace play
