#include "play/data/levelload.h"

#include "graphics/error.h"
#include "level/model/bmpblit.h"
#include "level/model/coveredspans.h"
#include "level/model/placement.h"
#include "mapfiles/mapreader.h"
#include "play/data/eventdata.h"
#include "play/data/images.h"
#include "play/data/parallel.h"
#include "play/data/sheetdata.h"
#include "workspace/activeobjectfile.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <exception>
#include <new>
#include <stdexcept>
#include <optional>
#include <utility>
#include <vector>

namespace play {

namespace {

[[noreturn]] void tooLarge(const QString &path, QSize size)
{
    gfx::refuseFile(path, QCoreApplication::translate("PlayWorld", "a picture of %1 x %2 pixels does not fit in memory")
                              .arg(size.width())
                              .arg(size.height()));
}

// The whole picture in the file at `path`, read as the level canvas reads it (plain BMP files
// straight into the pixels, anything else through the general reader) and drawn as the canvas
// draws it, opaque, straight into the core's picture.
runtime::Image readPicture(const QString &path)
{
    level::OpenedPicture opened(path);
    const QSize size = opened.size();
    runtime::Image picture;
    try {
        picture = runtime::Image(size.width(), size.height());
    } catch (const std::bad_alloc &) {
        tooLarge(path, size);
    } catch (const std::length_error &) {
        tooLarge(path, size);
    }
    if (picture.isEmpty())
        return picture;
    QImage surface(reinterpret_cast<uchar *>(picture.pixels.data()), picture.width, picture.height,
                   qsizetype(picture.width) * qsizetype(sizeof(runtime::Pixel)), QImage::Format_RGB32);
    level::CoveredSpans spans;
    spans.reset(surface.height());
    opened.drawUncovered(surface, QPoint(0, 0), spans);
    rgb32ToCore(picture);
    return picture;
}

std::optional<runtime::PathData> pathOf(const level::Movement &movement)
{
    if (movement.type != level::Movement::Type::Path)
        return std::nullopt;
    runtime::PathData path;
    path.speed = std::clamp(movement.speed, 0, runtime::PathData::maxSpeed);
    path.mode = movement.pathMode == level::Movement::PathMode::Loop ? runtime::PathData::Mode::Loop
                                                                     : runtime::PathData::Mode::BackAndForth;
    for (const QPoint &point : movement.path)
        path.points.push_back({point.x(), point.y()});
    return path;
}

std::optional<runtime::Pixel> pixelOf(std::optional<QRgb> colour)
{
    if (!colour)
        return std::nullopt;
    return runtime::rgba(quint8(qRed(*colour)), quint8(qGreen(*colour)), quint8(qBlue(*colour)));
}

std::optional<runtime::Steering> steeringOf(const level::Movement &movement)
{
    if (movement.type != level::Movement::Type::EightDirections)
        return std::nullopt;
    runtime::Steering steering;
    steering.speed = std::clamp(movement.speed, 0, runtime::Steering::maxSpeed);
    for (runtime::Direction d : runtime::directions)
        steering.keys[size_t(d)] = runtime::keyForCode(movement.key(d).toStdString());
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
    Read<ws::ActiveObjectFile> object;
    Read<std::optional<mapfiles::Tileset>> tileset;
};

ObjectFiles readObjectFiles(const QString &objectFile)
{
    ObjectFiles files;
    files.object = readOrKeepFailure<ws::ActiveObjectFile>([&] { return ws::readActiveObjectFile(objectFile); });
    files.tileset = readOrKeepFailure<std::optional<mapfiles::Tileset>>([&] {
        const QString path = ws::siblingPath(objectFile, ws::Sibling::Tileset);
        return QFileInfo::exists(path) ? std::optional(mapfiles::readTileset(path)) : std::nullopt;
    });
    return files;
}

bool hasSheet(const level::Placement &p)
{
    return p.kind == ws::kindActive && !p.objectFile.isEmpty();
}

// Every file play needs, each read once, side by side on the processor's cores. A file that
// cannot be read keeps its error until the level is put together, which meets the files in
// placement order, so the error that stops play is the first in that order whatever the order
// of reading.
class Files {
public:
    explicit Files(const QList<level::Placement> &placements)
    {
        // By the path as the level spells it: the level editor names an object's picture the
        // same way every time it places the object.
        const auto addPicture = [&](const QString &path) {
            if (!m_pictureIndex.contains(path)) {
                m_pictureIndex.insert(path, int(m_picturePaths.size()));
                m_picturePaths << path;
            }
        };
        for (const level::Placement &p : placements) {
            addPicture(p.picturePath);
            if (hasSheet(p) && !m_objectIndex.contains(p.objectFile)) {
                m_objectIndex.insert(p.objectFile, int(m_objectPaths.size()));
                m_objectPaths << p.objectFile;
                addPicture(ws::siblingPath(p.objectFile, ws::Sibling::StripCopy));
            }
        }
        readAll();
    }

