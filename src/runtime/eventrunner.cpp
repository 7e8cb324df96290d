/*
 * Runs a level's event rows once a step: a row whose conditions all hold performs its actions on
 * the stage's objects, the lives, the numbered values and the timer. step first finds the keys
 * pressed twice quickly, then runs every row in order; when one ended the level, the rows with a
 * level-end condition run again before the outcome is set. A touch condition records the objects
 * it found in the row's RowRun, so that row's destroy and move act on those alone.
 */
#include "runtime/eventrunner.h"

#include "runtime/stepclock.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace runtime {

namespace {

// Whether two rectangles share pixels: touching edges share none. In 64 bits, as objects may lie
// anywhere in the 32-bit range.
bool overlaps(const Rect &a, const Rect &b)
{
    // A rectangle without area overlaps nothing, so an actor without a picture is never touched or
    // counted in a zone.
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return false;
    const std::int64_t aRight = std::int64_t(a.left) + a.width, aBottom = std::int64_t(a.top) + a.height;
    const std::int64_t bRight = std::int64_t(b.left) + b.width, bBottom = std::int64_t(b.top) + b.height;
    // Left 0 and width 10 end at 10; a rectangle starting at 10 fails 10 < 10 and does not
    // overlap.
    return a.left < bRight && b.left < aRight && a.top < bBottom && b.top < aBottom;
}

int saturated(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

bool isOf(const Actor &actor, int kind)
{
    // An actor left at kind -1 matches no condition or action.
    return actor.alive && kind >= 0 && actor.kind == kind;
}

// The stage's vector is no copy, so a const stage still reaches its objects.
Actor *playerOf(const Stage &stage)
{
    // An out-of-range index, a destroyed player or one no longer steered gives none, so player
    // conditions fail and the player's speed reads 0.
    if (stage.player < 0 || std::size_t(stage.player) >= stage.actors.size())
        return nullptr;
    Actor &player = stage.actors[std::size_t(stage.player)];
    return player.alive && player.steering ? &player : nullptr;
}

} // namespace

// What one row's conditions found for its actions.
struct EventRunner::RowRun {
    // The objects touches found, by kind.
    std::vector<std::pair<int, std::vector<std::size_t>>> picked;
    // The objects there were when the actions started; those created later wait for the next row.
    std::size_t existing = 0;

    const std::vector<std::size_t> *pickedOf(int kind) const
    {
        // When two touch conditions of a row share a kind, the first one's objects are used.
        for (const auto &[k, objects] : picked)
            if (k == kind)
                return &objects;
        return nullptr;
    }

