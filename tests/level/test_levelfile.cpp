// The level's mapping to a Tiled map without a window: what a saved level holds, how an opened
// file becomes placements (positions rounded to the nearest pixel with ties to even, kinds,
// layers in file order), and what opening refuses or leaves out.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "support/testsupport.h"

#include <QTest>

namespace {

// Builds a Tiled map around `body`: a 921 x 649 map of one-pixel tiles with one image-collection
// tileset, where gid 1 is hero.bmp of type "active" with a file property "object" naming hero.bvt,
// and gid 2 is sky.bmp with no type. The object layers in `body` come after the tileset, and
// `size` replaces the map's width and height attributes.
QByteArray mapAround(const QByteArray &body, const QByteArray &size = "width=\"921\" height=\"649\"")
{
    return "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" " + size
           + " tilewidth=\"1\" tileheight=\"1\" infinite=\"0\">\n"
             "<tileset firstgid=\"1\" name=\"objects\" tilecount=\"2\" columns=\"0\">\n"
             " <tile id=\"0\" type=\"active\"><properties><property name=\"object\" type=\"file\" value=\"hero.bvt\"/>"
             "</properties><image source=\"hero.bmp\"/></tile>\n"
             " <tile id=\"1\"><image source=\"sky.bmp\"/></tile>\n"
             "</tileset>\n"
           + body + "</map>\n";
}

// One "file kind x,y" entry per placement, joined by "; ", so a single comparison checks every
// placement and their order; only the picture's file name is kept, not its folder.
QString describe(const QList<level::Placement> &placements)
{
    QStringList out;
    for (const level::Placement &p : placements)
        out << QStringLiteral("%1 %2 %3,%4").arg(QFileInfo(p.picturePath).fileName(), p.kind).arg(p.x).arg(p.y);
    return out.join(QStringLiteral("; "));
}

} // namespace

class LevelFileTest : public QObject {
    Q_OBJECT

    testsupport::TempWorkspace m_ws;

    // The level is written into the same objects folder, so the relative picture and object file
    // names in mapAround resolve beside the pictures that initTestCase writes there.
    QString file(const QString &name) const { return m_ws.objects() + QLatin1Char('/') + name; }

    // Each call overwrites the same level.tmx. A failed write ends the whole run, because an
    // unwritten file would make every later check meaningless.
    level::OpenedLevel open(const QByteArray &bytes)
    {
        const QString path = file(QStringLiteral("level.tmx"));
        if (!testsupport::writeFile(path, bytes))
            qFatal("cannot write the level");
        return level::openLevel(path);
    }

    // Returns an empty string when the level opens, and the check in refusals then fails, because
    // an empty message cannot contain the level's quoted path.
    QString refusalOf(const QByteArray &bytes)
    {
        try {
            open(bytes);
        } catch (const gfx::Error &error) {
            return error.message();
        }
        return QString();
    }

private slots:
    // The two pictures are written once for every test: hero.bmp is 20 x 30 and sky.bmp is 100 x
    // 40, and these sizes are behind the heights subtracted and the sizes expected below.
    void initTestCase()
    {
        gfx::saveBmp(testsupport::patternPicture(20, 30), file(QStringLiteral("hero.bmp")));
        gfx::saveBmp(testsupport::patternPicture(100, 40), file(QStringLiteral("sky.bmp")));
    }

