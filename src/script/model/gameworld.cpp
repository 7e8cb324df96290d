/*
 * Reads and writes the Tiled world file that holds the game's stage order. stageLevelPaths reads
 * the file under a size limit and parses it as JSON. It checks that the file is a world with a
 * list of maps, validates each map through MapReader and sorts the maps by x to get the play
 * order. worldBytes goes the other way: it lays the levels left to right, one canvas width plus
 * stageGap apart, so reading them back by x gives the same order. Each refusal goes through the
 * gfx helpers, which name the file and the reason.
 */
#include "script/model/gameworld.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "graphics/wholefile.h"
#include "level/model/levelstate.h"
#include "mapfiles/mappaths.h"
#include "workspace/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace script {

namespace {

// A world holds one short entry per stage; anything far larger is no world of ours.
constexpr qint64 maxWorldBytes = 1024 * 1024;


QByteArray readWorldFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        gfx::throwFileError(gfx::FileAction::Open, path, file.errorString());
    // The size is checked twice: file.size() first, then the read asks for one byte over the
    // limit, so a file that grew after the first check is still caught by bytes.size().
    if (file.size() > maxWorldBytes)
        gfx::refuseFile(path, QCoreApplication::translate("GameWorld", "a world file is at most %1 bytes").arg(maxWorldBytes));
    const QByteArray bytes = file.read(maxWorldBytes + 1);
    // A failed read is thrown as a read error instead of being passed on as a short file.
    if (file.error() != QFileDevice::NoError)
        gfx::throwFileError(gfx::FileAction::Read, path, file.errorString());
    if (bytes.size() > maxWorldBytes)
        gfx::refuseFile(path, QCoreApplication::translate("GameWorld", "a world file is at most %1 bytes").arg(maxWorldBytes));
    return bytes;
}

// The line and column (both from 1, columns in UTF-16 code units) of byte `offset` of `bytes`.
gfx::FilePosition positionOf(const QByteArray &bytes, qsizetype offset)
{
    // Clamped so an offset of -1 or one past the end still yields a position.
    const QByteArray before = bytes.left(std::clamp<qsizetype>(offset, 0, bytes.size()));
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return {before.count('\n') + 1, QString::fromUtf8(before.mid(lineStart)).size() + 1};
}

QJsonObject worldObject(const QByteArray &bytes, const QString &path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Qt's offset mostly lies just past the character the parser stopped at; the message points
    // at that character.
    if (error.error != QJsonParseError::NoError)
        gfx::throwFileErrorAt(path, positionOf(bytes, error.offset - 1),
                              QCoreApplication::translate("GameWorld", "the world is no JSON: %1").arg(error.errorString()));
    const QJsonObject world = document.object();
    // document.object() is empty for an array document, so together these refuse anything but an
    // object whose "type" is exactly the string "world".
    if (!document.isObject() || world.value(QStringLiteral("type")) != QJsonValue(QStringLiteral("world")))
        gfx::refuseFile(path, QCoreApplication::translate("GameWorld", "the file is no world: its JSON object has no \"type\": \"world\""));
    // An empty array passes and reads as a game with no stages.
    if (!world.value(QStringLiteral("maps")).isArray())
        gfx::refuseFile(path, QCoreApplication::translate("GameWorld", "the world has no list of maps"));
    return world;
}

// One map of the world: where it lies and which level it shows.
struct WorldMap {
    QString levelPath;
    // x is the only position used after reading, as the sort key; y is validated but not kept for
    // any other use.
    qint64 x = 0;
    qint64 y = 0;
};

// Validates one map entry at a time; m_number is mutable so the const read can record which map,
// counted from 1, a refusal names.
class MapReader {
public:
    explicit MapReader(const QString &path) : m_path(path), m_folder(mapfiles::folderOf(path)) {}

