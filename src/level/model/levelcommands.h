#pragma once

#include "level/model/events.h"
#include "level/model/levelstate.h"

#include <QUndoCommand>

// The level's undo steps. Each makes its change in redo(), which runs when it is pushed, and
// takes it back in undo(); both change only the document they were made for and never fail.
namespace level {

class LevelDocument;

class PlaceCommand : public QUndoCommand {
public:
    PlaceCommand(LevelDocument &document, const Placement &placed);
    void undo() override;
    void redo() override;

private:
    LevelDocument &m_document;
    Placement m_placed;
};

// A placed object dragged to another place. It is already there when the step is pushed, as a
// drag moves it all along; redo puts it there again.
class MoveCommand : public QUndoCommand {
public:
    MoveCommand(LevelDocument &document, int index, QPoint from, QPoint to);
    void undo() override;
    void redo() override;

private:
    void moveTo(QPoint topLeft);

    LevelDocument &m_document;
    int m_index;
    QPoint m_from;
    QPoint m_to;
};

// A placed object taken off the level; undo puts it back at its place in the drawing order.
class DeleteCommand : public QUndoCommand {
public:
    DeleteCommand(LevelDocument &document, int index);
    void undo() override;
    void redo() override;

private:
    LevelDocument &m_document;
    int m_index;
    Placement m_removed;
};

// A placed object's movement settings changed in the movement dialogs.
class MovementCommand : public QUndoCommand {
public:
    MovementCommand(LevelDocument &document, int index, const Movement &after);
    void undo() override;
    void redo() override;

private:
    LevelDocument &m_document;
    int m_index;
    Movement m_before;
    Movement m_after;
};

// A placed object moved within the drawing order, from `from` to `to` (1-based); the objects
// between shift by one.
class OrderCommand : public QUndoCommand {
public:
    OrderCommand(LevelDocument &document, int from, int to, int order);
    void undo() override;
    void redo() override;

private:
    LevelDocument &m_document;
    int m_from;
    int m_to;
};

// The level's events replaced by an edit in the events editor.
class EventsCommand : public QUndoCommand {
public:
    EventsCommand(LevelDocument &document, const Events &after);
    void undo() override;
    void redo() override;

private:
    LevelDocument &m_document;
    Events m_before;
    Events m_after;
};

// A new level or an opened one replacing the level before it.
class ReplaceLevelCommand : public QUndoCommand {
public:
    ReplaceLevelCommand(LevelDocument &document, const QString &text, const QList<Placement> &placements,
                        const Events &events, const LevelFileName &file);
    void undo() override;
    void redo() override;

private:
    void swap();

    LevelDocument &m_document;
    QList<Placement> m_placements;
    Events m_events;
    LevelFileName m_file;
};

} // namespace level