    // The index of the picture at `path` among the level's pictures, once it was read.
    int picture(const QString &path) const
    {
        const int index = m_pictureIndex.value(path);
        m_pictures[size_t(index)].get();
        return index;
    }

    // The index of the object's sheet among the level's sheets, made on first use.
    int sheet(const QString &objectFile, runtime::LevelData &level)
    {
        if (const auto made = m_sheetIndex.constFind(objectFile); made != m_sheetIndex.constEnd())
            return *made;
        const ObjectFiles &files = m_objects[size_t(m_objectIndex.value(objectFile))];
        const ws::ActiveObjectFile &object = files.object.get();
        const int strip = picture(ws::siblingPath(objectFile, ws::Sibling::StripCopy));
        const std::optional<mapfiles::Tileset> &tileset = files.tileset.get();
        level.sheets.push_back(sheetData(object, strip, tileset ? &*tileset : nullptr));
        const int index = int(level.sheets.size()) - 1;
        m_sheetIndex.insert(objectFile, index);
        return index;
    }

    // Hands the pictures over, in the order of their indices; every one was read.
    std::vector<runtime::Image> takePictures()
    {
        std::vector<runtime::Image> pictures;
        pictures.reserve(m_pictures.size());
        for (Read<runtime::Image> &read : m_pictures)
            pictures.push_back(std::move(read.contents));
        return pictures;
    }

private:
    // Each worker writes only the slot of its own index; the paths are only read.
    void readAll()
    {
        m_pictures.resize(size_t(m_picturePaths.size()));
        m_objects.resize(size_t(m_objectPaths.size()));
        const QStringList &picturePaths = m_picturePaths;
        const QStringList &objectPaths = m_objectPaths;
        forEachInParallel(picturePaths.size() + objectPaths.size(), [&](qsizetype i) {
            if (i < picturePaths.size())
                m_pictures[size_t(i)] = readOrKeepFailure<runtime::Image>([&] { return readPicture(picturePaths[i]); });
            else
                m_objects[size_t(i - picturePaths.size())] = readObjectFiles(objectPaths[i - picturePaths.size()]);
        });
    }

    QStringList m_picturePaths;
    QHash<QString, int> m_pictureIndex;
    std::vector<Read<runtime::Image>> m_pictures;
    QStringList m_objectPaths;
    QHash<QString, int> m_objectIndex;
    std::vector<ObjectFiles> m_objects;
    QHash<QString, int> m_sheetIndex;
};

} // namespace

runtime::LevelData readLevelData(const QList<level::Placement> &placements, const level::Events &events)
{
    Files files(placements);
    const QStringList kinds = level::objectNames(placements);
    runtime::LevelData level;
    level.size = {level::canvasWidth, level::canvasHeight};
    level.objects.reserve(size_t(placements.size()));
    level.kinds.resize(size_t(kinds.size()));
    std::vector<bool> kindSeen(size_t(kinds.size()));
    for (const level::Placement &p : placements) {
        runtime::ObjectData object;
        object.picture = files.picture(p.picturePath);
        if (hasSheet(p))
            object.sheet = files.sheet(p.objectFile, level);
        object.steering = steeringOf(p.movement);
        object.path = pathOf(p.movement);
        object.transparent = pixelOf(p.transparent);
        object.start = {p.x, p.y};
        const QString name = level::objectName(p);
        object.kind = name.isEmpty() ? -1 : int(kinds.indexOf(name));
        if (object.kind >= 0 && !kindSeen[size_t(object.kind)]) {
            kindSeen[size_t(object.kind)] = true;
            runtime::ObjectData &kind = level.kinds[size_t(object.kind)];
            kind = object;
            kind.steering.reset();
        }
        level.objects.push_back(object);
    }
    level.pictures = files.takePictures();
    level.events = eventData(events, kinds);
    return level;
}

} // namespace play