    WorldMap read(const QJsonValue &value, int number) const
    {
        m_number = number;
        if (!value.isObject())
            refuse(QCoreApplication::translate("GameWorld", "it is no JSON object"));
        const QJsonObject map = value.toObject();
        const QJsonValue fileName = map.value(QStringLiteral("fileName"));
        // A fileName that is missing, not a string or empty is refused the same way.
        if (!fileName.isString() || fileName.toString().isEmpty())
            refuse(QCoreApplication::translate("GameWorld", "it names no file"));
        const QString written = fileName.toString();
        // Case-insensitive, so "Stage1.TMX" passes as well.
        if (!written.endsWith(QStringLiteral(".tmx"), Qt::CaseInsensitive))
            refuse(QCoreApplication::translate("GameWorld", "\"%1\" is no level: a stage is a .tmx file").arg(written));
        // Relative names resolve against the world's folder, so moving the whole folder keeps the
        // world readable.
        const QString levelPath = mapfiles::resolvedPath(m_folder, written);
        if (!QFileInfo(levelPath).isFile())
            refuse(QCoreApplication::translate("GameWorld", "the level \"%1\" does not exist").arg(written));
        // Braced initialisers run left to right, so a bad x or y is reported before a bad width or
        // height.
        WorldMap result{levelPath, wholeNumber(map, "x"), wholeNumber(map, "y")};
        // Width and height only have to be positive whole numbers; their values are not kept.
        if (wholeNumber(map, "width") <= 0 || wholeNumber(map, "height") <= 0)
            refuse(QCoreApplication::translate("GameWorld", "its width and height are not above 0"));
        return result;
    }

private:
    [[noreturn]] void refuse(const QString &reason) const
    {
        gfx::refuseFile(m_path, QCoreApplication::translate("GameWorld", "map %1: %2").arg(m_number).arg(reason));
    }

    qint64 wholeNumber(const QJsonObject &map, const char *key) const
    {
        const QString name = QString::fromLatin1(key);
        const QJsonValue value = map.value(name);
        // A missing key gives 0 here, but isDouble then fails, so missing keys are refused too.
        const double number = value.toDouble();
        // Tiled writes whole pixels; the limit keeps every sum of them exact.
        constexpr double limit = 1e15;
        // Example: 12.5 fails the trunc test, 2e15 exceeds the limit, NaN fails isfinite, and 640
        // passes.
        if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number || std::abs(number) > limit)
            refuse(QCoreApplication::translate("GameWorld", "\"%1\" is not a whole number").arg(name));
        return qint64(number);
    }

    QString m_path;
    QString m_folder;
    mutable int m_number = 0;
};

} // namespace

QString gameWorldPath()
{
    return gfx::joinPath(gfx::trimmed(ws::workingDirectory()), QStringLiteral("\\game.world"));
}

QStringList stageLevelPaths(const QString &worldPath)
{
    const QByteArray bytes = readWorldFile(worldPath);
    const QJsonArray maps = worldObject(bytes, worldPath).value(QStringLiteral("maps")).toArray();
    // Counted before any map is read, so an oversized world is refused without opening its levels.
    if (maps.size() > maxStages)
        gfx::refuseFile(worldPath, QCoreApplication::translate("GameWorld", "the world holds %1 maps; a game has at most %2 stages").arg(maps.size()).arg(maxStages));
    const MapReader reader(worldPath);
    QList<WorldMap> stages;
    for (qsizetype i = 0; i < maps.size(); ++i)
        stages.append(reader.read(maps.at(i), int(i) + 1));
    // stable_sort keeps file order among equal x: two maps both at x 0 stay in the order they were
    // written.
    std::stable_sort(stages.begin(), stages.end(), [](const WorldMap &a, const WorldMap &b) { return a.x < b.x; });
    QStringList paths;
    for (const WorldMap &stage : stages)
        paths.append(stage.levelPath);
    return paths;
}

QByteArray worldBytes(const QStringList &levelPaths, const QString &worldPath)
{
    const QString folder = mapfiles::folderOf(worldPath);
    QJsonArray maps;
    for (qsizetype i = 0; i < levelPaths.size(); ++i) {
        QJsonObject map;
        map.insert(QStringLiteral("fileName"), mapfiles::relativePath(folder, levelPaths.at(i)));
        // Example: the stage at index 2 lies at x = 2 * (canvasWidth + 64).
        map.insert(QStringLiteral("x"), int(i) * (level::canvasWidth + stageGap));
        map.insert(QStringLiteral("y"), 0);
        map.insert(QStringLiteral("width"), level::canvasWidth);
        map.insert(QStringLiteral("height"), level::canvasHeight);
        maps.append(map);
    }
    QJsonObject world;
    world.insert(QStringLiteral("maps"), maps);
    world.insert(QStringLiteral("onlyShowAdjacentMaps"), false);
    world.insert(QStringLiteral("type"), QStringLiteral("world"));
    // The same bytes writeWorld writes, which lets GameDocument record them without reading the
    // file back.
    return QJsonDocument(world).toJson(QJsonDocument::Indented);
}

void writeWorld(const QStringList &levelPaths, const QString &worldPath)
{
    gfx::writeWholeFile(worldPath, worldBytes(levelPaths, worldPath));
}

} // namespace script
