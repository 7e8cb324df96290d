// Objects' movement judged by Tiled: `tiled --export-map json` must describe each moving object's
// properties with the names, types and values a game reads, and none on an object that does not
// move; a level whose movement was edited in Tiled's JSON and written back by Tiled as TMX must
// open with the edited settings.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/levelfile.h"
#include "level/model/levelstate.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

// Builds an eight-directions movement at `speed`, giving each direction the key at the same index
// of `keys`, in level::settingsOrder; `keys` needs at least runtime::directionCount entries. The
// expectations below read that order as left, right, up, down: {vl, vp, vv, vn} comes out as
// key-left=vl, key-right=vp, key-up=vv, key-down=vn.
level::Movement moving(int speed, const QStringList &keys)
{
    level::Movement m;
    m.type = level::Movement::Type::EightDirections;
    m.speed = speed;
    // An empty string leaves that direction without a key; Tiled's export then has no property for
    // it, as with the missing key-up of the object at x 90.
    for (int d = 0; d < runtime::directionCount; ++d)
        m.key(level::settingsOrder[size_t(d)]) = keys[d];
    return m;
}

// Parses the file as one JSON object; JSON that cannot be read or is not an object gives an empty
// QJsonObject, so lookups on it find nothing.
QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(testsupport::readFile(path)).object();
}

// An object's properties as Tiled describes them: "name:type=value", sorted (Tiled sorts them by
// name).
QStringList propertiesOf(const QJsonObject &object)
{
    QStringList out;
    // An object with no "properties" key yields an empty list, which is what the still objects are
    // expected to give.
    for (const QJsonValue &value : object.value(QStringLiteral("properties")).toArray()) {
        const QJsonObject property = value.toObject();
        const QJsonValue v = property.value(QStringLiteral("value"));
        // Tiled writes numbers as JSON numbers, which QJsonValue holds as doubles; toInteger
        // prints speed 40 as "40", matching "speed:int=40". Strings, such as the key codes and the
        // path, are used as they are.
        out << QStringLiteral("%1:%2=%3")
                   .arg(property.value(QStringLiteral("name")).toString(), property.value(QStringLiteral("type")).toString(),
                        v.isDouble() ? QString::number(v.toInteger()) : v.toString());
    }
    // The test sorts its expected lists the same way, so the comparison does not depend on the
    // order the properties are written in.
    out.sort();
    return out;
}

} // namespace

// Both tests share one level. initTestCase finds the tools, writes two pictures and six placements
// into a temporary workspace and saves them once as TMX. Each test then exports that file through
// Tiled and reads the result by object index, so m_level's order must match the map's.
class TestMovementTiled : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ToolEnvironment> m_tools;
    // Holds the pictures, the saved level and every export, for the whole run.
    std::unique_ptr<testsupport::TempWorkspace> m_ws;
    // The placements as saved; index i here is object i of Tiled's export and placement i when the
    // level is reopened.
    QList<level::Placement> m_level;
    QString m_levelPath;

    // Runs Tiled's command-line export of `tmx` to JSON under the workspace's export folder and
    // returns the JSON path. Any failure, either a folder that cannot be made or a non-empty
    // report from run(), calls qFatal, which ends the whole test run rather than one test.
    QString exportJson(const QString &tmx, const QString &name) const
    {
        const QString json = m_ws->file(QStringLiteral("export/") + name);
        // mkpath makes every missing folder on the way and also succeeds when the folder already
        // exists, so a second export into export/ works.
        if (!QDir().mkpath(QFileInfo(json).absolutePath()))
            qFatal("cannot make the export folder");
        const QString failure = m_tools->run(m_tools->tiled(), {QStringLiteral("--export-map"), QStringLiteral("json"), tmx, json});
        if (!failure.isEmpty())
            qFatal("%s", qUtf8Printable(failure));
        return json;
    }

