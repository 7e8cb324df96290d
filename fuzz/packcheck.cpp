// The fuzz check of a game packed for a web page.
#include "fuzz/readerchecks.h"

#include "fuzz/checksupport.h"
#include "runtime/game.h"
#include "runtime/pack.h"

#include <memory>

namespace fuzz {

// This line has no comment of its own; the function is described further down.
QString checkLevelPack(const QByteArray &input)
{
    // An exact copy, so a read past the end is a read past an allocation.
    const auto bytes = std::make_unique<std::uint8_t[]>(size_t(std::max<qsizetype>(input.size(), 1)));
    // The buffer is sized to at least one byte so that make_unique is never asked for zero, but
    // unpackGame is still given the true size, which is 0 for an empty input.
    std::copy(input.cbegin(), input.cend(), bytes.get());
    runtime::UnpackedGame unpacked = runtime::unpackGame(bytes.get(), size_t(input.size()));
    // The refusal message is reported to the observer as coverage. A refused pack must also leave
    // the game equal to a default GameData.
    if (!unpacked.error.empty()) {
        reportRefusal(QString::fromStdString(unpacked.error));
        if (unpacked.game != runtime::GameData())
            return QStringLiteral("a refused pack still gave a game");
        return QString();
    }
    // Bytes that were accepted must pack back to exactly the input, so any byte that unpacking
    // ignores or normalises shows up as a difference.
    const std::vector<std::uint8_t> again = runtime::packGame(unpacked.game);
    if (QByteArray(reinterpret_cast<const char *>(again.data()), qsizetype(again.size())) != input)
        return QStringLiteral("the game packs again to other bytes");
    runtime::Game game{std::move(unpacked.game)};
    game.setScreen({31, 17});
    runtime::HeldKeys held;
    for (int key = 0; key < runtime::keyCount; ++key)
        game.press(runtime::Key(key), runtime::KeySource::Keyboard);
    runtime::Image frame;
    // The game runs for eight steps with every key held, drawing after each step. The last frame
    // must then be 31 x 17 pixels with one entry per pixel, 527 in all.
    for (int step = 0; step < 8; ++step) {
        game.stepOnce();
        game.draw(frame);
    }
    if (frame.width != 31 || frame.height != 17 || frame.pixels.size() != 31 * 17)
        return QStringLiteral("a frame of %1 x %2 pixels").arg(frame.width).arg(frame.height);
    return QString();
}

} // namespace fuzz
