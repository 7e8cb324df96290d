/*
 * Undo step that swaps the document's stages between two stored games; it only holds them, because
 * GameDocument writes the matching files before it pushes, undoes or redoes.
 */
#include "script/model/gamecommand.h"

#include "script/model/gamedocument.h"

#include <QCoreApplication>

namespace script {

GameCommand::GameCommand(GameDocument &document, const Game &before, const Game &after)
    : QUndoCommand(QCoreApplication::translate("GameWorld", "изменение игры")), m_document(document), m_before(before),
      m_after(after)
{
}

void GameCommand::undo()
{
    m_document.replace(m_before);
}

void GameCommand::redo()
{
    m_document.replace(m_after);
}

} // namespace script
