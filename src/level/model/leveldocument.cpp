/*
 * Turns each designer edit into one command pushed on the document's undo stack. Checks that can
 * refuse an edit throw gfx::Error before anything is pushed, and edits that change nothing push no
 * step. Opening and saving mark the stack clean, and hasUnsavedChanges compares against that.
 * Redraw and shift change placements directly, outside the history. Placements are counted from 1.
 */
#include "level/model/leveldocument.h"

#include "graphics/error.h"
#include "level/model/levelcommands.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/placement.h"

#include <QCoreApplication>

namespace level {

bool LevelDocument::hasUnsavedChanges() const
{
    // Without a file there is no saved state to compare with, so any content counts as unsaved
    // work.
    if (m_file.path.isEmpty())
        return !m_placements.isEmpty() || !m_events.isEmpty();
    return !m_history.isClean();
}

void LevelDocument::place(const Placement &placed)
{
    // The check comes before the push, so with 100 objects placed the 101st leaves the history
    // untouched.
    if (m_placements.size() >= placementCapacity)
        throw gfx::Error(QCoreApplication::translate("Placement",
                                                     "The level is full: at most %1 objects can be placed, "
                                                     "so \"%2\" was not dropped")
                             .arg(placementCapacity)
                             .arg(placed.picturePath));
    m_history.push(new PlaceCommand(*this, placed));
}

void LevelDocument::finishMove(int index, QPoint from)
{
    const Placement &p = placement(index);
    // shift has already moved the object during the drag, so the command records the start and the
    // current spot; a drag that ends where it began adds no step.
    if (QPoint(p.x, p.y) != from)
        m_history.push(new MoveCommand(*this, index, from, QPoint(p.x, p.y)));
}

void LevelDocument::remove(int index)
{
    const QString name = objectName(placement(index));
    const int row = rowNaming(m_events, name);
    // The two mid calls give the list without the 1-based object: for index 3 of 5, objects 1, 2,
    // 4 and 5 are checked.
    if (row > 0 && objectNames(m_placements.mid(0, index - 1) + m_placements.mid(index)).indexOf(name) < 0)
        throw gfx::Error(QCoreApplication::translate("Placement",
                                                     "\"%1\" was not deleted: it is the level's last object "
                                                     "\"%1\", and event row %2 names it")
                             .arg(name)
                             .arg(row));
    m_history.push(new DeleteCommand(*this, index));
}

void LevelDocument::setMovement(int index, const Movement &movement)
{
    if (placement(index).movement != movement)
        m_history.push(new MovementCommand(*this, index, movement));
}

void LevelDocument::reorder(int index, Order order)
{
    // Front targets the last position and Back the first; for 5 objects, Front on object 5 gives
    // to = 5 and pushes nothing.
    const int to = order == Order::Front ? int(m_placements.size()) : 1;
    if (index != to)
        m_history.push(new OrderCommand(*this, index, to, int(order)));
}

void LevelDocument::setEvents(const Events &events)
{
    if (events != m_events)
        m_history.push(new EventsCommand(*this, events));
}

void LevelDocument::newLevel(const QString &stepName)
{
    m_history.push(new ReplaceLevelCommand(*this, stepName, {}, {}, {}));
}

void LevelDocument::openLevel(const QString &stepName, const QString &path, const OpenedLevel &opened)
{
    m_history.push(new ReplaceLevelCommand(*this, stepName, opened.placements, opened.events,
                                           LevelFileName{path, !opened.leftOut.isEmpty(), opened.comment}));
    // A file that held more than the level keeps stays unclean, so closing it warns.
    if (opened.leftOut.isEmpty())
        m_history.setClean();
}

void LevelDocument::save(const QString &path)
{
    // If saveLevel throws, the file name and the clean state stay as they were; after success the
    // file holds exactly the level, so it is no longer thinned.
    saveLevel(path, m_placements, m_events, m_file.comment);
    m_file = LevelFileName{path, false, m_file.comment};
    m_history.setClean();
}

void LevelDocument::redraw(QImage &surface)
{
    redrawLevel(surface, m_placements);
}

void LevelDocument::redraw(QImage &surface, const std::vector<std::shared_ptr<OpenedPicture>> &opened)
{
    redrawLevel(surface, m_placements, opened);
}

void LevelDocument::shift(int index, QPoint by)
{
    Placement &p = m_placements[index - 1];
    p.x += by.x();
    p.y += by.y();
}

} // namespace level
