/*
 * Draws one sequence slot: an entry read as frame 1 or more stretches that frame of the strip
 * across the whole square, and any other entry draws the empty-slot rectangle instead.
 */
#include "active/model/slotdrawing.h"

#include "active/model/creatorstate.h"
#include "active/model/framegeometry.h"
#include "graphics/canvas.h"

namespace active {

void drawSlot(QImage &slotPicture, const QString &entry, const QImage &strip, int frameCount)
{
    const QRect whole(0, 0, slotPictureSize, slotPictureSize);
    const int frame = entryFrame(entry);
    if (frame >= 1) {
        const FrameGeometry geometry = frameGeometry(strip.size(), frameCount);
        copyFrame(slotPicture, whole, strip, frameRect(geometry, frame));
        return;
    }
    gfx::Canvas(slotPicture).Rectangle(0, 0, slotPictureSize, slotPictureSize);
}

} // namespace active
