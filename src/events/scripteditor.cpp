/*
 * Runs the storyboard frame: fixed header buttons, an outlined storyboard picture, and a hidden
 * scroll area of StageRows that covers them once the game has stages. The game document holds all
 * the state. Each change it reports runs showGame, which swaps the two views and rebuilds the
 * rows. Each pop-up menu records in m_menuStage the stage it was opened for, or -1 for the
 * thumbnail shown without a game, and its actions read that index. start must run after
 * construction.
 */
#include "events/scripteditor.h"

#include "events/stagerows.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "workspace/paths.h"

#include <QContextMenuEvent>
#include <QScrollArea>

namespace {
// Storyboard cells on the storyboard's surface, in drawing order: stage 1 view, stage 2 view,
// stage 1 comment. Neighbours share their border line.
constexpr int cells[3][4] = {{0, 0, 152, 97}, {0, 96, 152, 128}, {151, 0, 522, 97}};
} // namespace

ScriptEditor::ScriptEditor(QWidget *parent) : QFrame(parent)
{
    // Because this is a QPointer, newest() turns null once the frame is destroyed.
    s_newest = this;
    setObjectName(QStringLiteral("FrScriptEditor"));
    resize(577, 377);
    // Neighbouring buttons overlap by one pixel so they share a border: the 33-wide number header
    // at x 0 is followed by the view header at x 32.
    m_numberHeader = ui::speedButton(this, "sbnumber", 0, 0, 33, 33, tr("№"));
    m_viewHeader = ui::speedButton(this, "sbview", 32, 0, 153, 33, tr("Вид"));
    m_commentHeader = ui::speedButton(this, "sbcomment", 184, 0, 369, 33, tr("Комментарии"));
    m_stage1Button = ui::speedButton(this, "sbetap1", 0, 32, 33, 97, QStringLiteral("1"));
    m_stage2Button = ui::speedButton(this, "sbetap2", 0, 128, 33, 33, QStringLiteral("2"));
    m_storyboard = ui::place(new ui::PictureBox(this), "imMain", 32, 32, 521, 345);
    m_screenThumbnail = ui::place(new ui::PictureBox(this), "imekran1", 40, 40, 137, 81);

    // A game's stages cover the cells of the storyboard without a game, below the headers.
    m_stageScroll = ui::place(new QScrollArea(this), "scStages", 0, 32, 577, 345);
    m_stageScroll->setFrameShape(QFrame::NoFrame);
    // The rows are 553 pixels wide inside the 577-wide area, so only vertical scrolling is needed.
    m_stageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stageRows = new StageRows;
    // The scroll area takes ownership of the rows widget.
    m_stageScroll->setWidget(m_stageRows);
    m_stageScroll->hide();

    m_levelDialog.filter = tr("Уровни (*.tmx)");
    buildMenus();
    connectHandlers();
}

void ScriptEditor::buildMenus()
{
    m_screenMenu = new ui::PopupMenu(this);
    m_screenMenu->setObjectName(QStringLiteral("pminform"));
    m_levelEditorItem = ui::menuItem(m_screenMenu, "dsfs1", tr("Редактор уровня"));
    m_eventsEditorItem = ui::menuItem(m_screenMenu, "N1", tr("Редактор событий"));
    m_stageLevelItem = ui::menuItem(m_screenMenu, "actStageLevel", tr("выбрать уровень..."));
    m_screenThumbnail->setPopupMenu(m_screenMenu);
    // The filter sees the thumbnail's context-menu event before the thumbnail opens its menu,
    // which is how m_menuStage becomes -1 for it.
    m_screenThumbnail->installEventFilter(this);

    m_stageMenu = new ui::PopupMenu(this);
    m_stageMenu->setObjectName(QStringLiteral("pmstage"));
    m_addStageItem = ui::menuItem(m_stageMenu, "actAddStage", tr("новый этап"));
    m_removeStageItem = ui::menuItem(m_stageMenu, "actRemoveStage", tr("удалить этап"));
    m_stageUpItem = ui::menuItem(m_stageMenu, "actStageUp", tr("выше"));
    m_stageDownItem = ui::menuItem(m_stageMenu, "actStageDown", tr("ниже"));
}

void ScriptEditor::connectHandlers()
{
    ui::connectGuarded0(m_levelEditorItem, &QAction::triggered, this, &ScriptEditor::requestLevelEditor);
    ui::connectGuarded0(m_eventsEditorItem, &QAction::triggered, this, &ScriptEditor::requestEventsEditor);
    ui::connectGuarded0(m_stageLevelItem, &QAction::triggered, this, &ScriptEditor::chooseStageLevel);
    ui::connectGuarded0(m_addStageItem, &QAction::triggered, this, &ScriptEditor::addStage);
    ui::connectGuarded0(m_removeStageItem, &QAction::triggered, this, &ScriptEditor::removeStage);
    ui::connectGuarded0(m_stageUpItem, &QAction::triggered, this, &ScriptEditor::moveStageUp);
    ui::connectGuarded0(m_stageDownItem, &QAction::triggered, this, &ScriptEditor::moveStageDown);
    ui::connectGuarded(m_stageRows, &StageRows::stageMenuRequested, this, &ScriptEditor::openStageMenu);
    ui::connectGuarded(m_stageRows, &StageRows::thumbnailMenuRequested, this, &ScriptEditor::openThumbnailMenu);
    ui::connectGuarded(m_stageRows, &StageRows::commentEdited, this, &ScriptEditor::keepComment);
    // Every change the game document reports redraws the storyboard through showGame.
    ui::connectGuarded0(&m_game, &script::GameDocument::changed, this, &ScriptEditor::showGame);
}

