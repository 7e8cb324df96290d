// The game's world file: written as Tiled's world, read back in the order of x, refused with its
// reason and nothing changed; the stages' comments kept in their levels and read by Tiled; the
// game's steps writing the world and taking it back.
#include "gamefixture.h"

#include "graphics/error.h"
#include "level/model/levelfile.h"
#include "script/model/gamedocument.h"
#include "script/model/stagecomments.h"
#include "script/model/stagethumbnail.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

using gamefixture::makeLevel;

// init gives each test a fresh temporary workspace with three one-picture levels, so no test sees
// the world file or level changes of another.
class TestGameWorld : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_ws;
    // Absolute paths as makeLevel returns them, made with shades 1, 2 and 3 in that order.
    QStringList m_levels; // levels/one.tmx, levels/two.tmx, levels/three.tmx

    // The world file in the workspace root; init never writes it, so each test starts without one.
    QString world() const { return m_ws->file(QStringLiteral("game.world")); }

    // The message of the gfx::Error that stageLevelPaths throws, or an empty string when the world
    // reads; any other exception passes through and fails the test.
    QString refusal(const QString &worldPath) const
    {
        try {
            script::stageLevelPaths(worldPath);
        } catch (const gfx::Error &error) {
            return error.message();
        }
        return QString();
    }

