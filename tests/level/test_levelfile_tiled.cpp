// The level file judged by Tiled's own command-line tools: `tiled --export-map` must read every
// level we save and describe each object where the level editor placed it, with the right
// picture, kind and object file; `tmxrasterizer` must draw exactly what the level canvas shows;
// and a level moved about in Tiled and written back by it must open with the moved positions.
// The tools must print no warning on the way.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/bmpblit.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

namespace {

const QSize canvasSize(level::canvasWidth, level::canvasHeight);

// One placed object: its picture and object file are named inside the workspace's objects
// folder; the object file is left empty when the object has none.
struct Piece {
    QString picture;
    QSize size;
    QPoint at; // top-left on the canvas
    QString kind;
    QString objectFile;
};

// A picture whose every pixel differs from its neighbours, and from the same pixel of the
// pictures of other seeds, so that an object drawn in the wrong place or order shows.
QImage distinctPicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3 + seed * 40) & 0xff, (y * 5 + seed * 17) & 0xff,
                                        (x + y + seed * 71 + 1) & 0xff));
    return picture;
}

QString objectsPath(const testsupport::TempWorkspace &ws, const QString &name)
{
    return ws.objects() + QLatin1Char('/') + name;
}

// Writes each piece's picture once into the workspace's objects folder and returns the level's
// placements, in piece order.
QList<level::Placement> placePieces(const testsupport::TempWorkspace &ws, const QList<Piece> &pieces)
{
    QList<level::Placement> placements;
    QHash<QString, int> seedOf;
    for (const Piece &piece : pieces) {
        const QString path = objectsPath(ws, piece.picture);
        if (!seedOf.contains(piece.picture)) {
            seedOf.insert(piece.picture, int(seedOf.size()) + 1);
            gfx::saveBmp(distinctPicture(piece.size, seedOf.value(piece.picture)), path);
        }
        level::Placement p;
        p.picturePath = path;
        p.objectFile = piece.objectFile.isEmpty() ? QString() : objectsPath(ws, piece.objectFile);
        p.kind = piece.kind;
        p.x = piece.at.x();
        p.y = piece.at.y();
        placements.append(p);
    }
    return placements;
}

// Saves the pieces as <workspace>/levels/<name>.tmx and returns the file's path.
QString saveLevelOf(const testsupport::TempWorkspace &ws, const QString &name, const QList<level::Placement> &placements)
{
    const QString levels = ws.file(QStringLiteral("levels"));
    if (!QDir().mkpath(levels))
        qFatal("cannot make %s", qUtf8Printable(levels));
    const QString path = levels + QLatin1Char('/') + name + QStringLiteral(".tmx");
    level::saveLevel(path, placements);
    return path;
}

bool readJson(const QString &path, QJsonObject &root, QString &failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        failure = QStringLiteral("%1 is no JSON object: %2 at %3").arg(path, error.errorString()).arg(error.offset);
        return false;
    }
    root = doc.object();
    return true;
}

bool writeJson(const QString &path, const QJsonObject &root)
{
    return testsupport::writeFile(path, QJsonDocument(root).toJson());
}

// A path written in a file in `folder`, made absolute and clean.
QString resolved(const QString &folder, const QString &written)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(written));
}

// One line per object as the level sees it, for comparing whole levels at once.
QString describe(double x, double top, double width, double height, const QString &picture, const QString &kind,
                 const QString &objectFile)
{
    return QStringLiteral("%1 x %2 at %3, %4: %5, %6, object file %7")
        .arg(width)
        .arg(height)
        .arg(x)
        .arg(top)
        .arg(QDir::cleanPath(picture), kind, objectFile.isEmpty() ? QStringLiteral("none") : QDir::cleanPath(objectFile));
}

QStringList describe(const QList<level::Placement> &placements, const QList<QSize> &sizes)
{
    QStringList lines;
    for (int i = 0; i < placements.size(); ++i) {
        const level::Placement &p = placements[i];
        lines << describe(p.x, p.y, sizes[i].width(), sizes[i].height(), p.picturePath, p.kind, p.objectFile);
    }
    return lines;
}

