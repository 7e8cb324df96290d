#include "graphics/wholefile.h"

#include "graphics/error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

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

namespace {

// Creates a file of a name no other file has, beside `path`, for unbuffered writing.
void createBeside(QFile &file, const QString &path)
{
    if (QFileInfo(path).isDir())
        throwFileError(FileAction::Create, path, QCoreApplication::translate("WholeFile", "Is a directory"));
    for (int attempt = 0;; ++attempt) {
        file.setFileName(QStringLiteral("%1.%2.tmp").arg(path).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                      QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (attempt == 16 || !file.exists())
            throwFileError(FileAction::Create, path, file.errorString());
    }
}

// The write without waiting for the disk: QSaveFile always syncs before it renames.
void writeScratchFile(const QString &path, const std::function<bool(QIODevice &)> &writeContents)
{
    QFile file;
    createBeside(file, path);
    const auto fail = [&file, &path](const QString &reason) {
        file.close();
        file.remove();
        throwFileError(FileAction::Write, path, reason);
    };
    if (!writeContents(file))
        fail(file.errorString());
    file.close();
    // Replaces an earlier file of the name in one step. The paths go over in UTF-16: on Windows
    // an 8-bit path is read in the code page, which cannot spell every name (Cyrillic ones in a
    // Western code page).
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        fail(QString::fromLocal8Bit(error.message()));
}

} // namespace

void writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &writeContents,
                    Durability durability)
{
    if (durability == Durability::Scratch) {
        writeScratchFile(path, writeContents);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throwFileError(FileAction::Create, path, file.errorString());
    if (!writeContents(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throwFileError(FileAction::Write, path, reason);
    }
    if (!file.commit())
        throwFileError(FileAction::Write, path, file.errorString());
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    writeWholeFile(path, [&bytes](QIODevice &file) { return writeAll(file, bytes.constData(), bytes.size()); });
}

} // namespace gfx