    // Sky comes first, so it takes gid 1 and hero takes gid 2, even though hero is placed twice:
    // the tileset holds one tile per distinct picture, in order of first use.
    void savedLevelHoldsOneTilePerPictureAndBottomAnchoredObjects()
    {
        QList<level::Placement> placements;
        const auto add = [&](const QString &picture, const QString &kind, const QString &objectFile, int x, int y) {
            level::Placement p;
            p.picturePath = file(picture);
            p.kind = kind;
            p.objectFile = objectFile.isEmpty() ? QString() : file(objectFile);
            p.x = x;
            p.y = y;
            placements.append(p);
        };
        add(QStringLiteral("sky.bmp"), QStringLiteral("fon"), QString(), -10, 600);
        add(QStringLiteral("hero.bmp"), QStringLiteral("active"), QStringLiteral("hero.bvt"), 5, 7);
        add(QStringLiteral("hero.bmp"), QStringLiteral("active"), QStringLiteral("hero.bvt"), 900, -29);
        const mapfiles::Map map = level::levelMap(placements);
        QCOMPARE(map.width * map.tileWidth, 921);
        QCOMPARE(map.height * map.tileHeight, 649);
        QCOMPARE(map.backgroundColor, QStringLiteral("#000000"));
        QCOMPARE(map.tilesets.size(), 1);
        const mapfiles::Tileset &ts = map.tilesets[0];
        QVERIFY(ts.isImageCollection());
        QCOMPARE(ts.tiles.size(), 2);
        QCOMPARE(ts.tileCount, 2);
        QCOMPARE(QSize(ts.tileWidth, ts.tileHeight), QSize(100, 40));
        QCOMPARE(ts.tiles[0].type, QStringLiteral("fon"));
        QVERIFY(ts.tiles[0].properties.isEmpty());
        QCOMPARE(ts.tiles[1].image.source, file(QStringLiteral("hero.bmp")));
        QCOMPARE(QSize(ts.tiles[1].image.width, ts.tiles[1].image.height), QSize(20, 30));
        QCOMPARE(mapfiles::propertyValue(ts.tiles[1].properties, QStringLiteral("object")), file(QStringLiteral("hero.bvt")));
        QCOMPARE(map.objectGroups.size(), 1);
        const QList<mapfiles::MapObject> &objects = map.objectGroups[0].objects;
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects[0].gid, 1u);
        // Tiled anchors a tile object at its bottom, so sky's top of 600 plus its height of 40
        // gives a y of 640.
        QCOMPARE(objects[0].y, 640.0);
        QCOMPARE(objects[2].gid, 2u);
        QCOMPARE(objects[2].x, 900.0);
        // Hero's top of -29 plus its height of 30 gives a bottom of 1, even though the object
        // starts above the canvas.
        QCOMPARE(objects[2].y, 1.0);
        QCOMPARE(objects[2].height, 30.0);