QList<QSize> sizesOf(const QList<Piece> &pieces)
{
    QList<QSize> sizes;
    for (const Piece &piece : pieces)
        sizes << piece.size;
    return sizes;
}

// The tiles of the map's embedded tilesets by gid, each with the folder its paths are relative
// to. Fails for a tileset in a file of its own: the level keeps its tileset in the map.
bool tilesByGid(const QJsonObject &map, QHash<qint64, QJsonObject> &tiles, QString &failure)
{
    for (const QJsonValue &value : map.value(QStringLiteral("tilesets")).toArray()) {
        const QJsonObject tileset = value.toObject();
        if (tileset.contains(QStringLiteral("source"))) {
            failure = QStringLiteral("the tileset is a file of its own: %1").arg(tileset.value(QStringLiteral("source")).toString());
            return false;
        }
        const qint64 firstGid = tileset.value(QStringLiteral("firstgid")).toInteger();
        for (const QJsonValue &tile : tileset.value(QStringLiteral("tiles")).toArray())
            tiles.insert(firstGid + tile.toObject().value(QStringLiteral("id")).toInteger(), tile.toObject());
    }
    return true;
}

// The value of the tile's property `name`, with its type; null when there is none.
QJsonObject tileProperty(const QJsonObject &tile, const QString &name)
{
    for (const QJsonValue &value : tile.value(QStringLiteral("properties")).toArray())
        if (value.toObject().value(QStringLiteral("name")).toString() == name)
            return value.toObject();
    return QJsonObject();
}

// The objects of the map's one object layer; fails for any other layer or more of them.
bool objectLayer(const QJsonObject &map, QJsonArray &objects, QString &failure)
{
    const QJsonArray layers = map.value(QStringLiteral("layers")).toArray();
    if (layers.size() != 1) {
        failure = QStringLiteral("the map has %1 layers, not one").arg(layers.size());
        return false;
    }
    const QJsonObject layer = layers.first().toObject();
    const QString type = layer.value(QStringLiteral("type")).toString();
    const QString name = layer.value(QStringLiteral("name")).toString();
    const QString order = layer.value(QStringLiteral("draworder")).toString();
    if (type != QStringLiteral("objectgroup") || name != QStringLiteral("objects") || order != QStringLiteral("index")) {
        failure = QStringLiteral("the layer is a %1 \"%2\" drawn in %3 order, not the object group \"objects\" "
                                 "drawn in index order")
                      .arg(type, name, order);
        return false;
    }
    objects = layer.value(QStringLiteral("objects")).toArray();
    return true;
}

// The objects of an exported map as the level would see them, one line each (see describe),
// from the JSON file at `jsonPath`. Also fails for a tile listed twice or shown by no object:
// the level has one tile for every distinct picture, kind and object file, and no other.
bool exportedObjects(const QString &jsonPath, QStringList &lines, QString &failure)
{
    QJsonObject map;
    if (!readJson(jsonPath, map, failure))
        return false;
    const QString folder = QFileInfo(jsonPath).absolutePath();
    QHash<qint64, QJsonObject> tiles;
    QJsonArray objects;
    if (!tilesByGid(map, tiles, failure) || !objectLayer(map, objects, failure))
        return false;

    QHash<qint64, int> uses;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        const qint64 gid = object.value(QStringLiteral("gid")).toInteger();
        if (!tiles.contains(gid)) {
            failure = QStringLiteral("object %1 shows gid %2, which no tile has")
                          .arg(object.value(QStringLiteral("id")).toInteger())
                          .arg(gid);
            return false;
        }
        ++uses[gid];
        const QJsonObject tile = tiles.value(gid);
        const QJsonObject property = tileProperty(tile, QStringLiteral("object"));
        if (!property.isEmpty() && property.value(QStringLiteral("type")).toString() != QStringLiteral("file")) {
            failure = QStringLiteral("the object property of tile %1 is of type \"%2\", not a file")
                          .arg(gid)
                          .arg(property.value(QStringLiteral("type")).toString());
            return false;
        }
        const QString ownType = object.value(QStringLiteral("type")).toString();
        const double height = object.value(QStringLiteral("height")).toDouble();
        const double y = object.value(QStringLiteral("y")).toDouble();
        lines << describe(object.value(QStringLiteral("x")).toDouble(), y - height,
                          object.value(QStringLiteral("width")).toDouble(), height,
                          resolved(folder, tile.value(QStringLiteral("image")).toString()),
                          ownType.isEmpty() ? tile.value(QStringLiteral("type")).toString() : ownType,
                          property.isEmpty() ? QString() : resolved(folder, property.value(QStringLiteral("value")).toString()));
    }

    QHash<QString, qint64> tileOfContent;
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
        if (!uses.contains(it.key())) {
            failure = QStringLiteral("tile %1 is shown by no object").arg(it.key());
            return false;
        }
        const QString content = it.value().value(QStringLiteral("image")).toString() + QLatin1Char('\n')
            + it.value().value(QStringLiteral("type")).toString() + QLatin1Char('\n')
            + tileProperty(it.value(), QStringLiteral("object")).value(QStringLiteral("value")).toString();
        if (tileOfContent.contains(content)) {
            failure = QStringLiteral("tiles %1 and %2 show the same").arg(tileOfContent.value(content)).arg(it.key());
            return false;
        }
        tileOfContent.insert(content, it.key());
    }
    return true;
}

