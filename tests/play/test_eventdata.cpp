// A level's events and object files as the game core takes them, read from a saved level: every
// condition and action with its parameters, the object files as kinds, and a row the core cannot
// take left out.
#include "level/model/events.h"
#include "level/model/levelfile.h"
#include "play/data/eventdata.h"
#include "play/data/levelload.h"
#include "playfixture.h"
#include "runtime/game.h"
#include "support/testsupport.h"

#include <QTest>

#include <algorithm>

using C = runtime::ConditionType;
using A = runtime::ActionType;
using V = runtime::ValueName;
using R = runtime::Relation;

// Lets an EventItem be a QTest data column.
Q_DECLARE_METATYPE(level::EventItem)

namespace {

level::EventItem item(const char *type)
{
    // Only the type is set; every other field keeps its default, so items without parameters need
    // nothing more.
    level::EventItem made;
    made.type = QString::fromLatin1(type);
    return made;
}

// Takes the item by value, lets the lambda fill in its parameters and returns the changed copy, so
// a row's item is one expression.
level::EventItem with(level::EventItem made, const std::function<void(level::EventItem &)> &set)
{
    set(made);
    return made;
}

// Each condition of the file with the core's condition it becomes; "coin" is object file 2.
QList<std::pair<level::EventItem, runtime::Condition>> conditions()
{
    // An operand naming a value has that name and number 0; a literal, as b of the first compare,
    // has an empty name and the number.
    const auto named = [](const char *name) { return level::Operand{QString::fromLatin1(name), 0}; };
    // Kinds follow first placement in placements(): ground 0, hero 1, coin 2. Edge values are
    // included: a zone of zero height, negative operands and coordinates, and times of 0 and 6001.
    return {
        {item("always"), {.type = C::Always}},
        {item("never"), {.type = C::Never}},
        {with(item("compare"), [&](auto &i) { i.a = named("value3"); i.relation = QStringLiteral("<="); i.b = {{}, -12}; }),
         {.type = C::Compare, .relation = R::LessOrEqual, .a = {V::Value3}, .b = {std::nullopt, -12}}},
        {with(item("compare"), [&](auto &i) { i.a = named("timer"); i.relation = QStringLiteral("!="); i.b = named("player-speed"); }),
         {.type = C::Compare, .relation = R::NotEqual, .a = {V::Timer}, .b = {V::PlayerSpeed}}},
        {with(item("compare"), [&](auto &i) { i.a = named("lives"); i.relation = QStringLiteral(">"); i.b = named("value9"); }),
         {.type = C::Compare, .relation = R::Greater, .a = {V::Lives}, .b = {V::Value9}}},
        {item("level-start"), {.type = C::LevelStart}},
        {item("level-end"), {.type = C::LevelEnd}},
        {with(item("object-count"), [](auto &i) { i.object = QStringLiteral("coin"); i.relation = QStringLiteral(">="); i.value = 4; }),
         {.type = C::ObjectCount, .kind = 2, .relation = R::GreaterOrEqual, .value = 4}},
        {with(item("zone-count"), [](auto &i) { i.object = QStringLiteral("hero"); i.zone = QRect(-3, 4, 50, 0); i.relation = QStringLiteral("<"); i.value = 1; }),
         {.type = C::ZoneCount, .kind = 1, .relation = R::Less, .value = 1, .zone = {-3, 4, 50, 0}}},
        {with(item("touches"), [](auto &i) { i.object = QStringLiteral("ground"); }), {.type = C::Touches, .kind = 0}},
        {with(item("key-pressed"), [](auto &i) { i.key = QStringLiteral("#"); }), {.type = C::KeyPressed, .key = runtime::Key::Hash}},
        {with(item("key-double-pressed"), [](auto &i) { i.key = QStringLiteral("ls"); }),
         {.type = C::KeyDoublePressed, .key = runtime::Key::SoftLeft}},
        {item("any-key-pressed"), {.type = C::AnyKeyPressed}},
        {with(item("player-speed"), [](auto &i) { i.relation = QStringLiteral("="); i.value = 55; }),
         {.type = C::PlayerSpeed, .relation = R::Equal, .value = 55}},
        {with(item("player-lives"), [](auto &i) { i.relation = QStringLiteral("<"); i.value = 2; }),
         {.type = C::PlayerLives, .relation = R::Less, .value = 2}},
        {item("player-lives-zero"), {.type = C::PlayerLivesZero}},
        {with(item("every"), [](auto &i) { i.time = 150; }), {.type = C::Every, .time = 150}},
        {with(item("timer-equals"), [](auto &i) { i.time = 0; }), {.type = C::TimerEquals, .time = 0}},
        {with(item("timer-greater"), [](auto &i) { i.time = 6001; }), {.type = C::TimerGreater, .time = 6001}},
        {with(item("timer-less"), [](auto &i) { i.time = 99; }), {.type = C::TimerLess, .time = 99}},
    };
}

QList<std::pair<level::EventItem, runtime::Action>> actions()
{
    // Actions name the same kinds as the conditions and the same value names as targets; create
    // and move-to take points with negative and large coordinates.
    return {
        {with(item("set"), [](auto &i) { i.target = QStringLiteral("lives"); i.value = -1; }),
         {.type = A::Set, .target = V::Lives, .value = -1}},
        {with(item("add"), [](auto &i) { i.target = QStringLiteral("player-speed"); i.value = 7; }),
         {.type = A::Add, .target = V::PlayerSpeed, .value = 7}},
        {with(item("add"), [](auto &i) { i.target = QStringLiteral("value1"); i.value = 10; }),
         {.type = A::Add, .target = V::Value1, .value = 10}},
        {with(item("destroy"), [](auto &i) { i.object = QStringLiteral("coin"); }), {.type = A::Destroy, .kind = 2}},
        {with(item("create"), [](auto &i) { i.object = QStringLiteral("hero"); i.at = QPoint(-5, 900); }),
         {.type = A::Create, .kind = 1, .at = {-5, 900}}},
        {with(item("move-to"), [](auto &i) { i.object = QStringLiteral("ground"); i.at = QPoint(3, 4); }),
         {.type = A::MoveTo, .kind = 0, .at = {3, 4}}},
        {item("reset-timer"), {.type = A::ResetTimer}},
        {item("end-level"), {.type = A::EndLevel}},
        {item("restart-level"), {.type = A::RestartLevel}},
        {item("game-over"), {.type = A::GameOver}},
    };
}

// The ground (a background), the hero (an active object steered by the arrows at one pixel a
// step) and two coins (backgrounds, 4 x 4), the ground placed again last.
QList<level::Placement> placements(const testsupport::TempWorkspace &work)
{
    // The ground is 20 by 20 at 300, 300, away from the others.
    const level::Placement ground =
        playfixture::background(work.objects(), QStringLiteral("ground"), testsupport::patternPicture(20, 20), {300, 300});
    // Two 6 by 6 frames and an Entries of only "0"; at 0, 0 the hero spans x 0 to 5, so the coin
    // at x 6 is not touched until the hero moves right.
    level::Placement hero = playfixture::active(work.objects(), QStringLiteral("hero"), 2, playfixture::Entries(),
                                                playfixture::strip(2, {6, 6}), {0, 0});
    hero.movement = playfixture::arrows(30);
    level::Placement coin =
        playfixture::background(work.objects(), QStringLiteral("coin"), testsupport::patternPicture(4, 4), {6, 0});
    // The copy is made before the transparent colour is set, so only the first coin has one; that
    // coin is also the first of its kind.
    level::Placement secondCoin = coin;
    secondCoin.x = 40;
    coin.transparent = qRgb(255, 0, 255);
    level::Placement lastGround = ground;
    // The ground placed again, so a repeated object file must map to kind 0 rather than a new
    // kind.
    lastGround.x = 500;
    return {ground, hero, coin, secondCoin, lastGround};
}

} // namespace

