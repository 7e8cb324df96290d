/*
 * Builds the small level the events' tests share, and plays key scripts on a Game one step at a
 * time. level lists the hero, two coins and the enemy as objects, and repeats one of each as kind
 * templates in the order of heroKind, coinKind and enemyKind. play turns each token into key
 * presses and releases and then runs one step. stepsCounted calls play token by token to find
 * after which steps a value grew.
 */
#include "eventfixture.h"

#include "corefixture.h"

#include <QTest>

#include <algorithm>

namespace eventfixture {

runtime::LevelData level(std::vector<runtime::EventRow> events)
{
    runtime::LevelData made;
    made.size = {200, 100};
    made.pictures = {corefixture::named('h', 10, 10), corefixture::named('c', 4, 4), corefixture::named('e', 6, 6)};
    runtime::ObjectData hero{.picture = 0, .steering = corefixture::steering(30, corefixture::arrows()), .kind = heroKind};
    runtime::ObjectData coin{.picture = 1, .start = {10, 0}, .kind = coinKind};
    runtime::ObjectData enemy{.picture = 2,
                              .path = runtime::PathData{.speed = 30, .points = {{10, 0}}},
                              .start = {100, 50},
                              .kind = enemyKind};
    runtime::ObjectData secondCoin = coin;
    secondCoin.start = {40, 0};
    made.objects = {hero, coin, secondCoin, enemy};
    runtime::ObjectData heroKindTemplate = hero;
    heroKindTemplate.steering.reset();
    made.kinds = {heroKindTemplate, coin, enemy};
    made.events = std::move(events);
    return made;
}

runtime::EventRow row(std::vector<runtime::Condition> conditions, std::vector<runtime::Action> actions)
{
    return {std::move(conditions), std::move(actions)};
}

runtime::Action count(int n)
{
    // Value n sits n - 1 names after Value1 in the enum: count(1) adds to Value1, count(3) to the
    // name two past it.
    return {.type = A::Add, .target = runtime::ValueName(int(V::Value1) + n - 1), .value = 1};
}

runtime::Condition when(runtime::ConditionType type)
{
    return {.type = type};
}

void play(runtime::Game &game, const QString &script)
{
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token != QLatin1String("."))
            for (const QString &change : token.split(QLatin1Char(','))) {
                // The first character is the change's sign, so "+vp" looks up "vp"; QVERIFY2
                // returns from play when the code is no key, leaving the rest of the script
                // unplayed.
                const std::optional<runtime::Key> key = runtime::keyForCode(change.mid(1).toStdString());
                QVERIFY2(key, qPrintable(change));
                if (change.startsWith(QLatin1Char('+')) || change.startsWith(QLatin1Char('t')))
                    game.press(*key, runtime::KeySource::Keyboard);
                if (change.startsWith(QLatin1Char('-')) || change.startsWith(QLatin1Char('t')))
                    game.release(*key, runtime::KeySource::Keyboard);
            }
        // A "." token still runs a step.
        game.stepOnce();
    }
}

QList<int> stepsCounted(runtime::Game &game, const QString &script, int n)
{
    QList<int> steps;
    int step = 0;
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        ++step;
        const int before = game.value(n);
        play(game, token);
        // Only growth counts: a value that falls or stays the same does not add the step.
        if (game.value(n) > before)
            steps << step;
    }
    return steps;
}

QString idle(int steps)
{
    return QStringList(steps, QStringLiteral(".")).join(QLatin1Char(' '));
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    // A first past last gives an empty list.
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

int objectsOf(const runtime::World &world, int kind)
{
    return int(std::count_if(world.actors().begin(), world.actors().end(),
                             [&](const runtime::Actor &a) { return a.kind == kind; }));
}

} // namespace eventfixture
