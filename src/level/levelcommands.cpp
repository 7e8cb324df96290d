#include "level/levelcommands.h"

#include "level/placement.h"

#include <QCoreApplication>

namespace level {

namespace {
// The first redo of a pushed step: the change is already made.
bool firstRedo(bool &done)
{
    const bool first = done;
    done = false;
    return first;
}
} // namespace

PlaceCommand::PlaceCommand(const Placement &placed)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "размещение")), m_placed(placed)
{
}

void PlaceCommand::undo()
{
    removeLastPlacement(state());
}

void PlaceCommand::redo()
{
    if (!firstRedo(m_done))
        appendPlacement(state(), m_placed);
}

MoveCommand::MoveCommand(int index, QPoint from, QPoint to)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "перемещение")), m_index(index), m_from(from), m_to(to)
{
}

void MoveCommand::undo()
{
    movePlacement(state(), m_index, m_from);
}

void MoveCommand::redo()
{
    if (!firstRedo(m_done))
        movePlacement(state(), m_index, m_to);
}

DeleteCommand::DeleteCommand(int index, const Placement &removed)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "удаление")), m_index(index), m_removed(removed)
{
}

void DeleteCommand::undo()
{
    insertPlacement(state(), m_index, m_removed);
}

void DeleteCommand::redo()
{
    if (!firstRedo(m_done))
        removePlacement(state(), m_index);
}

MovementCommand::MovementCommand(int index, const Movement &before, const Movement &after)
    //: Undo step name, then after the line break its form shown after "Отменить" or "Повторить" in
    //: the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "настройка перемещения\nнастройку перемещения")),
      m_index(index),
      m_before(before), m_after(after)
{
}

void MovementCommand::undo()
{
    setMovement(state(), m_index, m_before);
}

void MovementCommand::redo()
{
    if (!firstRedo(m_done))
        setMovement(state(), m_index, m_after);
}

ReplaceLevelCommand::ReplaceLevelCommand(const QString &text, const QList<Placement> &before,
                                         const LevelFileName &fileBefore)
    : QUndoCommand(text), m_before(before), m_fileBefore(fileBefore), m_after(state().placements),
      m_fileAfter(state().file)
{
}

void ReplaceLevelCommand::undo()
{
    replaceLevel(state(), m_before, m_fileBefore);
}

void ReplaceLevelCommand::redo()
{
    if (!firstRedo(m_done))
        replaceLevel(state(), m_after, m_fileAfter);
}

} // namespace level
