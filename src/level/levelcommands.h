#pragma once

#include "level/levelstate.h"

#include <QUndoCommand>

// The level's undo steps. Each changes only the level state, through the functions in
// level/placement.h, and never fails; the editor redraws the canvas after undo or redo. A step
// is pushed after the change it stands for was made, so its first redo does nothing.
namespace level {

class PlaceCommand : public QUndoCommand {
public:
    explicit PlaceCommand(const Placement &placed);
    void undo() override;
    void redo() override;

private:
    Placement m_placed;
    bool m_done = true;
};

class MoveCommand : public QUndoCommand {
public:
    MoveCommand(int index, QPoint from, QPoint to);
    void undo() override;
    void redo() override;

private:
    int m_index;
    QPoint m_from;
    QPoint m_to;
    bool m_done = true;
};

// A placed object taken off the level; undo puts it back at its place in the drawing order.
class DeleteCommand : public QUndoCommand {
public:
    DeleteCommand(int index, const Placement &removed);
    void undo() override;
    void redo() override;

private:
    int m_index;
    Placement m_removed;
    bool m_done = true;
};

// A placed object's movement settings changed in the movement dialogs.
class MovementCommand : public QUndoCommand {
public:
    MovementCommand(int index, const Movement &before, const Movement &after);
    void undo() override;
    void redo() override;

private:
    int m_index;
    Movement m_before;
    Movement m_after;
    bool m_done = true;
};

// A new level or an opened one replacing the level before it.
class ReplaceLevelCommand : public QUndoCommand {
public:
    ReplaceLevelCommand(const QString &text, const QList<Placement> &before, const LevelFileName &fileBefore);
    void undo() override;
    void redo() override;

private:
    QList<Placement> m_before;
    LevelFileName m_fileBefore;
    QList<Placement> m_after;
    LevelFileName m_fileAfter;
    bool m_done = true;
};

} // namespace level
