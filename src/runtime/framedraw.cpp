#include "runtime/framedraw.h"

#include "runtime/world.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace runtime {

namespace {

// Copies the pixels that are not `key`; where the source holds the key, the target keeps its own.
void copyWithout(Pixel key, const Pixel *source, Pixel *target, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (source[i] != key)
            target[i] = source[i];
}

} // namespace

void drawFrame(Image &frame, const World &world, Point camera)
{
    std::fill(frame.pixels.begin(), frame.pixels.end(), black);
    // The part of the level the frame shows, in level pixels. Objects may lie anywhere in the
    // 32-bit range, so bounds are worked out in 64 bits.
    const std::int64_t shownLeft = std::max<std::int64_t>(camera.x, 0);
    const std::int64_t shownTop = std::max<std::int64_t>(camera.y, 0);
    const std::int64_t shownRight = std::min<std::int64_t>(std::int64_t(camera.x) + frame.width, world.size().width);
    const std::int64_t shownBottom =
        std::min<std::int64_t>(std::int64_t(camera.y) + frame.height, world.size().height);
    if (shownLeft >= shownRight || shownTop >= shownBottom)
        return;
    for (const Actor &actor : world.actors()) {
        const ImagePart part = actor.image();
        if (!part.image)
            continue;
        const Point at = actor.drawnAt();
        const std::int64_t left = std::max<std::int64_t>(shownLeft, at.x);
        const std::int64_t right = std::min<std::int64_t>(shownRight, std::int64_t(at.x) + part.rect.width);
        const std::int64_t top = std::max<std::int64_t>(shownTop, at.y);
        const std::int64_t bottom = std::min<std::int64_t>(shownBottom, std::int64_t(at.y) + part.rect.height);
        if (left >= right || top >= bottom)
            continue;
        const std::size_t width = std::size_t(right - left);
        for (std::int64_t y = top; y < bottom; ++y) {
            const Pixel *source = part.image->row(int(y - at.y + part.rect.top)) + (left - at.x + part.rect.left);
            Pixel *target = frame.row(int(y - camera.y)) + (left - camera.x);
            if (actor.transparent)
                copyWithout(*actor.transparent, source, target, width);
            else
                std::memcpy(target, source, width * sizeof(Pixel));
        }
    }
}

} // namespace runtime
