// The main window's part in the game of stages: the "Игра" items that play the whole game and
// export it for the browser, the storyboard's requests to open a stage's level, and the edit
// menu following the editor shown.
#include "app/mainwindow.h"

#include "events/eventseditor.h"
#include "events/scripteditor.h"
#include "graphics/error.h"
#include "level/leveleditor.h"
#include "play/playwindow.h"
#include "play/web/webexport.h"
#include "script/model/gameworld.h"
#include "widgets/errorbox.h"
#include "widgets/guarded.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

void MainWindow::buildGameItems()
{
    m_playGameItem = m_playMenu->addAction(tr("Играть игру"));
    m_playGameItem->setObjectName(QStringLiteral("actPlayGame"));
    m_playGameItem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    m_exportGameItem = m_playMenu->addAction(tr("Экспорт игры для браузера..."));
    m_exportGameItem->setObjectName(QStringLiteral("actExportGame"));
    m_exportGameDialog.filter = tr("Веб-страница (*.html)");
    m_exportGameDialog.defaultSuffix = QStringLiteral("html");
}

void MainWindow::connectGameHandlers()
{
    ui::connectGuarded0(m_playGameItem, &QAction::triggered, this, &MainWindow::playGame);
    ui::connectGuarded0(m_exportGameItem, &QAction::triggered, this, &MainWindow::exportGame);
    connect(m_scriptEditor, &ScriptEditor::stageLevelRequested, this,
            [this](const QString &path) { ui::guard([&] { openStageLevel(path, m_levelEditor); }); });
    connect(m_scriptEditor, &ScriptEditor::stageEventsRequested, this,
            [this](const QString &path) { ui::guard([&] { openStageLevel(path, m_eventsEditor); }); });
    ui::connectGuarded(&m_scriptEditor->game(), &script::GameDocument::commentWritten, this, &MainWindow::keepStageComment);
    connect(&m_scriptEditor->game().history(), &QUndoStack::indexChanged, this, &MainWindow::showHistory);
}

QStringList MainWindow::gameLevelPaths() const
{
    const QString world = script::gameWorldPath();
    const QStringList paths = QFileInfo::exists(world) ? script::stageLevelPaths(world) : QStringList();
    if (paths.isEmpty())
        throw gfx::Error(tr("Игры ещё нет: расставьте уровни по этапам в редакторе сценария (%1)").arg(world));
    return paths;
}

void MainWindow::playGame()
{
    PlayWindow::playGame(gameLevelPaths(), this);
}

// Writes the whole game as one web page, on the screen last chosen in the play window, into the
// working directory by default and named after the game.
void MainWindow::exportGame()
{
    const QStringList paths = gameLevelPaths();
    m_exportGameDialog.initialDir = QFileInfo(script::gameWorldPath()).absolutePath();
    m_exportGameDialog.suggestedName = QStringLiteral("game.html");
    if (!m_exportGameDialog.execute(this))
        return;
    play::exportGamePage(paths, QStringLiteral("game"), PlayWindow::lastScreen(), m_exportGameDialog.fileName);
}

// A stage's level opens in the level document as "Открыть уровень..." opens it, asking first
// about unsaved changes; the level already open is only shown.
void MainWindow::openStageLevel(const QString &path, QWidget *editor)
{
    const bool alreadyOpen = !m_level.filePath().isEmpty() &&
                             QFileInfo(m_level.filePath()).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
    if (!alreadyOpen) {
        if (!settleUnsavedLevel())
            return;
        openLevelFile(path);
    }
    if (editor == m_eventsEditor)
        showEventsEditor();
    else
        showLevelEditor();
}

// The comment written into a level file is kept by the level open from it, so that saving the
// level does not take it back.
void MainWindow::keepStageComment(const QString &levelPath, const QString &comment)
{
    if (!m_level.filePath().isEmpty() &&
        QFileInfo(m_level.filePath()).canonicalFilePath() == QFileInfo(levelPath).canonicalFilePath())
        m_level.setComment(comment);
}

bool MainWindow::gameHistoryShown() const
{
    return !m_scriptEditor->isHidden();
}

void MainWindow::undo()
{
    if (gameHistoryShown())
        m_scriptEditor->game().undo();
    else
        m_levelEditor->undo();
}

void MainWindow::redo()
{
    if (gameHistoryShown())
        m_scriptEditor->game().redo();
    else
        m_levelEditor->redo();
}