void ScriptEditor::start()
{
    gfx::Canvas canvas(m_storyboard->surface());
    canvas.penColor = QColor(0, 0, 0);
    for (const auto &cell : cells)
        canvas.Rectangle(cell[0], cell[1], cell[2], cell[3]);
    m_storyboard->changed();
    ui::guard([this] { refresh(); });
    m_screenThumbnail->setPicture(gfx::loadPicture(QStringLiteral("images/object1.bmp")));
}

void ScriptEditor::refresh()
{
    const QString worldPath = script::gameWorldPath();
    // The game is loaded again when the working directory names another world or its file no
    // longer matches what was read. Otherwise the same stages are shown anew, which redraws their
    // thumbnails from their levels.
    if (worldPath != m_game.worldPath() || !m_game.matchesFile())
        m_game.load(worldPath);
    else
        showGame();
}

// Without stages the storyboard is its outlined cells and screen thumbnail; with stages their
// rows cover them.
void ScriptEditor::showGame()
{
    const bool hasStages = !m_game.stages().isEmpty();
    for (QWidget *cell : {static_cast<QWidget *>(m_stage1Button), static_cast<QWidget *>(m_stage2Button),
                          static_cast<QWidget *>(m_storyboard), static_cast<QWidget *>(m_screenThumbnail)})
        cell->setVisible(!hasStages);
    // Visibility is set before setGame, which can throw after building every row, so a failed
    // thumbnail still leaves the rows showing.
    m_stageScroll->setVisible(hasStages);
    m_stageRows->setGame(m_game.stages());
}

bool ScriptEditor::eventFilter(QObject *watched, QEvent *event)
{
    // This only records that no stage is meant. The event still goes on to the thumbnail, so its
    // menu opens.
    if (watched == m_screenThumbnail && event->type() == QEvent::ContextMenu)
        m_menuStage = -1;
    return QFrame::eventFilter(watched, event);
}

void ScriptEditor::openStageMenu(int index, const QPoint &globalPos)
{
    m_menuStage = index;
    // "Up" is enabled only below the first stage and "down" only above the last; with three
    // stages, index 2 disables "down".
    m_stageUpItem->setEnabled(index > 0);
    m_stageDownItem->setEnabled(index + 1 < m_game.stages().size());
    m_stageMenu->popupIfAutomatic(globalPos);
}

void ScriptEditor::openThumbnailMenu(int index, const QPoint &globalPos)
{
    m_menuStage = index;
    m_screenMenu->popupIfAutomatic(globalPos);
}

void ScriptEditor::requestLevelEditor()
{
    // The range check sends -1, or an index the game no longer has, to the plain request instead
    // of a stage's level.
    if (m_menuStage >= 0 && m_menuStage < m_game.stages().size())
        emit stageLevelRequested(m_game.stages().at(m_menuStage).levelPath);
    else
        emit levelEditorRequested();
}

void ScriptEditor::requestEventsEditor()
{
    if (m_menuStage >= 0 && m_menuStage < m_game.stages().size())
        emit stageEventsRequested(m_game.stages().at(m_menuStage).levelPath);
    else
        emit eventsEditorRequested();
}

QString ScriptEditor::chooseLevel()
{
    // The start folder is read anew at each choice.
    m_levelDialog.initialDir = ws::levelsDialogDir();
    return m_levelDialog.execute(this) ? m_levelDialog.fileName : QString();
}

// On the thumbnail shown without a game, the chosen level becomes the game's first stage.
void ScriptEditor::chooseStageLevel()
{
    // The stage is read before the modal file dialog runs.
    const int stage = m_menuStage;
    const QString level = chooseLevel();
    if (level.isEmpty())
        return;
    if (stage >= 0)
        m_game.setStageLevel(stage, level);
    else
        m_game.insertStage(0, level);
}

void ScriptEditor::addStage()
{
    const int after = m_menuStage;
    const QString level = chooseLevel();
    // The new stage goes right after the menu's stage: opened on index 1, it is inserted at index
    // 2.
    if (!level.isEmpty())
        m_game.insertStage(after + 1, level);
}

void ScriptEditor::removeStage()
{
    m_game.removeStage(m_menuStage);
}

void ScriptEditor::moveStageUp()
{
    // The menu enables "up" only when a stage lies above, so the target index is at least 0.
    m_game.moveStage(m_menuStage, m_menuStage - 1);
}

void ScriptEditor::moveStageDown()
{
    m_game.moveStage(m_menuStage, m_menuStage + 1);
}

void ScriptEditor::keepComment(int index, const QString &comment)
{
    // Stores the comment kept by the rows' in-place edit, under its stage index.
    m_game.setComment(index, comment);
}