// Where two canvases differ, for a failure message: how many pixels, their bounds, and the first
// few with both colours and the object on top there (or the ground).
QString pixelDifferences(const QImage &expected, const QImage &actual, const QList<level::Placement> &placements)
{
    if (expected.size() != actual.size())
        return QStringLiteral("sizes differ: expected %1 x %2, drawn %3 x %4")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height());
    qint64 count = 0;
    QRect bounds;
    QStringList samples;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = actual.pixel(x, y);
            if (qRed(want) == qRed(got) && qGreen(want) == qGreen(got) && qBlue(want) == qBlue(got))
                continue;
            ++count;
            bounds |= QRect(x, y, 1, 1);
            if (samples.size() < 8) {
                QString top = QStringLiteral("the ground");
                for (qsizetype j = placements.size() - 1; j >= 0; --j) {
                    const level::Placement &p = placements[j];
                    if (QRect(p.x, p.y, p.width, p.height).contains(x, y)) {
                        top = QStringLiteral("object %1 (%2)").arg(j).arg(QFileInfo(p.picturePath).fileName());
                        break;
                    }
                }
                samples << QStringLiteral("(%1, %2) on %3: canvas #%4, drawn #%5")
                               .arg(x)
                               .arg(y)
                               .arg(top)
                               .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))
                               .arg(got & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5; %6")
        .arg(count)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(samples.join(QStringLiteral("; ")));
}

QList<Piece> hundredPieces()
{
    QList<Piece> pieces;
    for (int i = 0; i < 100; ++i) {
        const int k = i % 7;
        pieces << Piece{QStringLiteral("thing %1.bmp").arg(k), QSize(18 + 11 * k, 12 + 7 * k),
                        QPoint((i * 89) % 960 - 30, (i * 61) % 690 - 25), i % 3 == 0 ? ws::kindActive : ws::kindFon,
                        i % 4 == 1 ? QStringLiteral("thing %1.bvt").arg(k) : QString()};
    }
    return pieces;
}

} // namespace

Q_DECLARE_METATYPE(QList<Piece>)

