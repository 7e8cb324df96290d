/*
 * Hit-tests, selects and drags placed objects on the level canvas, and names their object files;
 * placements are numbered from 1, with 0 for none.
 */
#include "level/model/placement.h"

#include "level/model/leveldocument.h"

#include <QFileInfo>

namespace level {

int hitPlacement(const QList<Placement> &placements, QPoint point)
{
    int hit = 0;
    for (int j = 0; j < placements.size(); ++j) {
        const Placement &p = placements[j];
        // Strict bounds, so a point on a picture's edge misses it; a later placement overwrites an
        // earlier hit, so the topmost wins.
        if (p.x < point.x() && point.x() < p.x + p.width && p.y < point.y() && point.y() < p.y + p.height)
            hit = j + 1;
    }
    return hit;
}

void followPointer(EditorState &s, LevelDocument &level, QPoint &last, QPoint pos)
{
    if (level.holds(s.selected))
        level.shift(s.selected, pos - last);
    // Updated even with nothing selected, so a drag that starts later does not jump by the
    // distance moved before.
    last = pos;
}

int pressAt(EditorState &s, const QList<Placement> &placements, QPoint pos)
{
    const int hit = hitPlacement(placements, pos);
    if (hit > 0)
        s.selected = hit;
    return hit;
}

Placement pendingPlacement(const EditorState &s)
{
    Placement p;
    p.picturePath = s.pending.picturePath;
    p.objectFile = s.pending.objectFile;
    p.kind = s.pending.kind;
    p.transparent = s.pending.transparent;
    p.x = s.lastCanvasPos.x();
    p.y = s.lastCanvasPos.y();
    return p;
}

QString objectName(const Placement &placement)
{
    // completeBaseName drops only the last suffix: "a/b.c.bvt" gives "b.c".
    return QFileInfo(placement.objectFile).completeBaseName();
}

QStringList objectNames(const QList<Placement> &placements)
{
    QStringList names;
    for (const Placement &p : placements) {
        const QString name = objectName(p);
        // Placements without an object file give an empty name and are left out.
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace level