class EventDataTest : public QObject {
    Q_OBJECT

private slots:
    // Saved in the level file, opened again and read for play: each item becomes the core's.
    void everyItemFromTheFile()
    {
        // One row per condition with no actions, then one always row holding every action, so read
        // row r matches condition r and the last row holds all actions.
        testsupport::TempWorkspace work;
        level::Events events;
        for (const auto &[condition, expected] : conditions())
            events << level::EventRow{{condition}, {}};
        level::EventRow allActions{{item("always")}, {}};
        for (const auto &[action, expected] : actions())
            allActions.actions << action;
        events << allActions;
        const QString path = work.file(QStringLiteral("level.tmx"));
        // Saved and opened again, so what is read for play is the file's content, not the model as
        // built.
        level::saveLevel(path, placements(work), events);
        const level::OpenedLevel opened = level::openLevel(path);
        QCOMPARE(opened.events.size(), events.size());

        const runtime::LevelData read = play::readLevelData(opened.placements, opened.events);
        QCOMPARE(read.events.size(), size_t(events.size()));
        const auto expectedConditions = conditions();
        for (qsizetype r = 0; r < expectedConditions.size(); ++r) {
            QCOMPARE(read.events[size_t(r)].conditions.size(), size_t(1));
            // The message names the row counted from 1 and its item type.
            QVERIFY2(read.events[size_t(r)].conditions[0] == expectedConditions[r].second,
                     qPrintable(QStringLiteral("row %1: %2").arg(r + 1).arg(expectedConditions[r].first.type)));
            QVERIFY(read.events[size_t(r)].actions.empty());
        }
        const runtime::EventRow &last = read.events.back();
        const auto expectedActions = actions();
        QCOMPARE(last.actions.size(), size_t(expectedActions.size()));
        for (qsizetype a = 0; a < expectedActions.size(); ++a)
            QVERIFY2(last.actions[size_t(a)] == expectedActions[a].second, qPrintable(expectedActions[a].first.type));
    }