    // The live objects of `kind` that an action on it acts on.
    std::vector<std::size_t> targets(int kind, const std::vector<Actor> &actors) const
    {
        std::vector<std::size_t> found;
        // Touched objects destroyed since no longer count; without a touch of that kind, every
        // live object of it that existed when the actions began counts.
        if (const std::vector<std::size_t> *touched = pickedOf(kind)) {
            for (std::size_t i : *touched)
                if (actors[i].alive)
                    found.push_back(i);
            return found;
        }
        for (std::size_t i = 0; i < existing; ++i)
            if (isOf(actors[i], kind))
                found.push_back(i);
        return found;
    }
};

EventRunner::EventRunner(std::vector<EventRow> events)
    : m_events(std::move(events)), m_valuesUsed(runtime::valuesUsed(m_events))
{
    reset();
}

int EventRunner::value(int n) const
{
    // Numbered values count from 1; any other number reads 0.
    return n >= 1 && n <= numberedValues ? m_values[std::size_t(n - 1)] : 0;
}

std::int64_t EventRunner::timerAt(std::int64_t steps) const
{
    // Hundredths of a second: 90 steps give 150.
    return steps * 100 / stepsPerSecond;
}

int EventRunner::timer() const
{
    return saturated(timerAt(m_stepsSinceReset));
}

void EventRunner::reset()
{
    m_lives = startLives;
    m_values.fill(0);
    m_outcome = Outcome::Playing;
    m_livesWereZero.clear();
    for (const EventRow &row : m_events)
        m_livesWereZero.emplace_back(row.conditions.size(), char(0));
    levelRestarted();
}

void EventRunner::carryOver(const EventRunner &previous)
{
    m_lives = previous.m_lives;
    m_values = previous.m_values;
    // The flags start as the carried lives say, so a stage begun at zero lives does not report
    // lives becoming zero until they rise and fall again.
    for (std::vector<char> &row : m_livesWereZero)
        std::fill(row.begin(), row.end(), char(m_lives == 0));
}

void EventRunner::levelRestarted()
{
    m_stepsSinceReset = 0;
    m_steps = 0;
    // -1 means no first press is waiting for a second.
    m_pairFrom.fill(-1);
}

bool EventRunner::step(Stage stage, const HeldKeys::Set &pressed)
{
    // Once the level ended or the game is over, steps do nothing and report no restart.
    if (m_outcome != Outcome::Playing)
        return false;
    ++m_steps;
    ++m_stepsSinceReset;
    m_pressed = pressed;
    m_doublePressed.reset();
    for (std::size_t k = 0; k < m_pairFrom.size(); ++k) {
        if (!pressed.test(k))
            continue;
        // A press within doublePressSteps of the last unpaired one counts double and uses up the
        // pair, so a third press starts a new pair; presses at steps 10 and 15 give a double press
        // at 15 when that limit is 5 or more.
        if (m_pairFrom[k] >= 0 && m_steps - m_pairFrom[k] <= doublePressSteps) {
            m_doublePressed.set(k);
            m_pairFrom[k] = -1;
        } else {
            m_pairFrom[k] = m_steps;
        }
    }
    m_endLevel = m_gameOver = m_restartLevel = false;
    for (std::size_t row = 0; row < m_events.size(); ++row)
        runRow(row, stage, false);
    if (m_endLevel)
        for (std::size_t row = 0; row < m_events.size(); ++row) {
            const std::vector<Condition> &conditions = m_events[row].conditions;
            if (std::any_of(conditions.begin(), conditions.end(),
                            [](const Condition &c) { return c.type == ConditionType::LevelEnd; }))
                runRow(row, stage, true);
        }
    // Game over wins over the end of the level, and a restart is reported only while play goes on.
    if (m_gameOver)
        m_outcome = Outcome::GameOver;
    else if (m_endLevel)
        m_outcome = Outcome::LevelEnded;
    return m_outcome == Outcome::Playing && m_restartLevel;
}

void EventRunner::runRow(std::size_t row, Stage &stage, bool levelEnd)
{
    const EventRow &event = m_events[row];
    RowRun run;
    for (std::size_t i = 0; i < event.conditions.size(); ++i)
        if (!conditionHolds(event.conditions[i], row, i, stage, run, levelEnd))
            return;
    // Taken after the conditions, so objects created by this row's own actions are not targets of
    // its later actions.
    run.existing = stage.actors.size();
    for (const Action &action : event.actions)
        act(action, stage, run);
}

int EventRunner::read(const Operand &operand, const Stage &stage) const
{
    if (!operand.name)
        return operand.number;
    switch (*operand.name) {
    case ValueName::Lives:
        return m_lives;
    case ValueName::PlayerSpeed:
        if (const Actor *player = playerOf(stage))
            return player->steering->speed;
        return 0;
    case ValueName::Timer:
        return timer();
    default:
        // The remaining names map in order onto the numbered values, Value1 onto 1.
        return value(int(*operand.name) - int(ValueName::Value1) + 1);
    }
}

bool EventRunner::conditionHolds(const Condition &c, std::size_t row, std::size_t index, Stage &stage, RowRun &run,
                                 bool levelEnd)
{
    const std::vector<Actor> &actors = stage.actors;
    const auto count = [&](auto &&counted) {
        return int(std::count_if(actors.begin(), actors.end(), [&](const Actor &a) { return isOf(a, c.kind) && counted(a); }));
    };
    const std::int64_t steps = m_stepsSinceReset, now = timerAt(steps);
    switch (c.type) {
    case ConditionType::Always:
        return true;
    case ConditionType::Never:
        return false;
    case ConditionType::Compare:
        return holds(c.relation, read(c.a, stage), read(c.b, stage));
    case ConditionType::LevelStart:
        // m_steps is untouched by ResetTimer, so this holds only on the first step after
        // levelRestarted.
        return m_steps == 1;
    case ConditionType::LevelEnd:
        return levelEnd;
    case ConditionType::ObjectCount:
        return holds(c.relation, count([](const Actor &) { return true; }), c.value);
    case ConditionType::ZoneCount:
        return holds(c.relation, count([&](const Actor &a) { return overlaps(a.drawnRect(), c.zone); }), c.value);
    case ConditionType::Touches: {
        const Actor *player = playerOf(stage);
        if (!player)
            return false;
        std::vector<std::size_t> touched;
        for (std::size_t i = 0; i < actors.size(); ++i)
            if (int(i) != stage.player && isOf(actors[i], c.kind) && overlaps(player->drawnRect(), actors[i].drawnRect()))
                touched.push_back(i);
        if (touched.empty())
            return false;
        run.picked.emplace_back(c.kind, std::move(touched));
        return true;
    }
    case ConditionType::KeyPressed:
        return m_pressed.test(std::size_t(c.key));
    case ConditionType::KeyDoublePressed:
        return m_doublePressed.test(std::size_t(c.key));
    case ConditionType::AnyKeyPressed:
        return m_pressed.any();
    case ConditionType::PlayerSpeed:
        return holds(c.relation, read(Operand{ValueName::PlayerSpeed}, stage), c.value);
    case ConditionType::PlayerLives:
        return holds(c.relation, m_lives, c.value);
    case ConditionType::PlayerLivesZero: {
        char &wasZero = m_livesWereZero[row][index];
        // True only on the step lives are first found at zero; it holds again only after lives
        // rise above zero and return.
        const bool becameZero = m_lives == 0 && !wasZero;
        wasZero = m_lives == 0;
        return becameZero;
    }
    case ConditionType::Every:
        // With time 50, step 30 gives timer 50 after 48 at step 29: 50 / 50 = 1 > 48 / 50 = 0, so
        // it fires.
        return c.time > 0 && steps >= 1 && now / c.time > timerAt(steps - 1) / c.time;
    case ConditionType::TimerEquals:
        // Holds on the step the timer reaches or passes c.time; the first step takes the timer
        // before it as -1, so time 0 fires then.
        return steps >= 1 && (steps == 1 ? -1 : timerAt(steps - 1)) < c.time && c.time <= now;
    case ConditionType::TimerGreater:
        return now > c.time;
    case ConditionType::TimerLess:
        return now < c.time;
    }
    return false;
}

void EventRunner::change(ValueName target, int value, bool add, Stage &stage)
{
    const auto changed = [&](int old) { return add ? std::int64_t(old) + value : std::int64_t(value); };
    switch (target) {
    case ValueName::Lives:
        // Lives never fall below 0.
        m_lives = saturated(std::max<std::int64_t>(changed(m_lives), 0));
        return;
    case ValueName::PlayerSpeed:
        if (Actor *player = playerOf(stage))
            player->steering->speed = int(std::clamp<std::int64_t>(changed(player->steering->speed), 0, Steering::maxSpeed));
        return;
    case ValueName::Timer:
        // The timer cannot be set or added to; only ResetTimer changes it.
        return;
    default: {
        int &numbered = m_values[std::size_t(int(target) - int(ValueName::Value1))];
        numbered = saturated(changed(numbered));
        return;
    }
    }
}

void EventRunner::act(const Action &action, Stage &stage, RowRun &run)
{
    std::vector<Actor> &actors = stage.actors;
    switch (action.type) {
    case ActionType::Set:
    case ActionType::Add:
        change(action.target, action.value, action.type == ActionType::Add, stage);
        return;
    case ActionType::Destroy:
        // Destroyed actors stay in the vector, so indices stay valid for later actions and
        // touches.
        for (std::size_t i : run.targets(action.kind, actors))
            actors[i].alive = false;
        return;
    case ActionType::MoveTo:
        for (std::size_t i : run.targets(action.kind, actors)) {
            Actor &actor = actors[i];
            actor.position = {double(action.at.x), double(action.at.y)};
            if (actor.route) {
                // The route is laid out again from the new spot and travel starts over from its
                // first corner.
                actor.route = std::make_shared<const Route>(actor.route->anchoredAt(action.at));
                actor.travelled = 0;
            }
        }
        return;
    case ActionType::Create: {
        // An unknown kind, or a stage already holding mostObjects actors, creates nothing.
        if (action.kind < 0 || std::size_t(action.kind) >= stage.kinds.size() || actors.size() >= mostObjects)
            return;
        Actor made = stage.kinds[std::size_t(action.kind)];
        made.kind = action.kind;
        // Created objects are never steered, so playerOf never returns one.
        made.steering.reset();
        made.start = action.at;
        made.position = {double(action.at.x), double(action.at.y)};
        if (made.route)
            made.route = std::make_shared<const Route>(made.route->anchoredAt(action.at));
        made.travelled = 0;
        made.animation = Animation(made.sheet.get());
        made.alive = true;
        actors.push_back(std::move(made));
        return;
    }
    case ActionType::ResetTimer:
        // Only the timer restarts; m_steps, and with it LevelStart and double presses, go on.
        m_stepsSinceReset = 0;
        return;
    case ActionType::EndLevel:
        m_endLevel = true;
        return;
    case ActionType::RestartLevel:
        m_restartLevel = true;
        return;
    case ActionType::GameOver:
        m_gameOver = true;
        return;
    }
}

} // namespace runtime
