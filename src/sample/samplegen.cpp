#include "sample/samplegen.h"

#include "sample/pictures.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace sample {

namespace {
const QString backgroundName = QStringLiteral("meadow");
const QString activeName = QStringLiteral("walker");

class Creator {
public:
    explicit Creator(const QString &dir) : m_dir(dir) {}

    void picture(const QString &relative, const QImage &image)
    {
        const QString path = m_dir.filePath(relative);
        if (QFileInfo::exists(path))
            return;
        if (path.endsWith(QStringLiteral(".png"))) {
            QImageWriter writer(path, "png");
            if (!writer.write(image))
                gfx::throwFileError(gfx::FileAction::Write, path, writer.errorString());
        } else {
            gfx::saveBmp(image, path);
        }
        created << path;
    }

    // Writes an object through the workspace writers when its object file is missing.
    void object(const QString &name, const std::function<void()> &write)
    {
        const QString path = m_dir.filePath(QStringLiteral("objects/") + name + QStringLiteral(".bvt"));
        if (QFileInfo::exists(path))
            return;
        write();
        created << path;
    }

    QStringList created;

private:
    QDir m_dir;
};

QStringList walkerSequences()
{
    // Every direction and kind walks through frames 1 to 4 of the strip; slots 5 and 6 stay
    // unused.
    QStringList entries;
    for (int slot = 1; slot <= 6; ++slot)
        for (int i = 0; i < 16; ++i)
            entries << (slot <= 4 ? QString::number(slot) : QStringLiteral("0"));
    return entries;
}
} // namespace

QStringList createSampleWorkspace(const QString &dir)
{
    const QString absolute = QDir(dir).absolutePath();
    if (!QDir().mkpath(absolute + QStringLiteral("/images")) || !QDir().mkpath(absolute + QStringLiteral("/objects")))
        throw gfx::Error(QCoreApplication::translate("SampleWorkspace", "Cannot create the workspace folders in \"%1\"")
                             .arg(absolute));

    Creator creator(absolute);
    for (int n = 1; n <= 8; ++n)
        creator.picture(QStringLiteral("images/event%1.bmp").arg(n), eventGlyph(n));
    creator.picture(QStringLiteral("images/object1.bmp"), screenThumbnail());
    creator.picture(QStringLiteral("images/tileset.png"), tileset());
    creator.picture(QStringLiteral("images/walker.bmp"), frameStrip());

    ws::setWorkingDirectoryAccessor([absolute] { return absolute; });
    creator.object(backgroundName, [] { ws::writeBackgroundObject(backgroundName, backgroundPicture()); });
    creator.object(activeName, [] {
        const QImage strip = frameStrip();
        ws::writeActiveObject(activeName, 16, 1, walkerSequences(), strip, [&strip] { return strip.copy(0, 0, 32, 32); });
    });
    ws::setWorkingDirectoryAccessor(nullptr);
    return creator.created;
}

} // namespace sample