class TestLevelFileTiled : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ToolEnvironment> m_tools;
    QString m_tiled;
    QString m_rasterizer;

    // The levels both tools are given, each saved as <workspace>/levels/<name>.tmx.
    static void addLevelRows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Piece>>("pieces");
        const QString fon = ws::kindFon;
        const QString active = ws::kindActive;

        QTest::newRow("empty level") << QStringLiteral("empty") << QList<Piece>{};
        QTest::newRow("one object") << QStringLiteral("one")
                                    << QList<Piece>{{QStringLiteral("rock.bmp"), QSize(40, 30), QPoint(100, 200), fon,
                                                     QStringLiteral("rock.bvt")}};
        QTest::newRow("100 objects") << QStringLiteral("hundred") << hundredPieces();
        QTest::newRow("both kinds, one picture in both")
            << QStringLiteral("kinds")
            << QList<Piece>{{QStringLiteral("bush.bmp"), QSize(30, 20), QPoint(10, 10), fon, QString()},
                            {QStringLiteral("bird.bmp"), QSize(16, 16), QPoint(60, 10), active, QStringLiteral("bird.bvt")},
                            {QStringLiteral("bush.bmp"), QSize(30, 20), QPoint(100, 10), active, QString()},
                            {QStringLiteral("bird.bmp"), QSize(16, 16), QPoint(150, 10), fon, QStringLiteral("bird.bvt")},
                            {QStringLiteral("bird.bmp"), QSize(16, 16), QPoint(200, 10), active, QString()}};
        QTest::newRow("overlapping objects")
            << QStringLiteral("overlap")
            << QList<Piece>{{QStringLiteral("big.bmp"), QSize(200, 150), QPoint(100, 100), fon, QString()},
                            {QStringLiteral("mid.bmp"), QSize(80, 80), QPoint(150, 150), active, QStringLiteral("mid.bvt")},
                            {QStringLiteral("small.bmp"), QSize(30, 30), QPoint(170, 170), fon, QString()},
                            {QStringLiteral("big.bmp"), QSize(200, 150), QPoint(250, 180), fon, QString()},
                            {QStringLiteral("mid.bmp"), QSize(80, 80), QPoint(120, 90), active, QStringLiteral("mid.bvt")}};
        QTest::newRow("objects partly and wholly outside the canvas")
            << QStringLiteral("outside")
            << QList<Piece>{{QStringLiteral("tl.bmp"), QSize(40, 30), QPoint(-15, -10), fon, QString()},
                            {QStringLiteral("br.bmp"), QSize(50, 40), QPoint(900, 630), active, QStringLiteral("br.bvt")},
                            {QStringLiteral("bl.bmp"), QSize(60, 80), QPoint(-30, 600), fon, QString()},
                            {QStringLiteral("tr.bmp"), QSize(70, 50), QPoint(880, -20), fon, QStringLiteral("tr.bvt")},
                            {QStringLiteral("wide.bmp"), QSize(1000, 100), QPoint(-50, 200), fon, QString()},
                            {QStringLiteral("right.bmp"), QSize(20, 20), QPoint(950, 100), active, QString()},
                            {QStringLiteral("above.bmp"), QSize(30, 30), QPoint(100, -60), fon, QString()}};
        QTest::newRow("spaces and Cyrillic in file names")
            << QStringLiteral("уровень с пробелами ё")
            << QList<Piece>{{QStringLiteral("старый дом.bmp"), QSize(64, 48), QPoint(30, 40), fon,
                             QStringLiteral("старый дом.bvt")},
                            {QStringLiteral("ёлка.bmp"), QSize(24, 60), QPoint(120, 30), active,
                             QStringLiteral("ёлка в лесу.bvt")},
                            {QStringLiteral("tree with spaces.bmp"), QSize(33, 21), QPoint(200, 200), fon, QString()},
                            {QStringLiteral("старый дом.bmp"), QSize(64, 48), QPoint(60, 60), active, QString()}};
    }

