#include "events/scripteditor.h"

#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

namespace {
// Storyboard cells on the storyboard's surface, in drawing order: stage 1 view, stage 2 view,
// stage 1 comment. Neighbours share their border line.
constexpr int cells[3][4] = {{0, 0, 152, 97}, {0, 96, 152, 128}, {151, 0, 522, 97}};
} // namespace

ScriptEditor::ScriptEditor(QWidget *parent) : QFrame(parent)
{
    s_newest = this;
    setObjectName(QStringLiteral("FrScriptEditor"));
    resize(577, 377);
    m_numberHeader = ui::speedButton(this, "sbnumber", 0, 0, 33, 33, tr("№"));
    m_viewHeader = ui::speedButton(this, "sbview", 32, 0, 153, 33, tr("Вид"));
    m_commentHeader = ui::speedButton(this, "sbcomment", 184, 0, 369, 33, tr("Комментарии"));
    m_stage1Button = ui::speedButton(this, "sbetap1", 0, 32, 33, 97, QStringLiteral("1"));
    m_stage2Button = ui::speedButton(this, "sbetap2", 0, 128, 33, 33, QStringLiteral("2"));
    m_storyboard = ui::place(new ui::PictureBox(this), "imMain", 32, 32, 521, 345);
    m_screenThumbnail = ui::place(new ui::PictureBox(this), "imekran1", 40, 40, 137, 81);

    m_screenMenu = new ui::PopupMenu(this);
    m_screenMenu->setObjectName(QStringLiteral("pminform"));
    m_levelEditorItem = ui::menuItem(m_screenMenu, "dsfs1", tr("Редактор уровня"));
    m_eventsEditorItem = ui::menuItem(m_screenMenu, "N1", tr("Редактор событий"));
    m_screenThumbnail->setPopupMenu(m_screenMenu);
    connectHandlers();
}

void ScriptEditor::connectHandlers()
{
    ui::connectGuarded0(m_levelEditorItem, &QAction::triggered, this, &ScriptEditor::requestLevelEditor);
    ui::connectGuarded0(m_eventsEditorItem, &QAction::triggered, this, &ScriptEditor::requestEventsEditor);
}

void ScriptEditor::start()
{
    gfx::Canvas canvas(m_storyboard->surface());
    canvas.penColor = QColor(0, 0, 0);
    for (const auto &cell : cells)
        canvas.Rectangle(cell[0], cell[1], cell[2], cell[3]);
    m_storyboard->changed();
    m_screenThumbnail->setPicture(gfx::loadPicture(QStringLiteral("images/object1.bmp")));
}

void ScriptEditor::requestLevelEditor()
{
    emit levelEditorRequested();
}

void ScriptEditor::requestEventsEditor()
{
    emit eventsEditorRequested();
}
