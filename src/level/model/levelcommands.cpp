#include "level/model/levelcommands.h"

#include "level/model/leveldocument.h"

#include <QCoreApplication>

namespace level {

PlaceCommand::PlaceCommand(LevelDocument &document, const Placement &placed)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "размещение")), m_document(document), m_placed(placed)
{
}

void PlaceCommand::undo()
{
    m_document.m_placements.removeLast();
}

void PlaceCommand::redo()
{
    m_document.m_placements.append(m_placed);
}

MoveCommand::MoveCommand(LevelDocument &document, int index, QPoint from, QPoint to)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "перемещение")), m_document(document),
      m_index(index), m_from(from), m_to(to)
{
}

void MoveCommand::moveTo(QPoint topLeft)
{
    Placement &p = m_document.m_placements[m_index - 1];
    p.x = topLeft.x();
    p.y = topLeft.y();
}

void MoveCommand::undo()
{
    moveTo(m_from);
}

void MoveCommand::redo()
{
    moveTo(m_to);
}

DeleteCommand::DeleteCommand(LevelDocument &document, int index)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "удаление")), m_document(document), m_index(index),
      m_removed(document.placement(index))
{
}

void DeleteCommand::undo()
{
    m_document.m_placements.insert(m_index - 1, m_removed);
}

void DeleteCommand::redo()
{
    m_document.m_placements.removeAt(m_index - 1);
}

MovementCommand::MovementCommand(LevelDocument &document, int index, const Movement &after)
    //: Undo step name, then after the line break its form shown after "Отменить" or "Повторить" in
    //: the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "настройка перемещения\nнастройку перемещения")),
      m_document(document), m_index(index), m_before(document.placement(index).movement), m_after(after)
{
}

void MovementCommand::undo()
{
    m_document.m_placements[m_index - 1].movement = m_before;
}

void MovementCommand::redo()
{
    m_document.m_placements[m_index - 1].movement = m_after;
}

OrderCommand::OrderCommand(LevelDocument &document, int from, int to, int order)
    : QUndoCommand(order == int(LevelDocument::Order::Front)
                       //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
                       ? QCoreApplication::translate("LevelCommands", "на передний план")
                       //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
                       : QCoreApplication::translate("LevelCommands", "на задний план")),
      m_document(document), m_from(from), m_to(to)
{
}

void OrderCommand::undo()
{
    m_document.m_placements.move(m_to - 1, m_from - 1);
}

void OrderCommand::redo()
{
    m_document.m_placements.move(m_from - 1, m_to - 1);
}

EventsCommand::EventsCommand(LevelDocument &document, const Events &after)
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    : QUndoCommand(QCoreApplication::translate("LevelCommands", "изменение событий")), m_document(document),
      m_before(document.events()), m_after(after)
{
}

void EventsCommand::undo()
{
    m_document.m_events = m_before;
}

void EventsCommand::redo()
{
    m_document.m_events = m_after;
}

ReplaceLevelCommand::ReplaceLevelCommand(LevelDocument &document, const QString &text,
                                         const QList<Placement> &placements, const Events &events,
                                         const LevelFileName &file)
    : QUndoCommand(text), m_document(document), m_placements(placements), m_events(events), m_file(file)
{
}

// The command holds the level that is not shown: each way, the two trade places.
void ReplaceLevelCommand::swap()
{
    std::swap(m_document.m_placements, m_placements);
    std::swap(m_document.m_events, m_events);
    std::swap(m_document.m_file, m_file);
}

void ReplaceLevelCommand::undo()
{
    swap();
}

void ReplaceLevelCommand::redo()
{
    swap();
}

} // namespace level
