#pragma once

#include "script/model/gameworld.h"

#include <QUndoCommand>

namespace script {

class GameDocument;

// One change of the game: the stages before and after it. The document writes the files before
// it pushes, undoes or redoes the step, so that the step itself never fails.
class GameCommand : public QUndoCommand {
public:
    GameCommand(GameDocument &document, const Game &before, const Game &after);
    void undo() override;
    void redo() override;
    const Game &before() const { return m_before; }
    const Game &after() const { return m_after; }

private:
    GameDocument &m_document;
    Game m_before;
    Game m_after;
};

} // namespace script
