#include "sample/samplegen.h"

#include "sample/pictures.h"
#include "active/model/creatorstate.h"
#include "active/model/spritetileset.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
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
const QString guardName = QStringLiteral("guard");
// The strips' colour left out: their top-left pixel, as the creator takes it.
const QRgb transparent = qRgb(255, 0, 255);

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

    // Writes the level through the level file writer when the file is missing.
    void level(const QString &relative, const QList<level::Placement> &placements)
    {
        const QString path = m_dir.filePath(relative);
        if (QFileInfo::exists(path))
            return;
        level::saveLevel(path, placements);
        created << path;
    }

    // Writes an object through the workspace writers when its object file is missing.
    void object(const QString &name, const std::function<void()> &write)
    {
        const QString path = objectFile(name);
        if (QFileInfo::exists(path))
            return;
        write();
        created << path;
    }

    QString objectFile(const QString &name) const
    {
        return m_dir.filePath(QStringLiteral("objects/") + name + QStringLiteral(".bvt"));
    }

    QStringList created;

private:
    QDir m_dir;
};

QStringList walkerSequences()
{
    // Every direction and kind walks through frames 1 to 4 of the strip, except rest, which
    // stands on frame 1; slots 5 and 6 stay unused. Entries go slot by slot, within a slot
    // direction by direction, within a direction kind by kind (rest first).
    QStringList entries;
    for (int slot = 1; slot <= 6; ++slot)
        for (int i = 0; i < 16; ++i) {
            const bool rest = i % 4 == 0;
            entries << (slot == 1 || (slot <= 4 && !rest) ? QString::number(slot) : QStringLiteral("0"));
        }
    return entries;
}

// Writes an active object of the walker's frames, as the creator writes it with "прозрачный цвет"
// checked: its object file, strip, picture and sprite tileset.
void writeSprite(const QString &name, const QImage &strip)
{
    active::State state;
    active::startUp(state);
    const QStringList entries = walkerSequences();
    for (int slot = 1; slot <= active::slotCount; ++slot)
        for (runtime::Direction d : runtime::directions)
            for (int kind = 1; kind <= active::kindCount; ++kind)
                active::entry(state, slot, d, kind) =
                    entries[ws::sequenceIndex(slot, d, runtime::AnimationKind(kind - 1))];
    state.strip = strip;
    ws::writeActiveObject(name, 16, 1, entries, strip, [&strip] { return strip.copy(0, 0, 32, 32); });
    active::writeSpriteTileset(name, state, strip, 16, 1, 8, transparent);
}

level::Placement sprite(const Creator &creator, const QString &objects, const QString &name, QPoint at)
{
    level::Placement p;
    p.picturePath = objects + QLatin1Char('/') + name + QStringLiteral(".bmp");
    p.objectFile = creator.objectFile(name);
    p.kind = ws::kindActive;
    p.x = at.x();
    p.y = at.y();
    p.width = 32;
    p.height = 32;
    p.transparent = transparent;
    return p;
}

// The sample background repeated over the whole level canvas; a guard walking round a path; and
// the walker, steered by the arrow keys at speed 50.
QList<level::Placement> sampleLevel(const Creator &creator, const QString &objects)
{
    const QSize background = backgroundPicture().size();
    QList<level::Placement> placements;
    for (int y = 0; y < level::canvasHeight; y += background.height())
        for (int x = 0; x < level::canvasWidth; x += background.width()) {
            level::Placement p;
            p.picturePath = objects + QLatin1Char('/') + backgroundName + QStringLiteral(".bmp");
            p.objectFile = creator.objectFile(backgroundName);
            p.kind = ws::kindFon;
            p.x = x;
            p.y = y;
            p.width = background.width();
            p.height = background.height();
            placements << p;
        }
    level::Placement guard = sprite(creator, objects, guardName, QPoint(360, 220));
    guard.movement.type = level::Movement::Type::Path;
    guard.movement.speed = 30;
    guard.movement.pathMode = level::Movement::PathMode::Loop;
    guard.movement.path = {QPoint(200, 0), QPoint(200, 160), QPoint(0, 160)};
    placements << guard;
    level::Placement walker = sprite(creator, objects, activeName, QPoint(440, 300));
    walker.movement.type = level::Movement::Type::EightDirections;
    walker.movement.speed = 50;
    // Right, up, left, down: the arrows.
    walker.movement.keys = {QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
    placements << walker;
    return placements;
}
} // namespace

QStringList createSampleWorkspace(const QString &dir)
{
    const QString absolute = QDir(dir).absolutePath();
    if (!QDir().mkpath(absolute + QStringLiteral("/images")) || !QDir().mkpath(absolute + QStringLiteral("/objects"))
        || !QDir().mkpath(absolute + QStringLiteral("/levels")))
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
    creator.object(activeName, [] { writeSprite(activeName, frameStrip()); });
    creator.object(guardName, [] { writeSprite(guardName, guardStrip()); });
    ws::setWorkingDirectoryAccessor(nullptr);
    creator.level(QStringLiteral("levels/sample.tmx"), sampleLevel(creator, absolute + QStringLiteral("/objects")));
    return creator.created;
}

} // namespace sample
