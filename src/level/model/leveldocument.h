#pragma once

#include "level/model/events.h"
#include "level/model/levelstate.h"
#include "level/model/palette.h"

#include <QUndoStack>

class QImage;

namespace level {

class OpenedPicture;
struct OpenedLevel;

// The level being edited: its placed objects in drawing order, its events, the palette they are
// picked from, its file and its undo history. The level editor, the main window's file commands and play all
// work on one document. Every change a designer makes is one undo step, made by pushing it.
class LevelDocument {
public:
    const QList<Placement> &placements() const { return m_placements; }
    // Placed object `index` (1-based); the index must name one.
    const Placement &placement(int index) const { return m_placements[index - 1]; }
    bool holds(int index) const { return index >= 1 && index <= m_placements.size(); }

    // The level's event rows, top to bottom.
    const Events &events() const { return m_events; }

    Palette &palette() { return m_palette; }
    const Palette &palette() const { return m_palette; }

    // The file the level was last opened from or saved to, empty while it has none.
    QString filePath() const { return m_file.path; }
    // The level's comment, kept in its file. The storyboard changes it in the file itself and
    // here, so that saving the level keeps the comment shown there; not an undo step.
    QString comment() const { return m_file.comment; }
    void setComment(const QString &comment) { m_file.comment = comment; }
    // Whether "save" must ask for a name: the level has no file, or its file held more than it.
    bool needsName() const { return m_file.path.isEmpty() || m_file.thinned; }
    // Whether closing or replacing the level would lose work: a level with a file changed since
    // it was opened from it or saved to it, or a level without a file that holds objects.
    bool hasUnsavedChanges() const;

    // The level's edits as undo steps; its clean state is the level's saved state.
    QUndoStack &history() { return m_history; }
    const QUndoStack &history() const { return m_history; }

    // Each of these is one undo step. A full level refuses a placement with gfx::Error and
    // nothing changes.
    void place(const Placement &placed);
    // Placed object `index` was dragged from `from` to where it is now.
    void finishMove(int index, QPoint from);
    // Refused with gfx::Error, nothing changed, when the object is the last of its object file on
    // the level and an event names that file: the level's file could not be read again.
    void remove(int index);
    void setMovement(int index, const Movement &movement);
    // Moves placed object `index` to the end of the drawing order, over every other (front), or
    // to its start, under every other (back); nothing when it is there already.
    enum class Order { Front, Back };
    void reorder(int index, Order order);
    // Replaces the level's events; nothing when they are the same.
    void setEvents(const Events &events);
    // Empties the level: nothing placed, no events and no file. The palette keeps its entries.
    void newLevel(const QString &stepName);
    // Replaces the level with the one read from `path`; unless the file held more than the level
    // keeps, the opened level is its file's content and so is clean.
    void openLevel(const QString &stepName, const QString &path, const OpenedLevel &opened);

    // Writes the level to `path`, which becomes its file. On failure gfx::Error is thrown and the
    // level's file stays as it was.
    void save(const QString &path);

    // The full redraw of the level canvas, which records each placed object's size from its
    // picture; with `opened`, from pictures opened beforehand. Not an undo step.
    void redraw(QImage &surface);
    void redraw(QImage &surface, const std::vector<std::shared_ptr<OpenedPicture>> &opened);
    // Shifts placed object `index` while it is dragged; finishMove records the drag. Not an undo
    // step.
    void shift(int index, QPoint by);

private:
    friend class PlaceCommand;
    friend class MoveCommand;
    friend class DeleteCommand;
    friend class MovementCommand;
    friend class ReplaceLevelCommand;
    friend class OrderCommand;
    friend class EventsCommand;

    QList<Placement> m_placements;
    Events m_events;
    Palette m_palette;
    LevelFileName m_file;
    QUndoStack m_history;
};

} // namespace level
