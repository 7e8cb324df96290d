// A level's events in its file: written as the map property "events" and read back as they were;
// kept by Tiled through its own export and save; and refused, with the file, the property's line
// and column, the row and the reason, when the property holds anything our writer would not write.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/eventsjson.h"
#include "level/model/levelfile.h"
#include "support/testsupport.h"
#include "support/toolenvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {

using level::eventItem;
using level::objectItem;

// Builds a comparison condition such as player-speed >= 50 from a type, a relation and a value.
level::EventItem compared(const QString &type, const QString &relation, int value)
{
    level::EventItem i = eventItem(type);
    i.relation = relation;
    i.value = value;
    return i;
}

// Sets the time field used by "every" and the timer conditions.
level::EventItem timed(const QString &type, int time)
{
    level::EventItem i = eventItem(type);
    i.time = time;
    return i;
}

// Every condition and action with parameters that differ from their defaults.
level::Events everyItem()
{
    level::EventItem compare = eventItem(QStringLiteral("compare"));
    // Each operand of "compare" is a pair of a name and a number; here a uses the name "value9",
    // and b uses the number -12 with an empty name.
    compare.a = {QStringLiteral("value9"), 0};
    compare.relation = QStringLiteral("<=");
    compare.b = {QString(), -12};
    level::EventItem count = objectItem(QStringLiteral("object-count"), QStringLiteral("coin"));
    count.relation = QStringLiteral("!=");
    count.value = 4;
    level::EventItem zone = objectItem(QStringLiteral("zone-count"), QStringLiteral("hero"));
    // A negative x and a height of 1 check that the zone's sign and its thin size survive the
    // round trip.
    zone.zone = QRect(-5, 10, 200, 1);
    zone.relation = QStringLiteral(">");
    zone.value = 0;
    level::EventItem key = eventItem(QStringLiteral("key-pressed"));
    // A punctuation key code alongside the named key "enter" below.
    key.key = QStringLiteral("#");
    level::EventItem twice = eventItem(QStringLiteral("key-double-pressed"));
    twice.key = QStringLiteral("enter");
    level::EventItem set = eventItem(QStringLiteral("set"));
    set.target = QStringLiteral("player-speed");
    set.value = 70;
    level::EventItem add = eventItem(QStringLiteral("add"));
    add.target = QStringLiteral("lives");
    add.value = -1;
    level::EventItem create = objectItem(QStringLiteral("create"), QStringLiteral("coin"));
    // A negative coordinate, to check the sign survives.
    create.at = QPoint(300, -40);
    level::EventItem move = objectItem(QStringLiteral("move-to"), QStringLiteral("hero"));
    move.at = QPoint(0, 649);
    // Five rows; the last has no actions, so an empty action list must survive the round trip too.
    return {
        {{eventItem(QStringLiteral("always")), compare, eventItem(QStringLiteral("level-start"))}, {set, add}},
        {{eventItem(QStringLiteral("never")), eventItem(QStringLiteral("level-end")), count, zone}, {eventItem(QStringLiteral("reset-timer"))}},
        {{key, twice, eventItem(QStringLiteral("any-key-pressed"))}, {objectItem(QStringLiteral("destroy"), QStringLiteral("coin")), create, move}},
        {{compared(QStringLiteral("player-speed"), QStringLiteral(">="), 50), compared(QStringLiteral("player-lives"), QStringLiteral("="), 2),
          eventItem(QStringLiteral("player-lives-zero"))},
         {eventItem(QStringLiteral("end-level")), eventItem(QStringLiteral("restart-level")), eventItem(QStringLiteral("game-over"))}},
        {{timed(QStringLiteral("every"), 150), timed(QStringLiteral("timer-equals"), 0), timed(QStringLiteral("timer-greater"), 6000),
          timed(QStringLiteral("timer-less"), 99), objectItem(QStringLiteral("touches"), QStringLiteral("coin"))},
         {}},
    };
}

QString xmlEscaped(const QString &text)
{
    // QString::toHtmlEscaped turns <, >, & and " into entities, which is what an XML attribute
    // value needs.
    return text.toHtmlEscaped();
}

} // namespace

class EventsFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_ws;
    // Two placements built once in initTestCase; every save writes them, so object names "coin"
    // and "hero" are always present.
    QList<level::Placement> m_level;

    QString save(const QString &name, const level::Events &events) const
    {
        // Files go to the levels folder of the one workspace shared by every test.
        const QString path = m_ws->file(QStringLiteral("levels/") + name);
        level::saveLevel(path, m_level, events);
        return path;
    }

