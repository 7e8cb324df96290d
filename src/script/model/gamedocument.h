#pragma once

#include "script/model/gameworld.h"

#include <QObject>
#include <QUndoStack>

namespace script {

// The game the storyboard edits: its stages, the world file they are kept in and the history
// of their changes. Every change is one undo step that writes its files before it changes the
// game, so the world file always holds what the storyboard shows; a write that fails throws
// gfx::Error and changes nothing.
class GameDocument : public QObject {
    Q_OBJECT
public:
    const Game &stages() const { return m_stages; }
    QString worldPath() const { return m_worldPath; }
    // Why the world file could not be read; empty when it was read or there is none.
    QString problem() const { return m_problem; }

    // The steps, for showing them; take them back and again with undo() and redo().
    const QUndoStack &history() const { return m_history; }
    // Write the files of the step's other side first, then move through the history; a failed
    // write throws gfx::Error and nothing changes.
    void undo();
    void redo();

    // Reads the game of the world at `worldPath` and empties the history; no file there is a
    // game without stages. A refused world throws gfx::Error: the document then holds no stages
    // and refuses every change with that reason, so that the file is not overwritten.
    void load(const QString &worldPath);

    // Whether the world file holds what was last read from it or written to it.
    bool matchesFile() const;

    // Each of these is one undo step. Stages are counted from 0.
    void insertStage(int index, const QString &levelPath);
    void removeStage(int index);
    void moveStage(int from, int to);
    void setStageLevel(int index, const QString &levelPath);
    void setComment(int index, const QString &comment);

signals:
    // The stages changed: a step, its undo or redo, or a load.
    void changed();
    // A level's comment was written into its file.
    void commentWritten(const QString &levelPath, const QString &comment);

private:
    friend class GameCommand;
    void push(const Game &after);
    // Writes the world and the comments that differ between the game held and `game`.
    void writeFiles(const Game &game);
    // Holds `game`; its files are written already.
    void replace(const Game &game);

    Game m_stages;
    QString m_worldPath;
    QString m_problem;
    // The world file's bytes as last read or written; null while there is no file.
    QByteArray m_fileBytes;
    QUndoStack m_history;
};

} // namespace script
