// The game core as the web page calls it: plain C functions over one game, compiled to
// WebAssembly. The page hands in the packed game, keys and the time, and puts the frames the
// core draws on its canvas.
#include "runtime/game.h"
#include "runtime/pack.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<runtime::Game> game;
runtime::Image frame;
std::string error;

std::int64_t nanoseconds(double milliseconds)
{
    return std::int64_t(std::llround(milliseconds * 1e6));
}

runtime::KeySource sourceOf(int source)
{
    return source == 0 ? runtime::KeySource::Keyboard : runtime::KeySource::Pointer;
}

bool validKey(int key)
{
    return key >= 0 && key < runtime::keyCount;
}

} // namespace

extern "C" {

// Loads the packed game of `size` bytes at `bytes` onto a screen of that size; 1 when it plays,
// 0 with brevanto_error() saying why.
EMSCRIPTEN_KEEPALIVE int brevanto_load(const std::uint8_t *bytes, int size, int screenWidth, int screenHeight)
{
    runtime::UnpackedGame unpacked = runtime::unpackGame(bytes, std::size_t(size < 0 ? 0 : size));
    if (!unpacked.error.empty()) {
        error = unpacked.error;
        game.reset();
        return 0;
    }
    game = std::make_unique<runtime::Game>(std::move(unpacked.game));
    game->setScreen({screenWidth, screenHeight});
    error.clear();
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char *brevanto_error()
{
    return error.c_str();
}

// The key of a code ("vl", "5", ...), -1 for none.
EMSCRIPTEN_KEEPALIVE int brevanto_key(const char *code)
{
    const std::optional<runtime::Key> key = runtime::keyForCode(code ? code : "");
    return key ? int(*key) : -1;
}

// Sources: 0 the keyboard, 1 a pointer on the keypad.
EMSCRIPTEN_KEEPALIVE void brevanto_press(int key, int source)
{
    if (game && validKey(key))
        game->press(runtime::Key(key), sourceOf(source));
}

EMSCRIPTEN_KEEPALIVE void brevanto_release(int key, int source)
{
    if (game && validKey(key))
        game->release(runtime::Key(key), sourceOf(source));
}

EMSCRIPTEN_KEEPALIVE void brevanto_release_all(int source)
{
    if (game)
        game->releaseAll(sourceOf(source));
}

// Starts counting time at `nowMs` (milliseconds of the page's steady clock).
EMSCRIPTEN_KEEPALIVE void brevanto_start_clock(double nowMs)
{
    if (game)
        game->startClock(nanoseconds(nowMs));
}

// Runs the steps the time up to `nowMs` asks for; returns how many ran.
EMSCRIPTEN_KEEPALIVE int brevanto_advance(double nowMs)
{
    return game ? game->advance(nanoseconds(nowMs)) : 0;
}

// Runs `steps` fixed steps with the keys held now, whatever the time.
EMSCRIPTEN_KEEPALIVE void brevanto_step(int steps)
{
    for (int i = 0; game && i < steps; ++i)
        game->stepOnce();
}

// Draws the frame and returns its RGBA pixels, brevanto_width() x brevanto_height().
EMSCRIPTEN_KEEPALIVE const std::uint8_t *brevanto_frame()
{
    if (!game)
        return nullptr;
    game->draw(frame);
    return reinterpret_cast<const std::uint8_t *>(frame.pixels.data());
}

EMSCRIPTEN_KEEPALIVE int brevanto_width()
{
    return game ? game->screen().width : 0;
}

EMSCRIPTEN_KEEPALIVE int brevanto_height()
{
    return game ? game->screen().height : 0;
}

// The lives the events keep (3 at the start), 0 without a game.
EMSCRIPTEN_KEEPALIVE int brevanto_lives()
{
    return game ? game->lives() : 0;
}

// value1 ... value9 by their number `n`; 0 for another number or without a game.
EMSCRIPTEN_KEEPALIVE int brevanto_value(int n)
{
    return game ? game->value(n) : 0;
}

// 1 when the events compare, set or add to value `n` (1 ... 9), so that the page shows it; else 0.
EMSCRIPTEN_KEEPALIVE int brevanto_value_used(int n)
{
    if (!game)
        return 0;
    const std::vector<int> &used = game->valuesUsed();
    return std::find(used.begin(), used.end(), n) != used.end() ? 1 : 0;
}

// 1 when any stage has events (and so lives to show), else 0.
EMSCRIPTEN_KEEPALIVE int brevanto_has_events()
{
    return game && game->hasEvents() ? 1 : 0;
}

// The stage playing, from 1; 0 without a game.
EMSCRIPTEN_KEEPALIVE int brevanto_stage()
{
    return game ? game->stage() : 0;
}

// What the band over the screen says: 0 nothing, 1 "Уровень пройден", 2 "Игра пройдена", 3 "Игра
// окончена" (runtime::EndBand).
EMSCRIPTEN_KEEPALIVE int brevanto_band()
{
    return game ? int(game->band()) : 0;
}

} // extern "C"
