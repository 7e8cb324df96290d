// The map-file library on its own: what the writer writes reads back the same, with paths made
// relative in the file and absolute again when read; what the reader refuses, with the line and
// column of the fault; what it leaves out; and the shapes of files Tiled writes (types written as
// "class", layer groups, offsets, top-down layers, external tilesets).
#include "graphics/error.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/mapreader.h"
#include "mapfiles/mapwriter.h"
#include "support/testsupport.h"

#include <QDir>
#include <QTest>

using testsupport::writeFile;

namespace {

// A map of the level's shape around `body` (tilesets and layers).
QByteArray mapAround(const QByteArray &body, const QByteArray &mapAttributes = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"921\" height=\"649\" "
           "tilewidth=\"1\" tileheight=\"1\" infinite=\"0\" "
           + mapAttributes + ">\n" + body + "</map>\n";
}

const QByteArray collection = "<tileset firstgid=\"1\" name=\"objects\" tilewidth=\"20\" tileheight=\"20\" "
                              "tilecount=\"2\" columns=\"0\">\n"
                              " <tile id=\"0\" type=\"active\"><image width=\"20\" height=\"20\" source=\"a.bmp\"/></tile>\n"
                              " <tile id=\"1\"><image source=\"b.bmp\"/></tile>\n"
                              "</tileset>\n";

QByteArray oneObject(const QByteArray &objectAttributes)
{
    return mapAround(collection + "<objectgroup id=\"1\" name=\"objects\" draworder=\"index\">\n<object id=\"1\" "
                     + objectAttributes + "/>\n</objectgroup>\n");
}

} // namespace

class MapFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!writeFile(file, bytes))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    // The message readMap fails with, or an empty text when it reads the file.
    static QString refusalOf(const QString &file)
    {
        try {
            mapfiles::readMap(file);
        } catch (const gfx::Error &error) {
            return error.message();
        }
        return QString();
    }