private slots:
    // A coin and a hero, each with its object file.
    void initTestCase()
    {
        // One workspace for the whole test case, so the object files made here stay in place for
        // every later test.
        m_ws = std::make_unique<testsupport::TempWorkspace>();
        QVERIFY(QDir().mkpath(m_ws->objects()) && QDir().mkpath(m_ws->file(QStringLiteral("levels"))));
        for (const QString &name : {QStringLiteral("coin"), QStringLiteral("hero")}) {
            level::Placement p;
            // Both files are named after the object; those names are what events use in their
            // "object" parameter, without the extension.
            p.picturePath = m_ws->objects() + QLatin1Char('/') + name + QStringLiteral(".bmp");
            p.objectFile = m_ws->objects() + QLatin1Char('/') + name + QStringLiteral(".bvt");
            p.kind = QStringLiteral("fon");
            // x = 0 for the coin and 40 for the hero.
            p.x = m_level.size() * 40;
            p.y = 20;
            // Both files exist on disk before any level is saved or opened.
            gfx::saveBmp(testsupport::patternPicture(16, 16), p.picturePath);
            QVERIFY(testsupport::writeFile(p.objectFile, "fon\r\n"));
            m_level << p;
        }
    }

    void writtenAndReadBack()
    {
        const level::Events events = everyItem();
        const level::OpenedLevel opened = level::openLevel(save(QStringLiteral("every item.tmx"), events));
        // An empty leftOut means nothing in the file was dropped while reading.
        QCOMPARE(opened.leftOut, QStringList());
        QCOMPARE(opened.events.size(), events.size());
        // Rows are compared one by one so a failure names the row, counting from 1.
        for (qsizetype row = 0; row < events.size(); ++row)
            QVERIFY2(opened.events[row] == events[row], qPrintable(QString::number(row + 1)));
    }

    // No events, no property: the file is what it was before levels had events.
    void noEventsNoProperty()
    {
        const QString path = save(QStringLiteral("quiet.tmx"), {});
        // The raw file text is searched, so even an empty property would count.
        QVERIFY(!testsupport::readFile(path).contains("name=\"events\""));
        QVERIFY(level::openLevel(path).events.isEmpty());
    }

    // Tiled reads the property as a string holding our JSON, and keeps it through its own save.
    void tiledKeepsTheEvents()
    {
        testsupport::ToolEnvironment tools;
        // Fails with the reason when the tool environment reports a problem, for example when
        // Tiled cannot be run.
        QVERIFY2(tools.problem().isEmpty(), qPrintable(tools.problem()));
        const level::Events events = everyItem();
        const QString level = save(QStringLiteral("for Tiled.tmx"), events);
        const QString json = m_ws->file(QStringLiteral("levels/for Tiled.json"));
        // Tiled exports the saved map as a JSON map.
        QString failure = tools.run(tools.tiled(), {QStringLiteral("--export-map"), QStringLiteral("json"), level, json});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QJsonArray properties =
            QJsonDocument::fromJson(testsupport::readFile(json)).object().value(QStringLiteral("properties")).toArray();
        // Exactly one map property, because these levels have no comment.
        QCOMPARE(properties.size(), 1);
        const QJsonObject property = properties.first().toObject();
        QCOMPARE(property.value(QStringLiteral("name")).toString(), QStringLiteral("events"));
        QCOMPARE(property.value(QStringLiteral("type")).toString(), QStringLiteral("string"));
        // The exported string is parsed with the level's object names; json is the path that
        // messages name.
        QCOMPARE(level::readEvents(property.value(QStringLiteral("value")).toString(), {QStringLiteral("coin"), QStringLiteral("hero")},
                                   json, {}),
                 events);

        const QString back = m_ws->file(QStringLiteral("levels/saved by Tiled.tmx"));
        // Exporting the JSON back to TMX must keep the events unchanged for openLevel.
        failure = tools.run(tools.tiled(), {QStringLiteral("--export-map"), QStringLiteral("tmx"), json, back});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(level::openLevel(back).events, events);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("reason");

        // A two-row document whose first row is valid, so each error lands in row 2; this checks
        // that rows after the first are read and counted from 1.
        const auto row = [](const char *items) {
            return QByteArray("[{\"conditions\":[{\"type\":\"always\"}],\"actions\":[]},{\"conditions\":%1,\"actions\":[]}]")
                .replace("%1", items);
        };
        // One valid row whose actions are given, for errors that only actions can have.
        const auto action = [](const char *items) {
            return QByteArray("[{\"conditions\":[{\"type\":\"always\"}],\"actions\":%1}]").replace("%1", items);
        };
        QTest::newRow("no JSON") << QByteArray("[{") << QByteArray("the events are no JSON");
        QTest::newRow("an object") << QByteArray("{\"conditions\":[]}") << QByteArray("the events are no JSON array of rows");
        QTest::newRow("a row that is a number") << QByteArray("[1]") << QByteArray("events, row 1: a row is {");
        QTest::newRow("no conditions") << QByteArray("[{\"conditions\":[],\"actions\":[]}]") << QByteArray("events, row 1: a row has at least one condition");
        QTest::newRow("an item that is text") << row("[\"always\"]") << QByteArray("events, row 2: an item is not an object");
        QTest::newRow("unknown condition") << row("[{\"type\":\"sometimes\"}]") << QByteArray("events, row 2: the condition \"sometimes\" is not known");
        // Conditions and actions are known separately, so an action's name in the condition list
        // is unknown there.
        QTest::newRow("an action as a condition") << row("[{\"type\":\"game-over\"}]") << QByteArray("the condition \"game-over\" is not known");
        QTest::newRow("unknown action") << action("[{\"type\":\"explode\"}]") << QByteArray("events, row 1: the action \"explode\" is not known");
        QTest::newRow("a parameter too many") << row("[{\"type\":\"always\",\"object\":\"coin\"}]") << QByteArray("\"always\" takes no \"object\"");
        QTest::newRow("a parameter missing") << row("[{\"type\":\"touches\"}]") << QByteArray("\"touches\" has no \"object\"");
        QTest::newRow("an object the level lacks") << row("[{\"type\":\"touches\",\"object\":\"ghost\"}]") << QByteArray("the level has no object \"ghost\"");
        // Objects are named without the file extension.
        QTest::newRow("an object with its extension") << row("[{\"type\":\"touches\",\"object\":\"coin.bvt\"}]") << QByteArray("the level has no object \"coin.bvt\"");
        QTest::newRow("unknown key") << row("[{\"type\":\"key-pressed\",\"key\":\"F5\"}]") << QByteArray("\"F5\" is no phone key code");
        QTest::newRow("unknown relation") << row("[{\"type\":\"player-lives\",\"relation\":\"==\",\"value\":1}]") << QByteArray("\"==\" is no relation");
        QTest::newRow("unknown value name") << row("[{\"type\":\"compare\",\"a\":\"score\",\"relation\":\"=\",\"b\":1}]")
                                            << QByteArray("not a whole number or a value's name");
        // 1.5 and the text "1" are both refused; a value must be a whole JSON number.
        QTest::newRow("a fraction") << row("[{\"type\":\"player-speed\",\"relation\":\"=\",\"value\":1.5}]") << QByteArray("not a whole number");
        QTest::newRow("a number as text") << row("[{\"type\":\"player-speed\",\"relation\":\"=\",\"value\":\"1\"}]") << QByteArray("not a whole number");
        // "every" needs a time above 0, while the timer conditions accept 0, as everyItem uses
        // with timer-equals, and refuse only negative times.
        QTest::newRow("every 0") << row("[{\"type\":\"every\",\"time\":0}]") << QByteArray("\"every\" needs a time above 0");
        QTest::newRow("a time below 0") << row("[{\"type\":\"timer-less\",\"time\":-1}]") << QByteArray("a time below 0");
        QTest::newRow("a zone of three numbers") << row("[{\"type\":\"zone-count\",\"object\":\"coin\",\"zone\":[1,2,3],\"relation\":\"=\",\"value\":0}]")
                                                 << QByteArray("not [x, y, width, height] in whole numbers");
        // The timer can be read by conditions but not changed by "set".
        QTest::newRow("the timer set") << action("[{\"type\":\"set\",\"target\":\"timer\",\"value\":0}]") << QByteArray("\"timer\" is no value an action can change");
    }

    // Each refusal names the file and the property's place, and no level is opened.
    void refused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, reason);
        // A valid one-row level is saved first so the file has an events property whose value can
        // be replaced.
        const QString path = save(QStringLiteral("broken.tmx"), {{{eventItem(QStringLiteral("always"))}, {}}});
        QByteArray text = testsupport::readFile(path);
        const qsizetype at = text.indexOf("<property name=\"events\" value=\"");
        QVERIFY(at >= 0);
        const qsizetype valueStart = at + qsizetype(qstrlen("<property name=\"events\" value=\""));
        // The first quote after the opening one closes the attribute, since quotes inside an
        // attribute value are written escaped.
        const qsizetype valueEnd = text.indexOf('"', valueStart);
        // The JSON is escaped for an XML attribute value before it replaces the old value.
        text.replace(valueStart, valueEnd - valueStart, xmlEscaped(QString::fromUtf8(json)).replace(QLatin1Char('"'), QStringLiteral("&quot;")).toUtf8());
        QVERIFY(testsupport::writeFile(path, text));
        // The property's line, counting from 1: the newlines before it plus one.
        const int line = int(text.left(at).count('\n')) + 1;
        try {
            level::openLevel(path);
            QFAIL("the level was opened");
        } catch (const gfx::Error &error) {
            const QString message = error.message();
            QVERIFY2(message.contains(path), qPrintable(message));
            // Only the line is checked; the message must also name a column, but no number is
            // required.
            QVERIFY2(message.contains(QStringLiteral("line %1, column").arg(line)), qPrintable(message));
            QVERIFY2(message.contains(QString::fromUtf8(reason)), qPrintable(message));
        }
    }
};

QTEST_MAIN(EventsFileTest)
#include "test_eventsfile.moc"
