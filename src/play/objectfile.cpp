#include "play/objectfile.h"

#include "graphics/error.h"
#include "graphics/textutil.h"

#include <QCoreApplication>
#include <QByteArrayView>
#include <QFile>

#include <climits>
#include <optional>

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
QList<QByteArrayView> linesOf(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    lines.reserve(lineCount);
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << bytes.sliced(start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << bytes.sliced(start);
    return lines;
}

// The line without the characters up to a space at either end.
QByteArrayView trimmedLine(QByteArrayView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && quint8(line[begin]) <= 32)
        ++begin;
    while (end > begin && quint8(line[end - 1]) <= 32)
        --end;
    return line.sliced(begin, end - begin);
}

// A line that holds only a plain whole number, as the creator writes them, read without the
// general number parser; nothing for any other line.
std::optional<int> plainWholeNumber(QByteArrayView line)
{
    const std::optional<qint64> value = gfx::plainWholeNumber(trimmedLine(line));
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return int(*value);
}

int wholeNumber(const QString &path, const QList<QByteArrayView> &lines, int line)
{
    if (const std::optional<int> plain = plainWholeNumber(lines[line - 1]))
        return *plain;
    bool ok = false;
    const int value = gfx::trimmed(QString::fromLatin1(lines[line - 1])).toInt(&ok);
    if (!ok)
        refuse(path, QCoreApplication::translate("PlayObjectFile", "line %1 of the active object file is not a whole "
                                                                   "number")
                         .arg(line));
    return value;
}

// An entry as the creator reads it: the trimmed text as a number rounded to the nearest whole
// number, ties to even; 0 for text that is no number.
int entryFrame(QByteArrayView line)
{
    if (const std::optional<int> plain = plainWholeNumber(line))
        return *plain;
    bool ok = false;
    const QString trimmed = gfx::trimmed(QString::fromLatin1(line));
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

    const QList<QByteArrayView> lines = linesOf(bytes);
    if (lines.isEmpty() || lines[0] != QByteArrayView("active"))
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