private slots:
    void writtenMapReadsBackWithRelativePaths()
    {
        mapfiles::Map map;
        map.width = 921;
        map.height = 649;
        map.backgroundColor = QStringLiteral("#000000");
        mapfiles::Tileset ts;
        ts.name = QStringLiteral("objects");
        ts.tileWidth = 64;
        ts.tileHeight = 48;
        ts.tileCount = 2;
        mapfiles::Tile hero;
        hero.id = 0;
        hero.type = QStringLiteral("active");
        hero.image = {path(QStringLiteral("objects/герой 1.bmp")), 64, 48, QString()};
        hero.properties = {{QStringLiteral("object"), mapfiles::fileType, path(QStringLiteral("objects/герой 1.bvt"))},
                           {QStringLiteral("note"), QString(), QStringLiteral("a < b & \"c\"")}};
        mapfiles::Tile sky;
        sky.id = 1;
        sky.type = QStringLiteral("fon");
        sky.image = {path(QStringLiteral("sky.bmp")), 32, 16, QString()};
        ts.tiles = {hero, sky};
        map.tilesets = {ts};
        mapfiles::ObjectGroup group;
        group.id = 1;
        group.name = QStringLiteral("objects");
        // The second object carries properties, a whole number among them.
        const mapfiles::Properties speed{{QStringLiteral("movement"), QString(), QStringLiteral("eight-directions")},
                                         {QStringLiteral("speed"), mapfiles::intType, QStringLiteral("40")}};
        group.objects = {{1, 1, QString(), -5, 43, 64, 48, {}}, {2, 2, QStringLiteral("fon"), 2147483000, 10, 32, 16, speed}};
        map.objectGroups = {group};

        const QString file = path(QStringLiteral("levels/one.tmx"));
        QDir().mkpath(path(QStringLiteral("levels")));
        mapfiles::writeMap(map, file);
        const QByteArray text = testsupport::readFile(file);
        QVERIFY2(text.contains("source=\"../objects/герой 1.bmp\""), text.constData());
        QVERIFY2(text.contains("value=\"../objects/герой 1.bvt\""), text.constData());
        QVERIFY2(text.contains("source=\"../sky.bmp\""), text.constData());
        QVERIFY2(text.contains("version=\"1.8\""), text.constData());
        QVERIFY2(text.contains("draworder=\"index\""), text.constData());
        QVERIFY2(text.contains("x=\"2147483000\""), text.constData());

        const mapfiles::Map back = mapfiles::readMap(file);
        QVERIFY(back.leftOut.isEmpty());
        QCOMPARE(back.width, 921);
        QCOMPARE(back.backgroundColor, QStringLiteral("#000000"));
        QCOMPARE(back.tilesets.size(), 1);
        const mapfiles::Tileset &t = back.tilesets[0];
        QCOMPARE(t.tiles.size(), 2);
        QCOMPARE(t.tiles[0].image.source, hero.image.source);
        QCOMPARE(t.tiles[0].image.width, 64);
        QCOMPARE(t.tiles[0].type, QStringLiteral("active"));
        QCOMPARE(mapfiles::propertyValue(t.tiles[0].properties, QStringLiteral("object")), hero.properties[0].value);
        QCOMPARE(mapfiles::propertyValue(t.tiles[0].properties, QStringLiteral("note")), hero.properties[1].value);
        QCOMPARE(t.tiles[1].image.source, sky.image.source);
        QCOMPARE(back.objectGroups.size(), 1);
        const QList<mapfiles::MapObject> &objects = back.objectGroups[0].objects;
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0].x, -5.0);
        QCOMPARE(objects[0].y, 43.0);
        QCOMPARE(objects[1].x, 2147483000.0);
        QCOMPARE(objects[1].type, QStringLiteral("fon"));
        QVERIFY(objects[0].properties.isEmpty());
        QCOMPARE(objects[1].properties.size(), 2);
        QCOMPARE(objects[1].properties[1].name, QStringLiteral("speed"));
        QCOMPARE(objects[1].properties[1].type, mapfiles::intType);
        QCOMPARE(objects[1].properties[1].value, QStringLiteral("40"));
        // Each property, and each object, knows where it stands in the file.
        const QList<QByteArray> lines = text.split('\n');
        QVERIFY(lines.value(objects[1].properties[1].at.line - 1).contains("name=\"speed\""));
        QVERIFY(lines.value(objects[1].at.line - 1).contains("<object id=\"2\""));
        QCOMPARE(back.tileFor(objects[1].gid).tile->image.source, sky.image.source);

        // The same model written again gives the same bytes.
        QCOMPARE(mapfiles::mapBytes(back, file), text);
    }

    void writtenTilesetReadsBack()
    {
        mapfiles::Tileset ts;
        ts.name = QStringLiteral("walker");
        ts.tileWidth = 16;
        ts.tileHeight = 24;
        ts.tileCount = 20;
        ts.columns = 20;
        ts.image = {path(QStringLiteral("walker-frames.png")), 320, 24, QString()};
        ts.properties = {{QStringLiteral("frames"), QStringLiteral("int"), QStringLiteral("4")}};
        mapfiles::Tile right;
        right.id = 4;
        right.type = QStringLiteral("right.rest");
        right.animation = {{0, 125}, {3, 125}, {1, 0}};
        ts.tiles = {right};
        const QString file = path(QStringLiteral("walker.tsx"));
        mapfiles::writeTileset(ts, file);
        QVERIFY(testsupport::readFile(file).contains("source=\"walker-frames.png\""));
        const mapfiles::Tileset back = mapfiles::readTileset(file);
        QCOMPARE(back.name, ts.name);
        QCOMPARE(back.columns, 20);
        QCOMPARE(back.image.source, ts.image.source);
        QVERIFY(!back.isImageCollection());
        QCOMPARE(back.tiles.size(), 1);
        QCOMPARE(back.tiles[0].type, QStringLiteral("right.rest"));
        QCOMPARE(back.tiles[0].animation.size(), 3);
        QCOMPARE(back.tiles[0].animation[1].tileId, 3);
        QCOMPARE(back.tiles[0].animation[1].duration, 125);
        QCOMPARE(back.tiles[0].animation[2].duration, 0);
        QCOMPARE(mapfiles::propertyValue(back.properties, QStringLiteral("frames")), QStringLiteral("4"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("line"); // 0: the message names no line

        const QByteArray good = oneObject("gid=\"1\" x=\"0\" y=\"20\"");
        QTest::newRow("0 bytes") << QByteArray() << "the file is empty" << 1;
        QTest::newRow("only a comment") << QByteArray("<!-- nothing -->\n") << "not well-formed" << 2;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "not well-formed" << 1;
        QTest::newRow("truncated") << good.left(good.indexOf("<objectgroup") + 20) << "not well-formed" << 7;
        QTest::newRow("text after the map") << good + "<map/>" << "not well-formed" << 11;
        QTest::newRow("another root") << QByteArray("<svg width=\"1\"/>") << "the root element is <svg>" << 1;
        QTest::newRow("a tileset file") << QByteArray("<tileset name=\"x\"/>") << "the root element is <tileset>" << 1;
        QTest::newRow("isometric") << QByteArray("<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>")
                                   << "orientation is \"isometric\"" << 1;
        QTest::newRow("no orientation") << QByteArray("<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>")
                                        << "orientation is \"\"" << 1;
        QTest::newRow("infinite") << mapAround("", "infinite=\"1\" x=\"0\"").replace("infinite=\"0\" ", "")
                                  << "the map is infinite" << 2;
        QTest::newRow("no width") << QByteArray("<map orientation=\"orthogonal\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>")
                                  << "<map> has no width" << 1;
        QTest::newRow("width not a number") << QByteArray("<map orientation=\"orthogonal\" width=\"9x\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>")
                                            << "width=\"9x\" of <map> is not a whole number" << 1;
        QTest::newRow("zero tile height") << QByteArray("<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"0\"/>")
                                          << "tileheight=\"0\" of <map> is not a whole number from 1" << 1;
        QTest::newRow("flipped gid") << oneObject("gid=\"2147483649\" x=\"0\" y=\"20\"") << "flipped or rotated (gid 2147483649)" << 8;
        QTest::newRow("gid past the tiles") << oneObject("gid=\"3\" x=\"0\" y=\"20\"") << "gid 3, which is no tile" << 8;
        QTest::newRow("gid 0") << oneObject("gid=\"0\" x=\"0\" y=\"20\"") << "gid=\"0\" of <object> is not a tile number" << 8;
        QTest::newRow("gid not a number") << oneObject("gid=\"-1\" x=\"0\" y=\"20\"") << "gid=\"-1\" of <object> is not a tile number" << 8;
        QTest::newRow("gid minus 0") << oneObject("gid=\"-0\" x=\"0\" y=\"20\"") << "gid=\"-0\" of <object> is not a tile number" << 8;
        QTest::newRow("gid past 32 bits") << oneObject("gid=\"4294967297\" x=\"0\" y=\"20\"")
                                          << "gid=\"4294967297\" of <object> is not a tile number" << 8;
        QTest::newRow("x not a number") << oneObject("gid=\"1\" x=\"nan\" y=\"20\"") << "x=\"nan\" of <object> is not a number" << 8;
        QTest::newRow("y too large for a double") << oneObject("gid=\"1\" x=\"0\" y=\"1e400\"") << "y=\"1e400\" of <object> is not a number" << 8;
        QTest::newRow("collection tile without an image")
            << mapAround("<tileset firstgid=\"1\" name=\"objects\" tilewidth=\"20\" tileheight=\"20\" tilecount=\"1\" columns=\"0\">\n"
                         " <tile id=\"0\" type=\"fon\"/>\n</tileset>\n")
            << "tile 0 of the image collection \"objects\" has no image" << 4;
        QTest::newRow("image without a source")
            << mapAround("<tileset firstgid=\"1\" name=\"objects\" tilecount=\"1\" columns=\"0\">\n"
                         " <tile id=\"0\"><image width=\"2\" height=\"2\"/></tile>\n</tileset>\n")
            << "<image> has no source" << 4;
        QTest::newRow("a tile listed twice")
            << mapAround("<tileset firstgid=\"1\" name=\"objects\" tilecount=\"2\" columns=\"0\">\n"
                         " <tile id=\"0\"><image source=\"a.bmp\"/></tile>\n <tile id=\"0\"><image source=\"b.bmp\"/></tile>\n</tileset>\n")
            << "tile 0 is listed twice" << 5;
        QTest::newRow("missing tileset file") << mapAround("<tileset firstgid=\"1\" source=\"gone.tsx\"/>\n")
                                              << "its tileset file cannot be read: Cannot open file" << 3;
        QTest::newRow("no first gid") << mapAround("<tileset name=\"x\" tilecount=\"0\" columns=\"0\"/>\n")
                                      << "<tileset> has no firstgid" << 3;
        QByteArray nested;
        for (int i = 0; i < 65; ++i)
            nested += "<group>";
        QTest::newRow("groups 65 deep") << mapAround(nested) << "nested more than 64 deep" << 3;
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, line);
        const QString file = write(QStringLiteral("bad.tmx"), bytes);
        const QString message = refusalOf(file);
        QVERIFY2(message.startsWith(QStringLiteral("Cannot ")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        if (line > 0)
            QVERIFY2(message.contains(QStringLiteral("line %1, column ").arg(line)), qPrintable(message));
    }

    // The whole message of a refusal at a place: the file, the line and column where the reading
    // stood (after the tag of the element refused), and the reason.
    void refusalNamesFileLineAndColumn()
    {
        const QByteArray tag = "<map orientation=\"orthogonal\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>";
        const QString file = write(QStringLiteral("no width.tmx"), "<?xml version=\"1.0\"?>\n" + tag);
        QCOMPARE(refusalOf(file), QStringLiteral("Cannot read file \"%1\": line 2, column %2: <map> has no width")
                                      .arg(file)
                                      .arg(tag.size()));
    }

    void refusesFilesItCannotRead()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("folder.tmx"))));
        QString message = refusalOf(path(QStringLiteral("folder.tmx")));
        QVERIFY2(message.contains(QStringLiteral("Is a directory")), qPrintable(message));
        // The system's own reason, worded as the system words it.
        QFile missing(path(QStringLiteral("nothing here.tmx")));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        message = refusalOf(missing.fileName());
        QVERIFY2(message.contains(missing.errorString()), qPrintable(message));
        // A file past the size limit is refused before it is parsed.
        QByteArray big = oneObject("gid=\"1\" x=\"0\" y=\"20\"");
        big.append(QByteArray(int(mapfiles::maxFileBytes), ' '));
        message = refusalOf(write(QStringLiteral("big.tmx"), big));
        QVERIFY2(message.contains(QStringLiteral("larger than 16 MiB")), qPrintable(message));
    }

    void externalTilesetPathsAreRelativeToIt()
    {
        write(QStringLiteral("sets/objects.tsx"),
              "<tileset version=\"1.8\" name=\"objects\" tilewidth=\"4\" tileheight=\"4\" tilecount=\"1\" columns=\"0\">\n"
              " <tile id=\"0\" class=\"active\"><image source=\"../pics/a.bmp\"/></tile>\n</tileset>\n");
        const QString file = write(QStringLiteral("maps/m.tmx"),
                                   mapAround("<tileset firstgid=\"5\" source=\"../sets/objects.tsx\"/>\n"
                                             "<objectgroup><object id=\"1\" gid=\"5\" x=\"1\" y=\"4\"/></objectgroup>\n"));
        const mapfiles::Map map = mapfiles::readMap(file);
        QCOMPARE(map.tilesets.size(), 1);
        QCOMPARE(map.tilesets[0].firstGid, 5);
        const mapfiles::Map::TileRef ref = map.tileFor(5);
        QVERIFY(ref.tile);
        QCOMPARE(ref.tile->image.source, path(QStringLiteral("pics/a.bmp")));
        // Tiled 1.9 writes the type as "class".
        QCOMPARE(ref.tile->type, QStringLiteral("active"));
        QVERIFY(!map.tileFor(4).exists());
        QVERIFY(!map.tileFor(6).exists());
    }

    void layersInFileOrderWithOffsetsAndTopDownSorting()
    {
        const QString file = write(
            QStringLiteral("layers.tmx"),
            mapAround(collection
                      + "<objectgroup id=\"1\" name=\"first\" draworder=\"index\">\n"
                        " <object id=\"1\" gid=\"1\" x=\"0\" y=\"50\"/>\n <object id=\"2\" gid=\"1\" x=\"0\" y=\"10\"/>\n"
                        "</objectgroup>\n"
                        "<group offsetx=\"100\" offsety=\"0.5\">\n"
                        " <group offsetx=\"1\">\n"
                        "  <objectgroup id=\"2\" name=\"top-down\" offsety=\"2\">\n"
                        "   <object id=\"3\" gid=\"2\" x=\"0\" y=\"30\"/>\n   <object id=\"4\" gid=\"2\" x=\"1\" y=\"20\"/>\n"
                        "   <object id=\"5\" gid=\"2\" x=\"2\" y=\"30\"/>\n   <object id=\"6\" gid=\"2\" x=\"3\" y=\"20\"/>\n"
                        "  </objectgroup>\n"
                        " </group>\n"
                        "</group>\n"));
        const mapfiles::Map map = mapfiles::readMap(file);
        QCOMPARE(map.objectGroups.size(), 2);
        QList<int> ids;
        for (const mapfiles::MapObject &o : map.objectGroups[0].objects)
            ids << o.id;
        QCOMPARE(ids, QList<int>({1, 2})); // an index layer keeps its file order
        ids.clear();
        for (const mapfiles::MapObject &o : map.objectGroups[1].objects)
            ids << o.id;
        QCOMPARE(ids, QList<int>({4, 6, 3, 5})); // top-down: by y, equal y in file order
        const mapfiles::MapObject &moved = map.objectGroups[1].objects[0];
        QCOMPARE(moved.x, 102.0);
        QCOMPARE(moved.y, 22.5);
        QVERIFY(map.leftOut.isEmpty());
    }

    void tileLayersReadBack()
    {
        mapfiles::Map map;
        map.width = 3;
        map.height = 2;
        map.tileWidth = 16;
        map.tileHeight = 8;
        mapfiles::Tileset ts;
        ts.name = QStringLiteral("tiles");
        ts.tileWidth = 16;
        ts.tileHeight = 8;
        ts.tileCount = 6;
        ts.columns = 3;
        ts.image = {path(QStringLiteral("tiles.png")), 48, 16, QString()};
        map.tilesets = {ts};
        map.tileLayers = {{1, QStringLiteral("fon"), 3, 2, {1, 0, 6, 2, 2, 0}}};
        const QString file = path(QStringLiteral("layer.tmx"));
        mapfiles::writeMap(map, file);
        QVERIFY2(testsupport::readFile(file).contains("<data encoding=\"csv\">\n1,0,6,\n2,2,0\n</data>"),
                 testsupport::readFile(file).constData());
        const mapfiles::Map back = mapfiles::readMap(file);
        QCOMPARE(back.tileLayers.size(), 1);
        QCOMPARE(back.tileLayers[0].name, QStringLiteral("fon"));
        QCOMPARE(back.tileLayers[0].gids, QList<quint32>({1, 0, 6, 2, 2, 0}));
        QVERIFY(back.leftOut.isEmpty());

        // Cells as <tile> elements, as older files hold them.
        QByteArray elements = testsupport::readFile(file);
        elements.replace("<data encoding=\"csv\">\n1,0,6,\n2,2,0\n</data>",
                         "<data><tile gid=\"1\"/><tile/><tile gid=\"6\"/><tile gid=\"2\"/><tile gid=\"2\"/><tile/></data>");
        QCOMPARE(mapfiles::readMap(write(QStringLiteral("elements.tmx"), elements)).tileLayers[0].gids,
                 QList<quint32>({1, 0, 6, 2, 2, 0}));
    }

    void tileLayerRefusals_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        QTest::newRow("base64") << QByteArray("<data encoding=\"base64\">AQAAAA==</data>") << "is encoded as base64";
        QTest::newRow("zlib") << QByteArray("<data encoding=\"base64\" compression=\"zlib\">eJw=</data>") << "is compressed (zlib)";
        QTest::newRow("too few cells") << QByteArray("<data encoding=\"csv\">1,2</data>") << "holds 2 cells, not its 4";
        QTest::newRow("too many cells") << QByteArray("<data encoding=\"csv\">1,2,1,2,1</data>") << "holds more than its 4 cells";
        QTest::newRow("not a number") << QByteArray("<data encoding=\"csv\">1,x,1,2</data>") << "\"x\" in the tile layer";
        QTest::newRow("flipped") << QByteArray("<data encoding=\"csv\">1,2147483649,1,2</data>") << "flipped or rotated";
        QTest::newRow("no such tile") << QByteArray("<data encoding=\"csv\">1,3,1,2</data>") << "shows gid 3, which is no tile";
        QTest::newRow("chunks") << QByteArray("<data><chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></data>") << "stored in chunks";
        QTest::newRow("no data") << QByteArray("") << "has no <data>";
    }

    void tileLayerRefusals()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        const QString file = write(QStringLiteral("badlayer.tmx"),
                                   mapAround(collection + "<layer id=\"2\" name=\"Ground\" width=\"2\" height=\"2\">" + data
                                             + "</layer>\n"));
        const QString message = refusalOf(file);
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("line 7, column")), qPrintable(message));
    }

    // A cell's gid, in CSV text and in a <tile> element alike: digits are read as they stand, other
    // spellings by the general parser; a minus, a number past 32 bits or a fraction is no gid.
    void cellSpellings_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<qint64>("gid"); // -1: refused as no tile number
        QTest::newRow("digits") << QByteArray("2") << qint64(2);
        QTest::newRow("empty cell") << QByteArray("0") << qint64(0);
        QTest::newRow("leading zeros") << QByteArray("002") << qint64(2);
        QTest::newRow("spaces around") << QByteArray(" 2 ") << qint64(2);
        QTest::newRow("no-break space before") << QByteArray("\xC2\xA0" "2") << qint64(2);
        QTest::newRow("plus") << QByteArray("+1") << qint64(1);
        QTest::newRow("minus 0") << QByteArray("-0") << qint64(-1);
        QTest::newRow("minus 1") << QByteArray("-1") << qint64(-1);
        QTest::newRow("past 32 bits") << QByteArray("4294967297") << qint64(-1);
        QTest::newRow("fraction") << QByteArray("1.0") << qint64(-1);
        QTest::newRow("hexadecimal") << QByteArray("0x1") << qint64(-1);
    }

    void cellSpellings()
    {
        QFETCH(QByteArray, written);
        QFETCH(qint64, gid);
        const QByteArray layer = collection + "<layer id=\"2\" name=\"Ground\" width=\"1\" height=\"1\">";
        const QByteArray datas[] = {"<data encoding=\"csv\">" + written + "</data>", "<data><tile gid=\"" + written + "\"/></data>"};
        for (const QByteArray &data : datas) {
            const QString file = write(QStringLiteral("cell.tmx"), mapAround(layer + data + "</layer>\n"));
            if (gid < 0) {
                const QString message = refusalOf(file);
                QVERIFY2(message.contains(QStringLiteral("in the tile layer \"Ground\" is not a tile number")),
                         qPrintable(message));
            } else {
                QCOMPARE(mapfiles::readMap(file).tileLayers.value(0).gids, QList<quint32>{quint32(gid)});
            }
        }
    }

    void leftOut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("summary");

        QTest::newRow("nothing") << oneObject("gid=\"1\" x=\"0\" y=\"20\"") << QStringList();
        QTest::newRow("image layers, tile layers in groups")
            << mapAround(collection + "<imagelayer id=\"3\" name=\"Sky\"><image source=\"sky.png\"/></imagelayer>\n"
                                      "<group><layer id=\"2\" name=\"Ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data></layer></group>\n")
            << QStringList{QStringLiteral("image layer \"Sky\""), QStringLiteral("tile layer \"Ground\" in a layer group")};
        QTest::newRow("objects that are not tiles")
            << mapAround(collection + "<objectgroup>\n<object id=\"1\" x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>\n"
                                      "<object id=\"2\" x=\"1\" y=\"1\"><polygon points=\"0,0 1,1\"/></object>\n"
                                      "<object id=\"3\" gid=\"1\" x=\"1\" y=\"1\"><ellipse/></object>\n</objectgroup>\n")
            << QStringList{QStringLiteral("objects that are not tiles (3 times)")};
        QTest::newRow("object details")
            << mapAround(collection + "<objectgroup>\n<object id=\"1\" gid=\"1\" name=\"door\" rotation=\"90\" x=\"1\" y=\"1\">"
                                      "<properties><property name=\"hp\" type=\"int\" value=\"3\"/></properties></object>\n"
                                      "<object id=\"2\" gid=\"1\" x=\"1\" y=\"1\"><properties><property name=\"hp\" value=\"4\"/>"
                                      "</properties></object>\n"
                                      "<object id=\"3\" template=\"door.tx\" x=\"1\" y=\"1\"/>\n</objectgroup>\n")
            // Object properties are kept in the model; what a file's user takes of them is its own choice.
            << QStringList{QStringLiteral("object rotation"), QStringLiteral("object names"),
                           QStringLiteral("objects made from templates"), QStringLiteral("objects that are not tiles")};
        QTest::newRow("tile collision shapes")
            << mapAround("<tileset firstgid=\"1\" name=\"objects\" tilecount=\"1\" columns=\"0\">\n"
                         " <tile id=\"0\"><image source=\"a.bmp\"/><objectgroup><object x=\"0\" y=\"0\"/></objectgroup></tile>\n"
                         "</tileset>\n")
            << QStringList{QStringLiteral("tile collision shapes")};
        QTest::newRow("editor settings are not content")
            << mapAround("<editorsettings><export target=\"x.json\" format=\"json\"/></editorsettings>\n") << QStringList();
    }

    void leftOut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, summary);
        const mapfiles::Map map = mapfiles::readMap(write(QStringLiteral("leftout.tmx"), bytes));
        QCOMPARE(mapfiles::leftOutSummary(map.leftOut), summary);
    }
};

QTEST_GUILESS_MAIN(MapFilesTest)
#include "test_mapfiles.moc"