private slots:
    void initTestCase()
    {
        m_tools = std::make_unique<testsupport::ToolEnvironment>();
        QVERIFY2(m_tools->problem().isEmpty(), qPrintable(m_tools->problem()));
        m_tiled = m_tools->tiled();
        m_rasterizer = m_tools->rasterizer();
    }

    // Tiled reads the saved level and describes every object at the level's position and size,
    // showing a tile whose image is the object's picture, whose type is its kind and whose
    // "object" file property names its object file when it has one.
    void tiledExportDescribesEveryObject_data() { addLevelRows(); }
    void tiledExportDescribesEveryObject()
    {
        QFETCH(QString, name);
        QFETCH(QList<Piece>, pieces);
        testsupport::TempWorkspace ws;
        const QList<level::Placement> placements = placePieces(ws, pieces);
        const QString levelPath = saveLevelOf(ws, name, placements);
        // Exported two folders down from the workspace, so the paths Tiled writes differ from
        // the level's and show that it resolved them.
        const QString json = ws.file(QStringLiteral("export/json/") + name + QStringLiteral(".json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));

        const QString failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("json"), levelPath, json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QJsonObject map;
        QString readFailure;
        QVERIFY2(readJson(json, map, readFailure), qPrintable(readFailure));
        QCOMPARE(map.value(QStringLiteral("orientation")).toString(), QStringLiteral("orthogonal"));
        QCOMPARE(map.value(QStringLiteral("width")).toInteger(), qint64(level::canvasWidth));
        QCOMPARE(map.value(QStringLiteral("height")).toInteger(), qint64(level::canvasHeight));
        QCOMPARE(map.value(QStringLiteral("tilewidth")).toInteger(), qint64(1));
        QCOMPARE(map.value(QStringLiteral("tileheight")).toInteger(), qint64(1));
        QCOMPARE(map.value(QStringLiteral("infinite")).toBool(), false);
        QCOMPARE(map.value(QStringLiteral("backgroundcolor")).toString(), QStringLiteral("#000000"));

        QStringList exported;
        QVERIFY2(exportedObjects(json, exported, readFailure), qPrintable(readFailure));
        QCOMPARE(exported, describe(placements, sizesOf(pieces)));
    }

    // tmxrasterizer draws the saved level, flattened onto black, exactly as the canvas's redraw
    // shows it: same size, same pixels, later objects over earlier ones, clipped at the edges.
    void rasterizerDrawsWhatTheCanvasShows_data() { addLevelRows(); }
    void rasterizerDrawsWhatTheCanvasShows()
    {
        QFETCH(QString, name);
        QFETCH(QList<Piece>, pieces);
        testsupport::TempWorkspace ws;
        QList<level::Placement> placements = placePieces(ws, pieces);
        const QString levelPath = saveLevelOf(ws, name, placements);
        const QString png = ws.file(QStringLiteral("drawn.png"));

        const QString failure = m_tools->run(m_rasterizer, {levelPath, png});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QImage drawn;
        QVERIFY2(drawn.load(png, "PNG"), "tmxrasterizer's picture cannot be read");
        QCOMPARE(drawn.size(), canvasSize);

        QImage flattened(canvasSize, QImage::Format_RGB32);
        flattened.fill(Qt::black);
        {
            QPainter painter(&flattened);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(0, 0, drawn);
        }

        QImage canvas(canvasSize, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        level::redrawLevel(canvas, placements);
        const QString differences = pixelDifferences(canvas, flattened, placements);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // A level taken to Tiled's JSON, edited there (objects moved to half and quarter pixels, one
    // removed, one duplicated on top) and written back as TMX by Tiled in another folder opens
    // with the moved positions rounded to the nearest pixel, ties to even, its pictures, kinds
    // and object files, and nothing left out.
    void levelEditedInTiledOpensAsMoved()
    {
        testsupport::TempWorkspace ws;
        const QString fon = ws::kindFon;
        const QString active = ws::kindActive;
        const QList<Piece> pieces{
            {QStringLiteral("дом.bmp"), QSize(40, 30), QPoint(100, 100), fon, QStringLiteral("дом.bvt")},
            {QStringLiteral("tree one.bmp"), QSize(20, 50), QPoint(200, 150), active, QString()},
            // Removed in Tiled; its tile stays in use by the first object.
            {QStringLiteral("дом.bmp"), QSize(40, 30), QPoint(300, 120), fon, QStringLiteral("дом.bvt")},
            {QStringLiteral("rock.bmp"), QSize(25, 25), QPoint(50, 400), fon, QString()},
            {QStringLiteral("tree one.bmp"), QSize(20, 50), QPoint(600, 300), active, QString()},
        };
        const QList<level::Placement> placements = placePieces(ws, pieces);
        const QString levelPath = saveLevelOf(ws, QStringLiteral("round trip"), placements);
        const QString json = ws.file(QStringLiteral("export/round trip.json"));
        QVERIFY(QDir().mkpath(QFileInfo(json).absolutePath()));
        QString failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("json"), levelPath, json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QJsonObject map;
        QVERIFY2(readJson(json, map, failure), qPrintable(failure));
        QJsonArray layers = map.value(QStringLiteral("layers")).toArray();
        QCOMPARE(layers.size(), 1);
        QJsonObject layer = layers.first().toObject();
        QJsonArray objects = layer.value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects.size(), pieces.size());

        // Moves object i to the top-left `left`, `top` as Tiled stores it: y is the bottom.
        const auto moved = [&objects](int i, double left, double top) {
            QJsonObject object = objects[i].toObject();
            object.insert(QStringLiteral("x"), left);
            object.insert(QStringLiteral("y"), top + object.value(QStringLiteral("height")).toDouble());
            return object;
        };
        QJsonObject copy = moved(3, 880.5, 640.5);
        const qint64 nextId = map.value(QStringLiteral("nextobjectid")).toInteger();
        copy.insert(QStringLiteral("id"), nextId);
        map.insert(QStringLiteral("nextobjectid"), nextId + 1);
        const QJsonArray edited{moved(0, 10.5, 11.5), moved(1, -3.5, -2.5), moved(3, 700.25, 500.75),
                                moved(4, 12.5, 13.5), copy};
        layer.insert(QStringLiteral("objects"), edited);
        layers[0] = layer;
        map.insert(QStringLiteral("layers"), layers);
        const QString editedJson = ws.file(QStringLiteral("export/edited.json"));
        QVERIFY(writeJson(editedJson, map));

        const QString backPath = ws.file(QStringLiteral("back/again/edited in Tiled.tmx"));
        QVERIFY(QDir().mkpath(QFileInfo(backPath).absolutePath()));
        failure = m_tools->run(m_tiled, {QStringLiteral("--export-map"), QStringLiteral("tmx"), editedJson, backPath});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        level::OpenedLevel opened;
        try {
            opened = level::openLevel(backPath);
        } catch (const gfx::Error &error) {
            QFAIL(qPrintable(QStringLiteral("the level Tiled wrote cannot be opened: %1\n%2")
                                 .arg(error.message(), QString::fromUtf8(testsupport::readFile(backPath)))));
        }

        // Half pixels go to the even neighbour: 10.5 -> 10, 11.5 -> 12, -3.5 -> -4, -2.5 -> -2.
        const auto expected = [&placements](int i, int x, int y) {
            level::Placement p = placements[i];
            p.x = x;
            p.y = y;
            return p;
        };
        const QList<level::Placement> wanted{expected(0, 10, 12), expected(1, -4, -2), expected(3, 700, 501),
                                             expected(4, 12, 14), expected(3, 880, 640)};
        const QList<QSize> wantedSizes{pieces[0].size, pieces[1].size, pieces[3].size, pieces[4].size, pieces[3].size};
        QList<QSize> openedSizes;
        for (const level::Placement &p : opened.placements)
            openedSizes << QSize(p.width, p.height);
        QCOMPARE(describe(opened.placements, openedSizes), describe(wanted, wantedSizes));
        QCOMPARE(opened.leftOut, QStringList());

        // Every object's picture comes open and sized for the first redraw, which shows the
        // moved level.
        QCOMPARE(qsizetype(opened.pictures.size()), opened.placements.size());
        for (size_t i = 0; i < opened.pictures.size(); ++i) {
            QVERIFY(opened.pictures[i]);
            QCOMPARE(opened.pictures[i]->size(), wantedSizes[qsizetype(i)]);
        }
        QImage fromFile(canvasSize, QImage::Format_RGB32);
        level::redrawLevel(fromFile, opened.placements, opened.pictures);
        QList<level::Placement> fresh = wanted;
        QImage fromPlacements(canvasSize, QImage::Format_RGB32);
        level::redrawLevel(fromPlacements, fresh);
        const QString differences = pixelDifferences(fromPlacements, fromFile, fresh);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }
};

QTEST_MAIN(TestLevelFileTiled)

#include "test_levelfile_tiled.moc"
