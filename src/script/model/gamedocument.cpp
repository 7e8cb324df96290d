/*
 * Keeps the edited game, its world file path and an undo stack, and turns each edit into one
 * GameCommand. An edit builds a changed copy of the stages, and push checks it and writes the
 * differing level comments and world file. Then push adds the command, and QUndoStack::push runs
 * its redo, which swaps the copy in through replace. undo and redo also write their target side's
 * files before stepping. load resets all state and records the file's bytes so that matchesFile
 * can later spot outside changes.
 */
#include "script/model/gamedocument.h"

#include "graphics/error.h"
#include "script/model/gamecommand.h"
#include "script/model/stagecomments.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace script {

namespace {

// The file's bytes; null when there is none or it cannot be read.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList levelPaths(const Game &game)
{
    QStringList paths;
    for (const Stage &stage : game)
        paths.append(stage.levelPath);
    return paths;
}

} // namespace

void GameDocument::load(const QString &worldPath)
{
    m_history.clear();
    m_worldPath = worldPath;
    m_stages.clear();
    m_problem.clear();
    // Taken before the world is parsed, so a refused file still matches its own bytes; a missing
    // file gives null bytes.
    m_fileBytes = fileBytes(worldPath);
    try {
        // A missing world is a game without stages, not an error.
        if (QFileInfo::exists(worldPath))
            m_stages = readGame(worldPath);
    } catch (const gfx::Error &error) {
        // Stored before rethrowing, so push refuses every later edit rather than overwrite the
        // unreadable world.
        m_problem = error.message();
        emit changed();
        throw;
    }
    emit changed();
}

bool GameDocument::matchesFile() const
{
    const QByteArray bytes = fileBytes(m_worldPath);
    // Null and empty byte arrays compare equal, so the isNull test is what tells a vanished file
    // from an empty one.
    return bytes.isNull() == m_fileBytes.isNull() && bytes == m_fileBytes;
}

void GameDocument::insertStage(int index, const QString &levelPath)
{
    Game after = m_stages;
    // Out-of-range indexes are clamped: inserting at 10 into 3 stages appends the new stage as
    // stage 3.
    after.insert(std::clamp(index, 0, int(after.size())), {levelPath, levelComment(levelPath)});
    push(after);
}

void GameDocument::removeStage(int index)
{
    Game after = m_stages;
    after.removeAt(index);
    push(after);
}

void GameDocument::moveStage(int from, int to)
{
    // Moving a stage onto itself or past either end adds nothing to the history.
    if (from == to || to < 0 || to >= m_stages.size())
        return;
    Game after = m_stages;
    after.move(from, to);
    push(after);
}

void GameDocument::setStageLevel(int index, const QString &levelPath)
{
    Game after = m_stages;
    after[index] = {levelPath, levelComment(levelPath)};
    push(after);
}

void GameDocument::setComment(int index, const QString &comment)
{
    // An unchanged comment adds no undo step.
    if (m_stages.at(index).comment == comment)
        return;
    Game after = m_stages;
    // Every stage of that level shows its one comment.
    for (Stage &stage : after)
        if (stage.levelPath == m_stages.at(index).levelPath)
            stage.comment = comment;
    push(after);
}

void GameDocument::push(const Game &after)
{
    if (!m_problem.isEmpty())
        throw gfx::Error(m_problem);
    if (after.size() > maxStages)
        throw gfx::Error(QCoreApplication::translate("GameWorld", "A game has at most %1 stages").arg(maxStages));
    writeFiles(after);
    m_history.push(new GameCommand(*this, m_stages, after));
}

void GameDocument::undo()
{
    if (!m_history.canUndo())
        return;
    // The command just below the index is the one undo reverts, so its before side is what gets
    // written.
    writeFiles(static_cast<const GameCommand *>(m_history.command(m_history.index() - 1))->before());
    m_history.undo();
}

void GameDocument::redo()
{
    if (!m_history.canRedo())
        return;
    // The command at the index is the next one redo applies, so its after side is written.
    writeFiles(static_cast<const GameCommand *>(m_history.command(m_history.index()))->after());
    m_history.redo();
}

void GameDocument::writeFiles(const Game &game)
{
    for (const Stage &stage : game) {
        // Only levels already held are compared: a newly inserted level carries the comment just
        // read from its file, so nothing is written for it.
        const auto held = std::find_if(m_stages.cbegin(), m_stages.cend(),
                                       [&](const Stage &s) { return s.levelPath == stage.levelPath; });
        if (held != m_stages.cend() && held->comment != stage.comment) {
            writeLevelComment(stage.levelPath, stage.comment);
            emit commentWritten(stage.levelPath, stage.comment);
        }
    }
    // The world is rewritten when the set or order of levels changes, or when no file exists yet,
    // so the first edit creates it.
    if (levelPaths(game) != levelPaths(m_stages) || !QFileInfo::exists(m_worldPath)) {
        writeWorld(levelPaths(game), m_worldPath);
        // Recorded as written, so matchesFile stays true after this document's own writes.
        m_fileBytes = worldBytes(levelPaths(game), m_worldPath);
    }
}

void GameDocument::replace(const Game &game)
{
    // Reached through GameCommand's undo and redo; the files are written already, so it only swaps
    // the stages and signals.
    m_stages = game;
    emit changed();
}

} // namespace script