        // Saved and opened again, the level is the same.
        const QString path = file(QStringLiteral("saved.tmx"));
        level::saveLevel(path, placements);
        const level::OpenedLevel opened = level::openLevel(path);
        QVERIFY(opened.leftOut.isEmpty());
        QCOMPARE(describe(opened.placements), describe(placements));
        QCOMPARE(opened.placements[1].objectFile, file(QStringLiteral("hero.bvt")));
        QVERIFY(opened.placements[0].objectFile.isEmpty());
        QCOMPARE(QSize(opened.placements[0].width, opened.placements[0].height), QSize(100, 40));
        // There is one opened picture per placement, so there are three, not two: hero.bmp is
        // placed twice.
        QCOMPARE(opened.pictures.size(), size_t(3));
    }

    // With no placements there is nothing to put in a tileset, and an empty level must still save
    // and open again with no placements.
    void emptyLevelHasNoTileset()
    {
        const mapfiles::Map map = level::levelMap({});
        QVERIFY(map.tilesets.isEmpty());
        const QString path = file(QStringLiteral("empty.tmx"));
        level::saveLevel(path, {});
        QVERIFY(level::openLevel(path).placements.isEmpty());
    }

    // Each object is 20 x 30 and its y is its bottom, so the expected top is y minus 30. For
    // example, 62.5 - 30 = 32.5 goes to the even 32, 27.5 - 30 = -2.5 goes to -2, and 1.3e2 - 30 =
    // 100.
    void positionsRoundToNearestEven_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("whole") << QByteArray("3") << QByteArray("33") << QPoint(3, 3);
        QTest::newRow("ties down to even") << QByteArray("10.5") << QByteArray("62.5") << QPoint(10, 32);
        QTest::newRow("ties up to even") << QByteArray("11.5") << QByteArray("63.5") << QPoint(12, 34);
        QTest::newRow("negative ties") << QByteArray("-0.5") << QByteArray("27.5") << QPoint(0, -2);
        QTest::newRow("nearest") << QByteArray("7.49") << QByteArray("30.51") << QPoint(7, 1);
        QTest::newRow("exponent") << QByteArray("1e2") << QByteArray("1.3e2") << QPoint(100, 100);
    }

    void positionsRoundToNearestEven()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(QPoint, topLeft);
        const level::OpenedLevel opened =
            open(mapAround("<objectgroup draworder=\"index\"><object id=\"1\" gid=\"1\" x=\"" + x + "\" y=\"" + y
                           + "\" width=\"20\" height=\"30\"/></objectgroup>\n"));
        QCOMPARE(opened.placements.size(), 1);
        QCOMPARE(QPoint(opened.placements[0].x, opened.placements[0].y), topLeft);
    }

    // An object's own type, or its class attribute, wins over its tile's type. Gid 2's tile has no
    // type, so an object without one of its own falls back to "fon".
    void kindOfAnObject_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("kind");
        QTest::newRow("its tile's") << QByteArray("gid=\"1\"") << "active";
        QTest::newRow("its own over its tile's") << QByteArray("gid=\"1\" type=\"fon\"") << "fon";
        QTest::newRow("its own as class") << QByteArray("gid=\"2\" class=\"active\"") << "active";
        QTest::newRow("none: fon") << QByteArray("gid=\"2\"") << "fon";
    }

    void kindOfAnObject()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, kind);
        const level::OpenedLevel opened =
            open(mapAround("<objectgroup draworder=\"index\"><object id=\"1\" " + object + " x=\"0\" y=\"50\"/></objectgroup>\n"));
        // value(0) gives an empty kind instead of crashing when no placement was read, so that
        // case fails the comparison.
        QCOMPARE(opened.placements.value(0).kind, kind);
    }

    // The first layer gives sky at bottom 40, so its top is 0, and hero at 5, 35 - 30 = 5. The
    // second layer's offsetx of 100 moves its hero to x 100. The expected string shows placements
    // listed layer by layer in file order.
    void layersInFileOrder()
    {
        const level::OpenedLevel opened = open(mapAround(
            "<objectgroup id=\"1\" draworder=\"index\"><object id=\"1\" gid=\"2\" x=\"0\" y=\"40\"/>"
            "<object id=\"2\" gid=\"1\" x=\"5\" y=\"35\"/></objectgroup>\n"
            "<objectgroup id=\"2\" draworder=\"index\" offsetx=\"100\"><object id=\"3\" gid=\"1\" x=\"0\" y=\"30\"/></objectgroup>\n"));
        QCOMPARE(describe(opened.placements),
                 QStringLiteral("sky.bmp fon 0,0; hero.bmp active 5,5; hero.bmp active 100,0"));
        // An object without a size takes its picture's.
        QCOMPARE(QSize(opened.placements[0].width, opened.placements[0].height), QSize(100, 40));
    }

    // The objects in the first row carry no id, so only the count can name them. The limit of 100
    // applies across all layers together, so 50 + 51 objects are refused.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray object = "<object gid=\"1\" x=\"0\" y=\"30\"/>";
        QTest::newRow("101 objects over two layers")
            << mapAround("<objectgroup>" + object.repeated(50) + "</objectgroup><objectgroup>" + object.repeated(51)
                         + "</objectgroup>")
            << "holds 101 objects, and at most 100 can be placed";
        // -2147483649 is one below the smallest 32-bit integer. A bottom of 2147483648 in the next
        // row is one above the largest.
        QTest::newRow("left edge past 32 bits") << mapAround("<objectgroup><object id=\"4\" gid=\"1\" x=\"-2147483649\" y=\"30\"/></objectgroup>")
                                                << "object 4 lies at -2147483649, 30, outside the range of 32-bit coordinates";
        QTest::newRow("bottom edge past 32 bits") << mapAround("<objectgroup><object id=\"4\" gid=\"1\" x=\"0\" y=\"2147483648\"/></objectgroup>")
                                                  << "outside the range of 32-bit coordinates";
        // Renaming the tile's picture to a file that does not exist makes opening fail, and the
        // message names the object by its id, 9.
        QTest::newRow("a picture missing")
            << mapAround("<objectgroup><object id=\"9\" gid=\"1\" x=\"0\" y=\"30\"/></objectgroup>").replace("hero.bmp", "gone.bmp")
            << "the picture of object 9 cannot be read: Cannot open file";
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString message = refusalOf(bytes);
        // Every refusal quotes the path of the level it came from, as well as its reason.
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(file(QStringLiteral("level.tmx")))), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    // The right edge also ends at the limit here: 2147483627 + 20 = 2147483647, which is accepted,
    // just as the bottom edge is.
    void bottomEdgeAtTheLimitOpens()
    {
        // The picture's bottom row ends exactly at the largest 32-bit coordinate.
        const level::OpenedLevel opened =
            open(mapAround("<objectgroup><object gid=\"1\" x=\"2147483627\" y=\"2147483647\"/></objectgroup>"));
        QCOMPARE(opened.placements.value(0).y, 2147483647 - 30);
    }

    // Objects at the ends of the 32-bit range lie off the canvas and draw nothing there.
    void objectsAtTheRangesEndsDrawNothing_data()
    {
        // Each row puts one edge of the object exactly on a 32-bit limit. For example, a bottom of
        // -2147483618 minus the height of 30 gives a top of -2147483648. Opening must accept each
        // of these objects.
        QTest::addColumn<QByteArray>("object");
        QTest::newRow("x at the smallest") << QByteArray("x=\"-2147483648\" y=\"30\"");
        QTest::newRow("top at the smallest") << QByteArray("x=\"0\" y=\"-2147483618\"");
        QTest::newRow("right edge at the largest") << QByteArray("x=\"2147483627\" y=\"30\"");
    }

    void objectsAtTheRangesEndsDrawNothing()
    {
        QFETCH(QByteArray, object);
        level::OpenedLevel opened = open(mapAround("<objectgroup><object gid=\"1\" " + object + "/></objectgroup>"));
        QCOMPARE(opened.placements.size(), 1);
        // The surface is not filled first, so the comparison with all black relies on redrawLevel
        // painting the whole canvas itself.
        QImage surface(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
        level::redrawLevel(surface, opened.placements, opened.pictures);
        QImage black(surface.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        QCOMPARE(surface, black);
    }

    // A file that names the object file in a plain string property (Tiled's default type) keeps
    // it through a save and a reopening elsewhere.
    void untypedObjectPropertyIsRelativeToTheLevel()
    {
        QByteArray bytes = mapAround("<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"/></objectgroup>");
        // Dropping type="file" leaves "object" as a plain string property, but it must still
        // resolve against the level's folder.
        bytes.replace("type=\"file\" value=\"hero.bvt\"", "value=\"hero.bvt\"");
        const level::OpenedLevel opened = open(bytes);
        QCOMPARE(opened.placements.value(0).objectFile, file(QStringLiteral("hero.bvt")));
        QVERIFY(QDir().mkpath(file(QStringLiteral("elsewhere"))));
        const QString saved = file(QStringLiteral("elsewhere/saved.tmx"));
        // The copy is saved one folder deeper, so the reference to the object file must be
        // rewritten for its new place and still reach the same hero.bvt.
        level::saveLevel(saved, opened.placements);
        QCOMPARE(level::openLevel(saved).placements.value(0).objectFile, file(QStringLiteral("hero.bvt")));
    }

    // A movement is kept as the object's properties: read back as it was written, with a key not
    // chosen left out, and nothing at all for an object that does not move.
    void movementRoundTrip_data()
    {
        // The four keys are given in settingsOrder order, and an empty string means no key was
        // chosen for that direction.
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("arrows") << 40 << QStringList{QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")};
        QTest::newRow("signs and digits") << 100 << QStringList{QStringLiteral("*"), QStringLiteral("#"), QStringLiteral("0"), QStringLiteral("enter")};
        QTest::newRow("speed 0, two keys") << 0 << QStringList{QString(), QStringLiteral("ls"), QString(), QStringLiteral("rs")};
        QTest::newRow("no keys") << 55 << QStringList{QString(), QString(), QString(), QString()};
    }
    void movementRoundTrip()
    {
        QFETCH(int, speed);
        QFETCH(QStringList, keys);
        level::Placement still;
        still.picturePath = file(QStringLiteral("hero.bmp"));
        still.kind = QStringLiteral("active");
        level::Placement moving = still;
        moving.x = 50;
        moving.movement.type = level::Movement::Type::EightDirections;
        moving.movement.speed = speed;
        // Direction d of the data row is stored under the key that settingsOrder lists at index d.
        // The names list below is checked against these same indexes.
        for (int d = 0; d < runtime::directionCount; ++d)
            moving.movement.key(level::settingsOrder[size_t(d)]) = keys[d];
        const QString path = file(QStringLiteral("moving.tmx"));
        level::saveLevel(path, {still, moving});

        const QByteArray bytes = testsupport::readFile(path);
        // The object that does not move stays an empty element.
        QVERIFY(bytes.contains(" x=\"0\" y=\"30\" width=\"20\" height=\"30\"/>"));
        QVERIFY(bytes.contains("<property name=\"movement\" value=\"eight-directions\"/>"));
        // The speed is written as an int property even when it is 0, unlike the keys.
        QVERIFY(bytes.contains("<property name=\"speed\" type=\"int\" value=\"" + QByteArray::number(speed) + "\"/>"));
        const char *const names[] = {"key-left", "key-right", "key-up", "key-down"};
        for (int d = 0; d < runtime::directionCount; ++d)
            QCOMPARE(bytes.contains(QByteArray("name=\"") + names[d] + "\""), !keys[d].isEmpty());

        const level::OpenedLevel opened = level::openLevel(path);
        QCOMPARE(opened.leftOut, QStringList());
        QCOMPARE(opened.placements.size(), 2);
        // Reading the file back gives the still object a default movement, and gives the moving
        // one exactly the movement that was set.
        QVERIFY(opened.placements[0].movement == level::Movement());
        QVERIFY(opened.placements[1].movement == moving.movement);
    }

    // A level without movement is written as before: its objects are empty elements.
    void levelWithoutMovementHasNoObjectProperties()
    {
        level::Placement still;
        still.picturePath = file(QStringLiteral("sky.bmp"));
        still.kind = QStringLiteral("fon");
        const QString path = file(QStringLiteral("still.tmx"));
        // The same placement is saved twice and must still give two objects, neither of which
        // holds a properties block.
        level::saveLevel(path, {still, still});
        const QByteArray bytes = testsupport::readFile(path);
        QCOMPARE(bytes.count("<properties>"), 0);
        QCOMPARE(bytes.count("height=\"40\"/>"), 2);
    }

    // A refused value is named where it stands: the property's line, and its column after its tag.
    void movementRefusalSaysWhere()
    {
        const QByteArray speed = "  <property name=\"speed\" type=\"int\" value=\"40.5\"/>";
        const QByteArray bytes = mapAround("<objectgroup>\n<object id=\"4\" gid=\"1\" x=\"0\" y=\"30\">\n<properties>\n"
                                           "<property name=\"movement\" value=\"eight-directions\"/>\n"
                                           + speed + "\n</properties>\n</object>\n</objectgroup>\n");
        // The line is one more than the number of newlines before the speed property. The expected
        // column is the length of that line, which is the position just past its closing "/>".
        const int line = int(bytes.left(bytes.indexOf(speed)).count('\n')) + 1;
        const QString refusal = refusalOf(bytes);
        // "40.5" is refused because speed is an int property, and the message places the object by
        // its id, 4.
        QVERIFY2(refusal.contains(QStringLiteral("\": line %1, column %2: object 4: the speed \"40.5\"").arg(line).arg(speed.size())),
                 qPrintable(refusal));
    }

    // Without "movement", a speed or a key belongs to some other tool: left out, never refused.
    void settingsWithoutAMovementAreLeftOut()
    {
        const level::OpenedLevel opened = open(mapAround(
            "<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"><properties><property name=\"speed\" value=\"fast\"/>"
            "<property name=\"key-left\" value=\"vl\"/></properties></object>"
            "<object gid=\"2\" x=\"0\" y=\"40\"/></objectgroup>"));
        // Both properties belong to the first object. With no "movement" property they are each
        // left out, which counts as two times, and the object keeps a default movement.
        QCOMPARE(opened.leftOut, QStringList{QStringLiteral("object properties (2 times)")});
        QVERIFY(opened.placements[0].movement == level::Movement());
    }

    void unknownObjectPropertyIsLeftOut()
    {
        const level::OpenedLevel opened = open(mapAround(
            "<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"><properties><property name=\"hp\" type=\"int\" value=\"3\"/>"
            "<property name=\"movement\" value=\"eight-directions\"/></properties></object>"
            "<object gid=\"2\" x=\"0\" y=\"40\"/></objectgroup>"));
        // Only "hp" is unknown, so it is left out once, while the movement beside it is still
        // read.
        QCOMPARE(opened.leftOut, QStringList{QStringLiteral("object properties")});
        QCOMPARE(opened.placements[0].movement.type, level::Movement::Type::EightDirections);
    }

    void leftOut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("summary");
        // With no objects, both tiles go unused, which counts as two times. Only the size differs
        // from a level's, and that difference is reported first.
        QTest::newRow("another size") << mapAround("", "width=\"30\" height=\"20\"")
                                      << QStringList{QStringLiteral("the map's size (a level is 921 x 649 pixels)"),
                                                     QStringLiteral("tiles no object shows (2 times)")};
        QTest::newRow("a tile layer and an animation")
            << mapAround("<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"/><object gid=\"2\" x=\"0\" y=\"40\"/></objectgroup>"
                         "<layer name=\"Ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">2</data></layer>")
                   .replace("<image source=\"sky.bmp\"/>", "<image source=\"sky.bmp\"/><animation><frame tileid=\"0\" duration=\"9\"/></animation>")
            << QStringList{QStringLiteral("tile layer \"Ground\""), QStringLiteral("tile animations")};
        QTest::newRow("a tile no object shows") << mapAround("<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"/></objectgroup>")
                                                << QStringList{QStringLiteral("tiles no object shows")};
        QTest::newRow("a resized object")
            << mapAround("<objectgroup><object gid=\"1\" x=\"0\" y=\"30\" width=\"40\" height=\"60\"/><object gid=\"2\" x=\"0\" y=\"40\"/></objectgroup>")
            << QStringList{QStringLiteral("object sizes other than their picture's")};
        QByteArray grid = mapAround("<objectgroup><object gid=\"1\" x=\"0\" y=\"30\"/><object gid=\"2\" x=\"0\" y=\"40\"/>"
                                    "<object gid=\"3\" x=\"0\" y=\"40\"/></objectgroup>");
        // The added tileset cuts sky.bmp into four 10 x 10 tiles with two columns, and the object
        // with gid 3 shows the first of them.
        grid.replace("</tileset>\n", "</tileset>\n<tileset firstgid=\"3\" name=\"ground\" tilewidth=\"10\" tileheight=\"10\" "
                                     "tilecount=\"4\" columns=\"2\"><image source=\"sky.bmp\" width=\"20\" height=\"20\"/></tileset>\n");
        QTest::newRow("a tile of a cut picture")
            << grid << QStringList{QStringLiteral("objects showing tiles of the tileset \"ground\", which is one picture cut into tiles")};
    }

    void leftOut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, summary);
        // The whole summary is compared in order, so any extra or reordered entry fails.
        QCOMPARE(open(bytes).leftOut, summary);
    }
};

QTEST_GUILESS_MAIN(LevelFileTest)
#include "test_levelfile.moc"
