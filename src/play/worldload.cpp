#include "play/worldload.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "level/bmpblit.h"
#include "level/coveredspans.h"
#include "mapfiles/mapreader.h"
#include "play/objectfile.h"
#include "play/parallel.h"
#include "play/sheet.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <exception>
#include <optional>
#include <vector>

namespace play {

namespace {

// The whole picture in the file at `path`, read as the level canvas reads it (plain BMP files
// straight into the pixels, anything else through the general reader) and drawn as the canvas
// draws it: opaque, in Format_RGB32.
QImage readPicture(const QString &path)
{
    level::OpenedPicture opened(path);
    QImage picture(opened.size(), QImage::Format_RGB32);
    if (picture.isNull() && !opened.size().isEmpty())
        gfx::throwFileError(gfx::FileAction::Read, path,
                            QCoreApplication::translate("PlayWorld", "a picture of %1 x %2 pixels does not fit in memory")
                                .arg(opened.size().width())
                                .arg(opened.size().height()));
    level::CoveredSpans spans;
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

// What reading one file gave: its contents, or what was thrown reading it.
template <typename Contents>
struct Read {
    Contents contents;
    std::exception_ptr failure;

    const Contents &get() const
    {
        if (failure)
            std::rethrow_exception(failure);
        return contents;
    }
};

template <typename Contents, typename ReadFile>
Read<Contents> readOrKeepFailure(ReadFile readFile)
{
    Read<Contents> read;
    try {
        read.contents = readFile();
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

// An active object's own files: its object file and its tileset (nothing when there is none).
struct ObjectFiles {
    Read<ActiveObjectFile> object;
    Read<std::optional<mapfiles::Tileset>> tileset;
};

ObjectFiles readObjectFiles(const QString &objectFile)
{
    ObjectFiles files;
    files.object = readOrKeepFailure<ActiveObjectFile>([&] { return readActiveObjectFile(objectFile); });
    files.tileset = readOrKeepFailure<std::optional<mapfiles::Tileset>>([&] {
        const QString path = tilesetPathOf(objectFile);
        return QFileInfo::exists(path) ? std::optional(mapfiles::readTileset(path)) : std::nullopt;
    });
    return files;
}

bool hasSheet(const level::Placement &p)
{
    return p.kind == ws::kindActive && !p.objectFile.isEmpty();
}

// Every file play needs, each read once, side by side on the processor's cores. A file that
// cannot be read keeps its error until the world is put together, which meets the files in
// placement order (an object's picture, then its object file, strip and tileset), so the error
// that stops play is the first in that order whatever the order of reading.
class Files {
public:
    explicit Files(const QList<level::Placement> &placements)
    {
        // By the path as the level spells it: the level editor names an object's picture the
        // same way every time it places the object.
        QStringList pictures;
        QStringList objects;
        const auto addPicture = [&](const QString &path) {
            if (!m_pictures.contains(path)) {
                m_pictures.insert(path, {});
                pictures << path;
            }
        };
        for (const level::Placement &p : placements) {
            addPicture(p.picturePath);
            if (hasSheet(p) && !m_objects.contains(p.objectFile)) {
                m_objects.insert(p.objectFile, {});
                objects << p.objectFile;
                addPicture(stripPathOf(p.objectFile));
            }
        }
        std::vector<Read<QImage>> readPictures(size_t(pictures.size()));
        std::vector<ObjectFiles> readObjects(size_t(objects.size()));
        forEachInParallel(pictures.size() + objects.size(), [&](qsizetype i) {
            if (i < pictures.size()) {
                readPictures[size_t(i)] = readOrKeepFailure<QImage>([&] { return readPicture(pictures[i]); });
            } else {
                readObjects[size_t(i - pictures.size())] = readObjectFiles(objects[i - pictures.size()]);
            }
        });
        for (qsizetype i = 0; i < pictures.size(); ++i)
            m_pictures[pictures[i]] = std::move(readPictures[size_t(i)]);
        for (qsizetype i = 0; i < objects.size(); ++i)
            m_objects[objects[i]] = std::move(readObjects[size_t(i)]);
    }

    const QImage &picture(const QString &path) const { return m_pictures.find(path)->get(); }

    std::shared_ptr<const Sheet> sheet(const QString &objectFile)
    {
        if (const auto found = m_sheets.constFind(objectFile); found != m_sheets.constEnd())
            return *found;
        const ObjectFiles &files = *m_objects.constFind(objectFile);
        const ActiveObjectFile &object = files.object.get();
        const QImage &strip = picture(stripPathOf(objectFile));
        const std::optional<mapfiles::Tileset> &tileset = files.tileset.get();
        auto made = std::make_shared<const Sheet>(makeSheet(object, strip, tileset ? &*tileset : nullptr));
        m_sheets.insert(objectFile, made);
        return made;
    }

private:
    QHash<QString, Read<QImage>> m_pictures;
    QHash<QString, ObjectFiles> m_objects;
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
    Files files(placements);
    QList<Actor> actors;
    actors.reserve(placements.size());
    for (const level::Placement &p : placements) {
        Actor actor;
        actor.picture = files.picture(p.picturePath);
        if (hasSheet(p))
            actor.sheet = files.sheet(p.objectFile);
        actor.steering = steeringOf(p.movement);
        actor.start = QPoint(p.x, p.y);
        actors << actor;
    }
    return World(std::move(actors));
}

} // namespace play
