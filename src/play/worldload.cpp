#include "play/worldload.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "level/bmpblit.h"
#include "level/coveredspans.h"
#include "mapfiles/mapreader.h"
#include "play/objectfile.h"
#include "play/sheet.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace play {

namespace {

// The whole picture in the file at `path`, read as the level canvas reads it (plain BMP files
// straight into the pixels, anything else through the general reader) and drawn as the canvas
// draws it: opaque, in Format_RGB32. `spans` is working space, reused from one picture to the
// next so that reading allocates nothing but the picture.
QImage readPicture(const QString &path, level::CoveredSpans &spans)
{
    level::OpenedPicture opened(path);
    QImage picture(opened.size(), QImage::Format_RGB32);
    if (picture.isNull() && !opened.size().isEmpty())
        gfx::throwFileError(gfx::FileAction::Read, path,
                            QCoreApplication::translate("PlayWorld", "a picture of %1 x %2 pixels does not fit in memory")
                                .arg(opened.size().width())
                                .arg(opened.size().height()));
    spans.reset(picture.height());
    opened.drawUncovered(picture, QPoint(0, 0), spans);
    return picture;
}

std::optional<Steering> steeringOf(const level::Movement &movement)
{
    if (movement.type != level::Movement::Type::EightDirections)
        return std::nullopt;
    Steering steering;
    steering.speed = std::clamp(movement.speed, 0, level::Movement::maxSpeed);
    for (size_t d = 0; d < steering.keys.size(); ++d)
        steering.keys[d] = keyIndex(movement.keys[d]);
    return steering;
}

class Files {
public:
    // By the path as the level spells it: the level editor names an object's picture the same
    // way every time it places the object.
    QImage picture(const QString &path)
    {
        if (const auto found = m_pictures.constFind(path); found != m_pictures.constEnd())
            return *found;
        return *m_pictures.insert(path, readPicture(path, m_spans));
    }

    std::shared_ptr<const Sheet> sheet(const QString &objectFile)
    {
        if (const auto found = m_sheets.constFind(objectFile); found != m_sheets.constEnd())
            return *found;
        const ActiveObjectFile object = readActiveObjectFile(objectFile);
        const QImage strip = picture(stripPathOf(objectFile));
        const QString tilesetPath = tilesetPathOf(objectFile);
        std::optional<mapfiles::Tileset> tileset;
        if (QFileInfo::exists(tilesetPath))
            tileset = mapfiles::readTileset(tilesetPath);
        auto made = std::make_shared<const Sheet>(makeSheet(object, strip, tileset ? &*tileset : nullptr));
        m_sheets.insert(objectFile, made);
        return made;
    }

private:
    QHash<QString, QImage> m_pictures;
    level::CoveredSpans m_spans;
    QHash<QString, std::shared_ptr<const Sheet>> m_sheets;
};

} // namespace

QString stripPathOf(const QString &objectFile)
{
    return gfx::changeFileExt(objectFile, QStringLiteral("1.bmp"));
}

QString tilesetPathOf(const QString &objectFile)
{
    return gfx::changeFileExt(objectFile, QStringLiteral(".tsx"));
}

World loadWorld(const QList<level::Placement> &placements)
{
    Files files;
    QList<Actor> actors;
    actors.reserve(placements.size());
    for (const level::Placement &p : placements) {
        Actor actor;
        actor.picture = files.picture(p.picturePath);
        if (p.kind == ws::kindActive && !p.objectFile.isEmpty())
            actor.sheet = files.sheet(p.objectFile);
        actor.steering = steeringOf(p.movement);
        actor.start = QPoint(p.x, p.y);
        actors << actor;
    }
    return World(std::move(actors));
}

} // namespace play
