#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>

namespace level {

// The palette's entries: for entry i (1-based) the object picture path, the kind ("fon" or
// "active") and the object file it was loaded from (empty when not known). Entries are only ever
// appended.
struct Palette {
    QStringList picturePaths;
    QStringList kinds;
    QStringList objectFiles;
    QList<std::optional<QRgb>> transparentColours; // each entry's, none for an opaque one

    int count() const { return int(picturePaths.size()); }
    // Throws gfx::Error naming `picturePath` when the palette is full, so a load can be refused
    // before it reads anything.
    void checkRoomFor(const QString &picturePath) const;
    // Appends an entry. A full palette refuses it with gfx::Error and stores nothing.
    void add(const QString &picturePath, const QString &kind, const QString &objectFile = QString(),
             std::optional<QRgb> transparent = std::nullopt);
};

// Where thumbnail i (1-based) stands on the palette panel: a column of 38 x 40 pictures, one
// every 50 pixels.
QRect thumbnailRect(int index);

// The entry that a release over the palette picks. `thumbnails` holds the rectangle of each
// entry's thumbnail in entry order (an empty rectangle for an entry that has none); an entry
// matches when `lastPos` lies strictly inside its rectangle widened by 5 pixels on every side.
// Of several matches the highest-numbered wins. Returns the 1-based entry, or 0 for none.
int pickEntry(const QList<QRect> &thumbnails, QPoint lastPos);

} // namespace level