private slots:
    // QTest runs init before every test slot, so m_levels is rebuilt each time.
    void init()
    {
        m_ws = std::make_unique<testsupport::TempWorkspace>();
        m_levels.clear();
        int shade = 1;
        for (const char *name : {"one", "two", "three"})
            m_levels << makeLevel(m_ws->path(), m_ws->file(QStringLiteral("levels/%1.tmx").arg(QLatin1String(name))), shade++);
    }

    // Left to right in stage order, a level canvas wide with the gap between, file names
    // relative to the world: Tiled's world as Tiled writes one.
    void worldWrittenAndReadBack()
    {
        // A level in a folder beside levels, shade 4, so the world names files from more than one
        // folder.
        const QString elsewhere = makeLevel(m_ws->path(), m_ws->file(QStringLiteral("more/far.tmx")), 4);
        // Level two twice: a level may be a stage more than once, each with its own map.
        const QStringList stages{m_levels[1], elsewhere, m_levels[0], m_levels[1]};
        script::writeWorld(stages, world());
        const QJsonObject json = gamefixture::worldJson(world());
        QCOMPARE(json.value(QStringLiteral("type")).toString(), QStringLiteral("world"));
        const QJsonArray maps = json.value(QStringLiteral("maps")).toArray();
        QCOMPARE(maps.size(), 4);
        const QStringList names{QStringLiteral("levels/two.tmx"), QStringLiteral("more/far.tmx"),
                                QStringLiteral("levels/one.tmx"), QStringLiteral("levels/two.tmx")};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject map = maps.at(i).toObject();
            QCOMPARE(map.value(QStringLiteral("fileName")).toString(), names[i]);
            // The default -1 makes a missing x fail instead of reading 0; stage i is at i * 985:
            // 0, 985, 1970, 2955.
            QCOMPARE(map.value(QStringLiteral("x")).toInt(-1), i * (921 + 64));
            QCOMPARE(map.value(QStringLiteral("y")).toInt(-1), 0);
            QCOMPARE(map.value(QStringLiteral("width")).toInt(), 921);
            QCOMPARE(map.value(QStringLiteral("height")).toInt(), 649);
        }
        // Reading back gives the absolute paths in the order written, the repeat included.
        QCOMPARE(script::stageLevelPaths(world()), stages);

        // A world beside the levels names them from its own folder.
        const QString inside = m_ws->file(QStringLiteral("levels/inside.world"));
        script::writeWorld({m_levels[2]}, inside);
        // The world sits in levels, so its entry is three.tmx, relative to that folder.
        QCOMPARE(gamefixture::worldJson(inside).value(QStringLiteral("maps")).toArray().at(0).toObject().value(QStringLiteral("fileName")).toString(),
                 QStringLiteral("three.tmx"));
        QCOMPARE(script::stageLevelPaths(inside), QStringList{m_levels[2]});
    }

    // Tiled moves maps anywhere; the stages follow x, and maps at one x keep their file order.
    void orderReadFromX_data()
    {
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("order"); // indexes of m_levels, in stage order
        QTest::newRow("as written") << QList<int>{0, 985, 1970} << QList<int>{0, 1, 2};
        // y grows with the file order in every row, 0, 100, 200, and has no say in the order.
        QTest::newRow("reversed") << QList<int>{2000, 1000, 0} << QList<int>{2, 1, 0};
        // -400 < -5 < 7: level two, then one, then three.
        QTest::newRow("negative and uneven") << QList<int>{-5, -400, 7} << QList<int>{1, 0, 2};
        QTest::newRow("one column: file order") << QList<int>{50, 50, 50} << QList<int>{0, 1, 2};
        // Ties keep file order: two and three share x 100 and come in that order, before one at
        // 300.
        QTest::newRow("two share an x") << QList<int>{300, 100, 100} << QList<int>{1, 2, 0};
    }

    void orderReadFromX()
    {
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, order);
        QJsonArray maps;
        for (int i = 0; i < 3; ++i)
            maps.append(QJsonObject{{QStringLiteral("fileName"), QFileInfo(m_levels[i]).fileName().prepend(QStringLiteral("levels/"))},
                                    {QStringLiteral("x"), xs[i]},
                                    {QStringLiteral("y"), 100 * i},
                                    {QStringLiteral("width"), 921},
                                    {QStringLiteral("height"), 649}});
        // The JSON is written by hand, not by writeWorld, so only the reader is tested.
        QVERIFY(testsupport::writeFile(world(), QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("world")},
                                                                          {QStringLiteral("maps"), maps}})
                                                    .toJson()));
        QStringList expected;
        for (int i : order)
            expected << m_levels[i];
        QCOMPARE(script::stageLevelPaths(world()), expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = "{\"fileName\": \"levels/one.tmx\", \"x\": 0, \"y\": 0, \"width\": 921, \"height\": 649}";
        const auto world = [](const QByteArray &map) { return "{\"type\": \"world\", \"maps\": [" + map + "]}"; };
        // Line and column count from 1.
        QTest::newRow("no JSON: line and column") << QByteArray("{\n  \"type\": \"world\",\n  \"maps\": [ nothing ]\n}")
                                                  << "line 3, column 14: the world is no JSON: illegal value";
        QTest::newRow("cut short") << QByteArray("{\"type\": \"world\", \"maps\": [") << "line 1, column 27: the world is no JSON";
        // Columns count characters, not UTF-8 bytes: the second comma is character 32, while the
        // seven Cyrillic letters take 14 bytes and would put it at byte 39.
        QTest::newRow("column after Cyrillic text")
            << QByteArray("{\"type\": \"world\", \"заметка\": 1,, \"maps\": []}") << "line 1, column 32: the world is no JSON";
        QTest::newRow("empty file") << QByteArray() << "line 1, column 1: the world is no JSON";
        // A world must be an object of type world; a map, a missing type and an array at the top
        // are refused alike.
        QTest::newRow("a map, not a world") << QByteArray("{\"type\": \"map\", \"maps\": []}") << "the file is no world";
        QTest::newRow("no type") << QByteArray("{\"maps\": []}") << "the file is no world";
        QTest::newRow("an array") << QByteArray("[]") << "the file is no world";
        QTest::newRow("no maps") << QByteArray("{\"type\": \"world\"}") << "the world has no list of maps";
        // Maps count from 1 in the reason, so the second entry is map 2; a good first entry does
        // not stop the check of the rest.
        QTest::newRow("missing level") << world(good + ",{\"fileName\": \"levels/gone.tmx\", \"x\": 985, \"y\": 0, \"width\": 921, \"height\": 649}")
                                       << "map 2: the level \"levels/gone.tmx\" does not exist";
        // A stage must be a .tmx file, judged by its name.
        QTest::newRow("not a level") << world("{\"fileName\": \"objects/ground1.bmp\", \"x\": 0, \"y\": 0, \"width\": 921, \"height\": 649}")
                                     << "map 1: \"objects/ground1.bmp\" is no level: a stage is a .tmx file";
        // The entry exists but is a folder, and is refused as no level.
        QTest::newRow("a folder named like a level") << world("{\"fileName\": \"levels\", \"x\": 0, \"y\": 0, \"width\": 1, \"height\": 1}")
                                                      << "map 1: \"levels\" is no level";
        QTest::newRow("no file name") << world("{\"x\": 0, \"y\": 0, \"width\": 921, \"height\": 649}") << "map 1: it names no file";
        QTest::newRow("map no object") << world("12") << "map 1: it is no JSON object";
        // Whole numbers only: a string, 0.5, 1e300, which no int holds, and a missing height are
        // each refused.
        QTest::newRow("x as text") << world("{\"fileName\": \"levels/one.tmx\", \"x\": \"0\", \"y\": 0, \"width\": 921, \"height\": 649}")
                                   << "map 1: \"x\" is not a whole number";
        QTest::newRow("half a pixel") << world("{\"fileName\": \"levels/one.tmx\", \"x\": 0, \"y\": 0.5, \"width\": 921, \"height\": 649}")
                                      << "map 1: \"y\" is not a whole number";
        QTest::newRow("huge x") << world("{\"fileName\": \"levels/one.tmx\", \"x\": 1e300, \"y\": 0, \"width\": 921, \"height\": 649}")
                                << "map 1: \"x\" is not a whole number";
        QTest::newRow("no height") << world("{\"fileName\": \"levels/one.tmx\", \"x\": 0, \"y\": 0, \"width\": 921}")
                                   << "map 1: \"height\" is not a whole number";
        // Zero is a whole number but is refused, as width and height must be above 0.
        QTest::newRow("zero width") << world("{\"fileName\": \"levels/one.tmx\", \"x\": 0, \"y\": 0, \"width\": 0, \"height\": 649}")
                                    << "map 1: its width and height are not above 0";
    }

    // The reason names the file; the game held before, and the file, stay as they were.
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(testsupport::writeFile(world(), bytes));
        const QString message = refusal(world());
        // Every reason follows a prefix naming the world file.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot read file \"%1\": ").arg(world())), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));

        script::GameDocument game;
        // load throws the same refusal and keeps it: no stages, and problem() gives the same
        // message.
        QVERIFY_THROWS_EXCEPTION(gfx::Error, game.load(world()));
        QVERIFY(game.stages().isEmpty());
        QCOMPARE(game.problem(), message);
        // Nothing overwrites the refused file.
        QVERIFY_THROWS_EXCEPTION(gfx::Error, game.insertStage(0, m_levels[0]));
        QCOMPARE(testsupport::readFile(world()), bytes);
        QCOMPARE(game.history().count(), 0);
    }

    void missingWorldFile()
    {
        // Read directly, a missing world is refused with the system's reason, while load treats it
        // as an empty game with no problem and does not create the file.
        QVERIFY(refusal(world()).contains(QStringLiteral("No such file or directory")));
        script::GameDocument game;
        game.load(world());
        QVERIFY(game.stages().isEmpty());
        QVERIFY(game.problem().isEmpty());
        QVERIFY(!QFileInfo::exists(world()));
    }

    // Each step writes the world at once, undo and redo write it back; the file always holds the
    // stages held.
    void stepsWriteTheWorld()
    {
        script::GameDocument game;
        game.load(world());
        QStringList seen;
        // Checks the held stages, the file read back and matchesFile() after each step, so memory
        // and file never part.
        const auto check = [&](const QStringList &expected) {
            QStringList held;
            for (const script::Stage &stage : game.stages())
                held << stage.levelPath;
            QCOMPARE(held, expected);
            QCOMPARE(script::stageLevelPaths(world()), expected);
            QVERIFY(game.matchesFile());
        };
        game.insertStage(0, m_levels[0]);
        check({m_levels[0]});
        game.insertStage(1, m_levels[2]);
        // Inserting at 1 twice pushes the earlier one on: one, two, three.
        game.insertStage(1, m_levels[1]);
        check(m_levels);
        // Stage 2 to the front: three, one, two.
        game.moveStage(2, 0);
        check({m_levels[2], m_levels[0], m_levels[1]});
        game.setStageLevel(1, m_levels[1]);
        check({m_levels[2], m_levels[1], m_levels[1]});
        game.removeStage(0);
        check({m_levels[1], m_levels[1]});
        // Six steps, one history entry each, all with one undo text.
        QCOMPARE(game.history().count(), 6);
        QCOMPARE(game.history().undoText(), QStringLiteral("изменение игры"));

        game.undo();
        check({m_levels[2], m_levels[1], m_levels[1]});
        // Two more undos take back the level change and the move: one, two, three.
        game.undo();
        game.undo();
        check(m_levels);
        game.redo();
        check({m_levels[2], m_levels[0], m_levels[1]});
        // Undoing past the first step changes nothing more: the game is empty and the file holds
        // an empty maps list rather than being removed.
        for (int i = 0; i < 10; ++i)
            game.undo();
        check({});
        QCOMPARE(gamefixture::worldJson(world()).value(QStringLiteral("maps")).toArray().size(), 0);

        // A change from outside is noticed, and a load takes it.
        script::writeWorld({m_levels[1]}, world());
        QVERIFY(!game.matchesFile());
        game.load(world());
        check({m_levels[1]});
        QCOMPARE(game.history().count(), 0);
    }

    // A step whose file cannot be written changes nothing: neither the game nor its history.
    void failedWriteChangesNothing()
    {
        script::GameDocument game;
        game.load(world());
        game.insertStage(0, m_levels[0]);
        const QByteArray before = testsupport::readFile(world());
        QVERIFY(QFile::remove(world()));
        // A folder at the world's path makes every write fail.
        QVERIFY(QDir().mkdir(world())); // a folder where the file must go
        // The failed insert leaves one stage and one history entry; the failed undo leaves the
        // index at 1.
        QVERIFY_THROWS_EXCEPTION(gfx::Error, game.insertStage(1, m_levels[1]));
        QCOMPARE(game.stages().size(), 1);
        QCOMPARE(game.history().count(), 1);
        QVERIFY_THROWS_EXCEPTION(gfx::Error, game.undo());
        QCOMPARE(game.stages().size(), 1);
        QCOMPARE(game.history().index(), 1);
        QVERIFY(QDir().rmdir(world()));
        QVERIFY(testsupport::writeFile(world(), before));
        // Once the file can be written again, undo runs and empties the game.
        game.undo();
        QVERIFY(game.stages().isEmpty());
    }

    // The comment is the level's map property: written there, taken back by undo, read by Tiled.
    void commentsKeptInTheLevels()
    {
        // Tiled from the test tools exports the levels below; problem() says why it is missing.
        testsupport::ToolEnvironment tools;
        QVERIFY2(tools.problem().isEmpty(), qPrintable(tools.problem()));
        // Rewrites level two with a comment, shade 2 as in init.
        makeLevel(m_ws->path(), m_levels[1], 2, QStringLiteral("Уровень с монетами"));
        script::writeWorld(m_levels, world());
        script::GameDocument game;
        game.load(world());
        QCOMPARE(game.stages().at(1).comment, QStringLiteral("Уровень с монетами"));
        QVERIFY(game.stages().at(0).comment.isEmpty());

        QStringList written;
        // Each setComment signals the level's path and the comment written.
        connect(&game, &script::GameDocument::commentWritten, this, [&](const QString &path, const QString &comment) {
            written << QFileInfo(path).fileName() + QLatin1Char('=') + comment;
        });
        // Quotes, & and angle brackets must come back unchanged from the level file.
        game.setComment(0, QStringLiteral("Начало: \"ключ\" & <дверь>"));
        game.setComment(1, QString());
        QCOMPARE(written, QStringList({QStringLiteral("one.tmx=Начало: \"ключ\" & <дверь>"), QStringLiteral("two.tmx=")}));
        QCOMPARE(script::levelComment(m_levels[0]), QStringLiteral("Начало: \"ключ\" & <дверь>"));
        QCOMPARE(script::levelComment(m_levels[1]), QString());
        // The level keeps its objects, and takes no property for an empty comment.
        const level::OpenedLevel one = level::openLevel(m_levels[0]);
        QCOMPARE(one.placements.size(), 1);
        QVERIFY(one.leftOut.isEmpty());
        // An empty comment leaves no comment property in the file.
        QVERIFY(!testsupport::readFile(m_levels[1]).contains("comment"));
        // The world did not change for a comment.
        QCOMPARE(script::stageLevelPaths(world()), m_levels);

        QDir().mkpath(m_ws->file(QStringLiteral("export")));
        for (int i = 0; i < 3; ++i) {
            const QString json = m_ws->file(QStringLiteral("export/%1.json").arg(i));
            // Tiled exports each level to JSON; its map properties must hold the comment as a
            // string, or none for an empty one, matching the stage.
            const QString failure = tools.run(tools.tiled(), {QStringLiteral("--export-map"), QStringLiteral("json"), m_levels[i], json});
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            const QJsonArray properties = gamefixture::worldJson(json).value(QStringLiteral("properties")).toArray();
            QString comment;
            for (const QJsonValue &p : properties)
                if (p.toObject().value(QStringLiteral("name")).toString() == QLatin1String("comment")) {
                    QCOMPARE(p.toObject().value(QStringLiteral("type")).toString(), QStringLiteral("string"));
                    comment = p.toObject().value(QStringLiteral("value")).toString();
                }
            QCOMPARE(comment, game.stages().at(i).comment);
        }

        // Undo takes back one comment at a time, last first: level two's returns, then level one's
        // goes.
        game.undo();
        QCOMPARE(script::levelComment(m_levels[1]), QStringLiteral("Уровень с монетами"));
        game.undo();
        QCOMPARE(script::levelComment(m_levels[0]), QString());
    }

    // A level file holding what a level does not keep is not rewritten for its comment.
    void commentRefusedForAThickerFile()
    {
        QByteArray tmx = testsupport::readFile(m_levels[0]);
        // A tile layer the level model does not keep, put before the object layer, lands the level
        // in leftOut.
        tmx.replace("<objectgroup", "<layer id=\"9\" name=\"Ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data></layer><objectgroup");
        QVERIFY(testsupport::writeFile(m_levels[0], tmx));
        QVERIFY(!level::openLevel(m_levels[0]).leftOut.isEmpty());
        script::writeWorld(m_levels, world());
        script::GameDocument game;
        game.load(world());
        // Rewriting would lose that layer, so setComment throws, the file keeps its bytes and the
        // stage keeps no comment.
        QVERIFY_THROWS_EXCEPTION(gfx::Error, game.setComment(0, QStringLiteral("нет")));
        QCOMPARE(testsupport::readFile(m_levels[0]), tmx);
        QVERIFY(game.stages().at(0).comment.isEmpty());
    }

    // The thumbnail is the top-left of the level as the canvas draws it: black ground, the
    // background from (10, 5).
    void thumbnailIsTheLevelsCorner()
    {
        const QImage thumbnail = script::stageThumbnail(m_levels[2]);
        // The background covers 10..309 by 5..204, so in the 137 x 81 corner (9, 40) and (40, 4)
        // lie outside it and are black, while (10, 5) and (136, 80) lie inside.
        QCOMPARE(thumbnail.size(), QSize(137, 81));
        QCOMPARE(thumbnail.pixel(9, 40), qRgb(0, 0, 0));
        QCOMPARE(thumbnail.pixel(40, 4), qRgb(0, 0, 0));
        // levels[2] was made with shade 3.
        QCOMPARE(thumbnail.pixel(10, 5), gamefixture::levelColour(3));
        QCOMPARE(thumbnail.pixel(136, 80), gamefixture::levelColour(3));
    }

    // The fuzz seeds of the world reader, read as the storyboard reads a world: each is taken or
    // refused with a reason, never more.
    void fuzzSeedsReadOrRefused()
    {
        QVERIFY(QDir().mkpath(m_ws->file(QStringLiteral("levels"))));
        // Stub levels that the seed worlds name, enough for the reader to take them.
        for (const char *name : {"levels/a.tmx", "levels/b.tmx", "c.tmx"})
            QVERIFY(testsupport::writeFile(m_ws->file(QString::fromLatin1(name)), "<map/>"));
        // The seed files sit in the fuzz folder, found from BREVANTO_TESTDATA.
        QDirIterator seeds(QStringLiteral(BREVANTO_TESTDATA "/../../fuzz/seeds/world"), QDir::Files);
        int taken = 0;
        int refused = 0;
        while (seeds.hasNext()) {
            QVERIFY(testsupport::writeFile(world(), testsupport::readFile(seeds.next())));
            if (refusal(world()).isEmpty())
                ++taken;
            else
                ++refused;
        }
        // At least three of each, so the seeds cover both outcomes.
        QVERIFY(taken >= 3);
        QVERIFY(refused >= 3);
        QVERIFY(testsupport::writeFile(world(), testsupport::readFile(QStringLiteral(BREVANTO_TESTDATA "/../../fuzz/seeds/world/moved-in-tiled.world"))));
        // This seed's maps sort by x to c.tmx, then b, then a.
        QCOMPARE(script::stageLevelPaths(world()),
                 QStringList({m_ws->file(QStringLiteral("c.tmx")), m_ws->file(QStringLiteral("levels/b.tmx")),
                              m_ws->file(QStringLiteral("levels/a.tmx"))}));
    }
};

QTEST_MAIN(TestGameWorld)
#include "test_gameworld.moc"
