#include "graphics/wholefile.h"

#include "graphics/error.h"

#include <QSaveFile>

namespace gfx {

bool writeAll(QIODevice &device, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

void writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &writeContents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throwFileError(QStringLiteral("create"), path, file.errorString());
    if (!writeContents(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throwFileError(QStringLiteral("write"), path, reason);
    }
    if (!file.commit())
        throwFileError(QStringLiteral("write"), path, file.errorString());
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    writeWholeFile(path, [&bytes](QIODevice &file) { return writeAll(file, bytes.constData(), bytes.size()); });
}

} // namespace gfx