    // The object files are the kinds, in the order they are first placed; each kind is its first
    // placed object without steering; every object knows its kind.
    void objectFilesAreKinds()
    {
        testsupport::TempWorkspace work;
        const runtime::LevelData read = play::readLevelData(placements(work));
        // Five placements but three object files.
        QCOMPARE(read.kinds.size(), size_t(3));
        std::vector<int> kinds;
        for (const runtime::ObjectData &object : read.objects)
            kinds.push_back(object.kind);
        QCOMPARE(kinds, (std::vector<int>{0, 1, 2, 2, 0}));
        for (int k = 0; k < 3; ++k) {
            const auto first = std::find_if(read.objects.begin(), read.objects.end(),
                                            [&](const runtime::ObjectData &o) { return o.kind == k; });
            // A kind is its first object copied with steering cleared; the hero's steering is
            // present on the object and absent from its kind.
            runtime::ObjectData expected = *first;
            expected.steering.reset();
            QVERIFY2(read.kinds[size_t(k)] == expected, qPrintable(QString::number(k)));
        }
        QVERIFY(read.objects[1].steering);
        QVERIFY(read.kinds[1].sheet >= 0);
        // The first coin's transparent colour reaches kind 2, while the second coin, copied before
        // it was set, has none.
        QVERIFY(read.kinds[2].transparent);
        QVERIFY(!read.objects[3].transparent);
    }

    // Read from the files, the rows play: the hero moving onto the first coin collects it.
    void theReadLevelPlays()
    {
        testsupport::TempWorkspace work;
        const level::Events events{
            {{with(item("touches"), [](auto &i) { i.object = QStringLiteral("coin"); })},
             {with(item("destroy"), [](auto &i) { i.object = QStringLiteral("coin"); }),
              with(item("add"), [](auto &i) { i.target = QStringLiteral("value1"); i.value = 10; })}}};
        // valuesUsed lists only value 1, the one value the rows name.
        runtime::Game game{runtime::World(play::readLevelData(placements(work), events))};
        QCOMPARE(game.valuesUsed(), (std::vector<int>{1}));
        // No key yet: the hero does not touch the coin, so value 1 stays 0.
        game.stepOnce();
        QCOMPARE(game.value(1), 0);
        game.press(runtime::Key::Right, runtime::KeySource::Keyboard);
        // One step to the right brings the hero onto the coin at x 6: the row adds 10 and one of
        // the five objects is destroyed.
        game.stepOnce();
        QCOMPARE(game.value(1), 10);
        QCOMPARE(game.world().actors().size(), size_t(4));
        // The row does not fire again on the next step, so the value stays 10.
        game.stepOnce();
        QCOMPARE(game.value(1), 10);
    }

    // A row the core cannot take is left out whole, and the rows around it stay: only events
    // changed after reading can hold such an item, as the level reader refuses them.
    void rowsTheCoreCannotTakeAreLeftOut_data()
    {
        // Each item is one the core cannot take: an object not among the names passed to
        // eventData, a missing object, an unknown type, key, relation or value name, and an action
        // setting the timer, which compare can still read as a value.
        QTest::addColumn<level::EventItem>("spoilt");
        QTest::newRow("an object the level does not hold")
            << with(item("destroy"), [](auto &i) { i.object = QStringLiteral("nobody"); });
        QTest::newRow("no object") << item("touches");
        QTest::newRow("an unknown type") << item("jump");
        QTest::newRow("an unknown key") << with(item("key-pressed"), [](auto &i) { i.key = QStringLiteral("x"); });
        QTest::newRow("an unknown relation")
            << with(item("player-lives"), [](auto &i) { i.relation = QStringLiteral("=="); });
        QTest::newRow("an unknown value name") << with(item("compare"), [](auto &i) {
            i.relation = QStringLiteral("=");
            i.a = {QStringLiteral("value10"), 0};
        });
        QTest::newRow("an action on the timer")
            << with(item("set"), [](auto &i) { i.target = QStringLiteral("timer"); });
    }

    void rowsTheCoreCannotTakeAreLeftOut()
    {
        QFETCH(level::EventItem, spoilt);
        // Rows around the broken one that must both survive; their actions, end-level and
        // game-over, tell them apart.
        const level::EventRow first{{item("always")}, {item("end-level")}};
        const level::EventRow last{{item("level-start")}, {item("game-over")}};
        level::EventRow broken{{item("never")}, {item("reset-timer")}};
        // Action types go among the broken row's actions, the rest among its conditions; jump, an
        // unknown type, is put with the actions by name.
        if (level::actionTypes().contains(spoilt.type) || spoilt.type == QLatin1String("jump"))
            broken.actions << spoilt;
        else
            broken.conditions << spoilt;
        // Only hero and coin are object names here, which is why nobody is unknown.
        const std::vector<runtime::EventRow> rows =
            play::eventData({first, broken, last}, {QStringLiteral("hero"), QStringLiteral("coin")});
        // The broken row is gone whole, its never condition and reset-timer action with it, and
        // the other two keep their order.
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].actions[0].type, A::EndLevel);
        QCOMPARE(rows[1].actions[0].type, A::GameOver);
    }
};

QTEST_MAIN(EventDataTest)
#include "test_eventdata.moc"
