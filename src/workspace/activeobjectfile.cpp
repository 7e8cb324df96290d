#include "workspace/activeobjectfile.h"

#include "graphics/error.h"
#include "graphics/textutil.h"

#include <QCoreApplication>
#include <QByteArrayView>
#include <QFile>

#include <climits>
#include <optional>

namespace ws {

namespace {

// An active object file is a few hundred bytes; anything much larger is not one.
constexpr qint64 largestFile = 64 * 1024;

// Lines end with CR LF, a lone CR or a lone LF; nothing after the last line end is a line.
QList<QByteArrayView> linesOf(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    lines.reserve(activeObjectLineCount);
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

// The line's whole number when it holds only a plain one, as the creator writes them; nothing for
// any other line, which the general number parser reads.
std::optional<int> plainWholeNumberIn(QByteArrayView line)
{
    const std::optional<qint64> value = gfx::plainWholeNumber(trimmedLine(line));
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return int(*value);
}

int wholeNumber(const QString &path, const QList<QByteArrayView> &lines, int line)
{
    if (const std::optional<int> plain = plainWholeNumberIn(lines[line - 1]))
        return *plain;
    bool ok = false;
    const int value = gfx::trimmed(QString::fromLatin1(lines[line - 1])).toInt(&ok);
    if (!ok)
        gfx::refuseFile(path, QCoreApplication::translate("ActiveObjectFile", "line %1 of the active object file is not a whole "
                                                                   "number")
                         .arg(line));
    return value;
}

// An entry as the creator reads it: the trimmed text as a number rounded to the nearest whole
// number, ties to even; 0 for text that is no number.
int entryFrame(QByteArrayView line)
{
    if (const std::optional<int> plain = plainWholeNumberIn(line))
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

QList<int> ActiveObjectFile::sequence(runtime::Direction d, runtime::AnimationKind k) const
{
    QList<int> frames;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int frame = entry(slot, d, k);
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
        gfx::refuseFile(path, QCoreApplication::translate("ActiveObjectFile", "an active object file is not larger than %1 bytes")
                         .arg(largestFile));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        gfx::throwFileError(gfx::FileAction::Read, path, file.errorString());

    const QList<QByteArrayView> lines = linesOf(bytes);
    if (lines.isEmpty() || lines[0] != QByteArrayView("active"))
        gfx::refuseFile(path, QCoreApplication::translate("ActiveObjectFile", "it is not an active object file"));
    if (lines.size() < activeObjectLineCount)
        gfx::refuseFile(path, QCoreApplication::translate("ActiveObjectFile", "an active object file holds %1 lines, this one %2")
                         .arg(activeObjectLineCount)
                         .arg(lines.size()));

    ActiveObjectFile object;
    object.frameCount = wholeNumber(path, lines, 2);
    for (size_t i = 0; i < object.entries.size(); ++i)
        object.entries[i] = entryFrame(lines[qsizetype(3 + i)]);
    return object;
}

} // namespace ws