private slots:
    // Three steered sprites, one on a path, and two still objects: a background and a sprite.
    void initTestCase()
    {
        m_tools = std::make_unique<testsupport::ToolEnvironment>();
        // Without the tools nothing here can run; a failed initTestCase makes QtTest skip every
        // test of the class, reporting the problem text.
        QVERIFY2(m_tools->problem().isEmpty(), qPrintable(m_tools->problem()));
        m_ws = std::make_unique<testsupport::TempWorkspace>();
        const QString sky = m_ws->objects() + QStringLiteral("/sky.bmp");
        const QString hero = m_ws->objects() + QStringLiteral("/hero.bmp");
        // Written before the placements that name them are saved: a 300 by 200 background and a 20
        // by 30 sprite.
        gfx::saveBmp(testsupport::patternPicture(300, 200), sky);
        gfx::saveBmp(testsupport::patternPicture(20, 30), hero);
        // Appends one placement at (x, 40); its index in m_level follows the call order below.
        const auto place = [&](const QString &picture, const QString &kind, int x, const level::Movement &movement) {
            level::Placement p;
            p.picturePath = picture;
            p.kind = kind;
            p.x = x;
            p.y = 40;
            p.movement = movement;
            m_level << p;
        };
        // Object 0 is the background, with a default Movement, which Tiled must show with no
        // properties at all.
        place(sky, ws::kindFon, 0, {});
        place(hero, ws::kindActive, 10, moving(40, {QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")}));
        place(hero, ws::kindActive, 50, {});
        // Edge cases: speed 0 is still written, as speed:int=0, and the empty up key is left out.
        place(hero, ws::kindActive, 90, moving(0, {QStringLiteral("4"), QStringLiteral("6"), QString(), QStringLiteral("8")}));
        // Symbol keys pass through unchanged; the empty fourth key, down, is left out.
        place(hero, ws::kindActive, 130, moving(100, {QStringLiteral("*"), QStringLiteral("#"), QStringLiteral("enter"), QString()}));
        level::Movement path;
        path.type = level::Movement::Type::Path;
        path.speed = 40;
        path.pathMode = level::Movement::PathMode::Loop;
        // Points may be negative; Tiled must show them as "100,0 100,-50 -3,7", x,y pairs
        // separated by spaces.
        path.path = {QPoint(100, 0), QPoint(100, -50), QPoint(-3, 7)};
        place(hero, ws::kindActive, 170, path);
        QVERIFY(QDir().mkpath(m_ws->file(QStringLiteral("levels"))));
        m_levelPath = m_ws->file(QStringLiteral("levels/moving.tmx"));
        level::saveLevel(m_levelPath, m_level);
    }

    void tiledReadsEachObjectsMovement()
    {
        const QJsonObject map = readJson(exportJson(m_levelPath, QStringLiteral("moving.json")));
        // All six placements are expected in the first layer, in m_level's order.
        const QJsonArray objects =
            map.value(QStringLiteral("layers")).toArray().first().toObject().value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects.size(), 6);
        const QList<QStringList> expected{
            {},
            {QStringLiteral("movement:string=eight-directions"), QStringLiteral("speed:int=40"), QStringLiteral("key-left:string=vl"),
             QStringLiteral("key-right:string=vp"), QStringLiteral("key-up:string=vv"), QStringLiteral("key-down:string=vn")},
            {},
            {QStringLiteral("movement:string=eight-directions"), QStringLiteral("speed:int=0"), QStringLiteral("key-left:string=4"),
             QStringLiteral("key-right:string=6"), QStringLiteral("key-down:string=8")},
            {QStringLiteral("movement:string=eight-directions"), QStringLiteral("speed:int=100"), QStringLiteral("key-left:string=*"),
             QStringLiteral("key-right:string=#"), QStringLiteral("key-up:string=enter")},
            {QStringLiteral("movement:string=path"), QStringLiteral("speed:int=40"), QStringLiteral("path-mode:string=loop"),
             QStringLiteral("path:string=100,0 100,-50 -3,7")},
        };
        for (int i = 0; i < 6; ++i) {
            const QJsonObject object = objects[i].toObject();
            // Sorted like propertiesOf's result, so the lists above can be written in reading
            // order.
            QStringList sorted = expected[i];
            sorted.sort();
            QCOMPARE(propertiesOf(object), sorted);
            // Still objects carry no properties at all.
            QCOMPARE(object.contains(QStringLiteral("properties")), !expected[i].isEmpty());
        }
    }

    // A speed edited and a key removed in Tiled's JSON, written back by Tiled, open as edited.
    void movementEditedInTiledOpensAsEdited()
    {
        // A separate export name keeps this test's file apart from the other test's moving.json.
        QJsonObject map = readJson(exportJson(m_levelPath, QStringLiteral("edit.json")));
        QJsonArray layers = map.value(QStringLiteral("layers")).toArray();
        QJsonObject layer = layers.first().toObject();
        QJsonArray objects = layer.value(QStringLiteral("objects")).toArray();
        // Object 1 is the sprite steered with vl, vp, vv, vn at speed 40.
        QJsonObject hero = objects[1].toObject();
        QJsonArray properties;
        // Copies every property except key-up and gives speed the value 75; its type stays int.
        for (const QJsonValue &value : hero.value(QStringLiteral("properties")).toArray()) {
            QJsonObject property = value.toObject();
            const QString name = property.value(QStringLiteral("name")).toString();
            if (name == QLatin1String("key-up"))
                continue;
            if (name == QLatin1String("speed"))
                property.insert(QStringLiteral("value"), 75);
            properties.append(property);
        }
        // QJsonObject and QJsonArray are values, so the edited object has to be put back into its
        // array, the array into the layer, the layer into the layers and those into the map,
        // innermost first; skipping a step leaves the written map unedited.
        hero.insert(QStringLiteral("properties"), properties);
        objects[1] = hero;
        layer.insert(QStringLiteral("objects"), objects);
        layers[0] = layer;
        map.insert(QStringLiteral("layers"), layers);
        const QString edited = m_ws->file(QStringLiteral("export/edited.json"));
        QVERIFY(testsupport::writeFile(edited, QJsonDocument(map).toJson()));
        const QString back = m_ws->file(QStringLiteral("levels/edited in Tiled.tmx"));
        // Tiled itself turns the edited JSON back into TMX, so the level is read as Tiled writes
        // it, not as saveLevel wrote it.
        const QString failure = m_tools->run(m_tools->tiled(), {QStringLiteral("--export-map"), QStringLiteral("tmx"), edited, back});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        level::OpenedLevel opened;
        // openLevel reports problems by throwing gfx::Error; QFAIL turns that into this test's
        // failure, carrying the message.
        try {
            opened = level::openLevel(back);
        } catch (const gfx::Error &error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(opened.leftOut, QStringList());
        QCOMPARE(opened.placements.size(), 6);
        // Speed 75 and no up key are the two edits; left, right and down keep their codes. The
        // other placements, the still ones included, are compared whole with m_level below.
        QVERIFY(opened.placements[1].movement == moving(75, {QStringLiteral("vl"), QStringLiteral("vp"), QString(), QStringLiteral("vn")}));
        // The path comes back through Tiled's own writing whole.
        for (int i : {0, 2, 3, 4, 5})
            QVERIFY2(opened.placements[i].movement == m_level[i].movement, qPrintable(QString::number(i)));
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestMovementTiled)
#include "test_movement_tiled.moc"
