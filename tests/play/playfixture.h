#pragma once

#include "level/model/levelstate.h"
#include "runtime/direction.h"

#include <QImage>
#include <QList>
#include <QString>

// Objects for playing: pictures, strips, active object files and their tilesets written into a
// workspace's objects folder, and the placements that show them.
namespace playfixture {

// Nanoseconds at which step `n` of 1/60 s is complete.
qint64 stepTime(qint64 n);

// The colour of frame n (from 1) of the strips made here: every frame differs from the others
// and from the pictures.
QRgb frameColour(int n);

// A strip of `count` frames of `frameSize` side by side, frame n filled with frameColour(n) and
// marked at its top-left pixel with black.
QImage strip(int count, QSize frameSize);

// A frame as strip() draws it.
QImage frame(int n, QSize frameSize);

// The sequence table of an active object: entries by slot (from 1), direction and kind, "0"
// where none was set.
class Entries {
public:
    Entries();
    Entries &set(int slot, runtime::Direction direction, runtime::AnimationKind kind, const QString &entry);
    Entries &set(int slot, runtime::Direction direction, runtime::AnimationKind kind, int frame)
    {
        return set(slot, direction, kind, QString::number(frame));
    }
    QStringList list() const { return m_entries; }

private:
    QStringList m_entries;
};

// One sequence of an object's tileset: its tile type ("right.rest" ...) and frame durations.
struct TilesetSequence {
    QString type;
    QList<int> durations;
};

// Writes <objects>/<name>.bvt holding "fon" and <name>.bmp; returns the placement at x, y.
level::Placement background(const QString &objects, const QString &name, const QImage &picture, QPoint at);

// Writes <objects>/<name>.bvt as an active object, its strip <name>1.bmp and its picture
// <name>.bmp (frame 1 of the strip unless `picture` is given); returns the placement at x, y.
level::Placement active(const QString &objects, const QString &name, int frameCount, const Entries &entries,
                        const QImage &strip, QPoint at, const QImage &picture = QImage());

// Writes <objects>/<name>.tsx naming the sequences' durations as animated tiles.
void writeTileset(const QString &objects, const QString &name, int frameCount, QSize frameSize,
                  const QList<TilesetSequence> &sequences);

// The movement "8 направлений" at `speed` with the arrow keys.
level::Movement arrows(int speed);

} // namespace playfixture
