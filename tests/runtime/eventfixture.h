#pragma once

#include "runtime/events.h"
#include "runtime/game.h"
#include "runtime/leveldata.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <vector>

// A small level for the events' tests, and a way to play keys step by step.
namespace eventfixture {

using C = runtime::ConditionType;
using A = runtime::ActionType;
using V = runtime::ValueName;
using R = runtime::Relation;

// The kinds of the level below.
constexpr int heroKind = 0;
constexpr int coinKind = 1;
constexpr int enemyKind = 2;

// A level of 200 x 100 pixels: the hero (10 x 10 at 0, 0, kind 0, steered by the arrows at speed
// 30, one pixel a step), two coins (4 x 4, kind 1) at 10, 0 (touching the hero's right edge) and
// 40, 0, and an enemy (6 x 6, kind 2) at 100, 50 on a path to 10, 0 from there at speed 30.
runtime::LevelData level(std::vector<runtime::EventRow> events = {});

// A row: all of `conditions`, then `actions`.
runtime::EventRow row(std::vector<runtime::Condition> conditions, std::vector<runtime::Action> actions);
// The action that adds 1 to value `n`: rows count with it how often they ran.
runtime::Action count(int n);
runtime::Condition when(runtime::ConditionType type);

// Plays `script` on `game`, one space-separated token a step: before each step the token's
// comma-separated key changes happen ("+5" press, "-5" release, "t5" press and release again
// before the step), "." for none. A key code that is no phone key fails the test.
void play(runtime::Game &game, const QString &script);
// The same, returning the steps (from 1) after which value `n` had grown.
QList<int> stepsCounted(runtime::Game &game, const QString &script, int n = 1);
// `steps` tokens "." joined.
QString idle(int steps);
// The whole numbers from `first` to `last`.
QList<int> range(int first, int last);

// How many live objects of `kind` the world holds.
int objectsOf(const runtime::World &world, int kind);

} // namespace eventfixture

Q_DECLARE_METATYPE(runtime::Condition)
Q_DECLARE_METATYPE(runtime::Rect)
