/*
 * Plays a game through its stages. advance turns clock time into steps; stepOnce either steps the
 * current World or counts down the end band, and noteEnd and startStage pick the band and the next
 * stage. m_band decides what a step does, and running says whether steps still change anything.
 * Each stage is built fresh from m_stages and the shared pictures, keeping only what carryOver
 * brings from the stage before.
 */
#include "runtime/game.h"

#include "runtime/camera.h"
#include "runtime/framedraw.h"

#include <algorithm>

namespace runtime {

namespace {

// Moves each picture once into shared ownership, so every World that stageWorld builds is handed
// the same pictures.
std::vector<std::shared_ptr<const Image>> shared(std::vector<Image> &pictures)
{
    std::vector<std::shared_ptr<const Image>> made;
    made.reserve(pictures.size());
    for (Image &picture : pictures)
        made.push_back(std::make_shared<const Image>(std::move(picture)));
    return made;
}

std::vector<LevelData> stagesOf(GameData &game)
{
    // An empty game gets one default stage, so stageWorld(0) in the member initialisers, which
    // runs after m_stages is set, has a stage to build.
    if (game.stages.empty())
        game.stages.emplace_back();
    return std::move(game.stages);
}

} // namespace

Game::Game(World world) : m_world(std::move(world))
{
    m_valuesUsed = m_world.events().valuesUsed();
    m_hasEvents = !m_world.events().events().empty();
}

Game::Game(GameData game)
    : m_pictures(shared(game.pictures)), m_stages(stagesOf(game)), m_world(stageWorld(0))
{
    for (const LevelData &stage : m_stages) {
        m_hasEvents = m_hasEvents || !stage.events.empty();
        // Appended in the order stages first name them: stage 1 using {3} and stage 2 using {1, 3}
        // give {3, 1}.
        for (const int n : runtime::valuesUsed(stage.events))
            if (std::find(m_valuesUsed.begin(), m_valuesUsed.end(), n) == m_valuesUsed.end())
                m_valuesUsed.push_back(n);
    }
}

World Game::stageWorld(std::size_t index) const
{
    return World(m_stages[index], m_pictures);
}

bool Game::running() const
{
    if (m_band == EndBand::None)
        return true;
    const bool severalStages = stageCount() > 1;
    // With several stages only LevelDone and GameOver still wait for something; a one-stage game
    // stops at any band.
    return severalStages && (m_band == EndBand::LevelDone || m_band == EndBand::GameOver);
}

int Game::advance(std::int64_t nowNs)
{
    if (m_paused) {
        // Restarting the clock while paused means the paused time owes no steps on resume.
        m_clock.start(nowNs);
        return 0;
    }
    const int due = m_clock.due(nowNs);
    int steps = 0;
    for (; steps < due && running(); ++steps)
        stepOnce();
    return steps;
}

void Game::stepOnce()
{
    if (!running())
        return;
    const bool keyWentDown = m_held.pressed().any();
    switch (m_band) {
    case EndBand::None:
        m_world.step(m_held);
        noteEnd();
        break;
    case EndBand::LevelDone:
        // A key or 90 counted steps end the wait; the count rises only in steps without a key.
        if (keyWentDown || ++m_bandSteps >= levelDoneSteps)
            startStage(m_stage + 1);
        break;
    case EndBand::GameOver:
        if (keyWentDown)
            startStage(0);
        break;
    case EndBand::GameDone:
        break;
    }
    // Cleared after every step, so the key that ends a wait is no press for the stage after.
    m_held.clearPresses();
}

void Game::noteEnd()
{
    switch (outcome()) {
    case Outcome::Playing:
        return;
    case Outcome::LevelEnded:
        // One stage alone ends with LevelDone although nothing follows; the last of several gives
        // GameDone.
        m_band = m_stage + 1 < std::size_t(stageCount()) || stageCount() == 1 ? EndBand::LevelDone : EndBand::GameDone;
        m_bandSteps = 0;
        return;
    case Outcome::GameOver:
        m_band = EndBand::GameOver;
        return;
    }
}

// Stage `index` from its start; a stage after the first goes on with the lives and values.
void Game::startStage(std::size_t index)
{
    World next = stageWorld(index);
    if (index > 0)
        next.carryOver(m_world);
    m_world = std::move(next);
    m_stage = index;
    m_band = EndBand::None;
    m_bandSteps = 0;
}

void Game::setPaused(bool paused, std::int64_t nowNs)
{
    m_paused = paused;
    m_clock.start(nowNs);
}

void Game::restart(std::int64_t nowNs)
{
    if (m_stages.empty())
        m_world.restart();
    else
        startStage(0);
    m_band = EndBand::None;
    m_held.clearPresses();
    m_clock.start(nowNs);
}

void Game::draw(Image &frame) const
{
    if (frame.size() != m_screen)
        frame = Image(m_screen.width, m_screen.height);
    drawFrame(frame, m_world, cameraFor(m_world, m_screen));
}

} // namespace runtime
