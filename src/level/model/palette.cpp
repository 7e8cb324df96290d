/*
 * Keeps the palette's four parallel lists in step and maps positions on the palette panel to
 * entries, numbering entries from 1.
 */
#include "level/model/palette.h"

#include "level/model/levelstate.h"
#include "graphics/error.h"

#include <QCoreApplication>

namespace level {

// add calls this before its first append, so a refused entry leaves all four lists the same
// length.
void Palette::checkRoomFor(const QString &picturePath) const
{
    if (count() >= paletteCapacity)
        throw gfx::Error(QCoreApplication::translate("Palette",
                                                     "The object palette is full: it holds at most %1 objects, "
                                                     "so \"%2\" was not added")
                             .arg(paletteCapacity)
                             .arg(picturePath));
}

void Palette::add(const QString &picturePath, const QString &kind, const QString &objectFile,
                  std::optional<QRgb> transparent)
{
    checkRoomFor(picturePath);
    picturePaths.append(picturePath);
    kinds.append(kind);
    objectFiles.append(objectFile);
    transparentColours.append(transparent);
}

QRect thumbnailRect(int index)
{
    // Index 1 sits at y 0 and index 3 at y 100.
    return QRect(0, 50 * (index - 1), 38, 40);
}

int pickEntry(const QList<QRect> &thumbnails, QPoint lastPos)
{
    constexpr int margin = 5;
    int picked = 0;
    for (int i = 0; i < thumbnails.size(); ++i) {
        const QRect &r = thumbnails[i];
        if (r.isEmpty())
            continue;
        // Strict bounds widened by the margin: a 38 x 40 thumbnail at (0,50) takes x from -4 to 42
        // and y from 46 to 94.
        const bool insideX = r.left() - margin < lastPos.x() && lastPos.x() < r.left() + r.width() + margin;
        const bool insideY = r.top() - margin < lastPos.y() && lastPos.y() < r.top() + r.height() + margin;
        // Later matches overwrite earlier ones, so the highest-numbered entry wins.
        if (insideX && insideY)
            picked = i + 1;
    }
    return picked;
}

} // namespace level
