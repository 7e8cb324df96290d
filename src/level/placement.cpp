/*
 * Holds the rules for the level's list of placed objects: hit testing, dragging the selection,
 * dropping the pending object and the edits undo and redo replay. Indices are 1-based with 0
 * meaning none, and edits taking an index ignore one outside the list. The replayed edits clear
 * the selection; setMovement, placePending, followPointer and pressAt leave it.
 */
#include "level/placement.h"

#include "graphics/error.h"

#include <QCoreApplication>

namespace level {

int hitPlacement(const QList<Placement> &placements, QPoint point)
{
    int hit = 0;
    for (int j = 0; j < placements.size(); ++j) {
        const Placement &p = placements[j];
        // Edges do not count: an object at x 10, width 20 is hit only for x 11 to 29.
        if (p.x < point.x() && point.x() < p.x + p.width && p.y < point.y() && point.y() < p.y + p.height)
            hit = j + 1;
    }
    return hit;
}

void followPointer(LevelState &s, QPoint &last, QPoint pos)
{
    // With 0 or a stale selection nothing moves, but last is still updated.
    if (s.selected > 0 && s.selected <= s.placements.size()) {
        Placement &p = s.placements[s.selected - 1];
        // From last (40, 40) to pos (45, 38) the object shifts by (5, -2).
        p.x += pos.x() - last.x();
        p.y += pos.y() - last.y();
    }
    last = pos;
}

int pressAt(LevelState &s, QPoint pos)
{
    const int hit = hitPlacement(s.placements, pos);
    if (hit > 0)
        s.selected = hit;
    return hit;
}

void placePending(LevelState &s)
{
    // Checked before anything is built, so a full list is left unchanged.
    if (s.placements.size() >= placementCapacity)
        throw gfx::Error(QCoreApplication::translate("Placement",
                                                     "The level is full: at most %1 objects can be placed, "
                                                     "so \"%2\" was not dropped")
                             .arg(placementCapacity)
                             .arg(s.pending.picturePath));
    Placement p;
    p.picturePath = s.pending.picturePath;
    p.objectFile = s.pending.objectFile;
    p.kind = s.pending.kind;
    p.x = s.lastCanvasPos.x();
    p.y = s.lastCanvasPos.y();
    s.placements.append(p);
}

void appendPlacement(LevelState &s, const Placement &p)
{
    s.placements.append(p);
    s.selected = 0;
}

void removeLastPlacement(LevelState &s)
{
    if (!s.placements.isEmpty())
        s.placements.removeLast();
    s.selected = 0;
}

void movePlacement(LevelState &s, int index, QPoint topLeft)
{
    if (index >= 1 && index <= s.placements.size()) {
        s.placements[index - 1].x = topLeft.x();
        s.placements[index - 1].y = topLeft.y();
    }
    s.selected = 0;
}

void removePlacement(LevelState &s, int index)
{
    if (index >= 1 && index <= s.placements.size())
        s.placements.removeAt(index - 1);
    s.selected = 0;
}

void insertPlacement(LevelState &s, int index, const Placement &p)
{
    // size()+1 is allowed so an object can be put back at the end.
    if (index >= 1 && index <= s.placements.size() + 1)
        s.placements.insert(index - 1, p);
    s.selected = 0;
}

void setMovement(LevelState &s, int index, const Movement &movement)
{
    // No indices shift, so the selection is kept.
    if (index >= 1 && index <= s.placements.size())
        s.placements[index - 1].movement = movement;
}

void replaceLevel(LevelState &s, const QList<Placement> &placements, const LevelFileName &file)
{
    s.placements = placements;
    s.file = file;
    s.selected = 0;
}

} // namespace level
