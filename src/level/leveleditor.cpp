#include "level/leveleditor.h"

#include "graphics/pictures.h"
#include "level/bmpblit.h"
#include "level/levelcommands.h"
#include "level/levelfile.h"
#include "level/levelrender.h"
#include "level/levelstate.h"
#include "level/movementtypechooser.h"
#include "level/palettepanel.h"
#include "level/placement.h"
#include "level/uncapturedbuttons.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/scrollthumbs.h"
#include "workspace/objectfiles.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QUndoStack>

LevelEditor::LevelEditor(QWidget *parent) : QScrollArea(parent)
{
    s_newest = this;
    setObjectName(QStringLiteral("FrLevelEditor"));
    setFrameShape(QFrame::NoFrame);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("FrLevelEditorContent"));
    content->setFixedSize(1001, 647);

    m_canvas = ui::place(new ui::PictureBox(content), "ImPositionObjects", 72, 0, 921, 649);
    m_canvas->setMouseTracking(true);
    m_palettePanel = ui::place(new level::PalettePanel(content), "pnObjectsList", 0, 0, 65, 609);
    // A press on the canvas or the palette gives the frame the keyboard, for Delete and Esc.
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    m_palettePanel->setFocusPolicy(Qt::ClickFocus);

    m_objectMenu = new ui::PopupMenu(this);
    m_objectMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_objectMenu->setAutoPopup(false);
    m_editMovementItem = ui::menuItem(m_objectMenu, "N1", tr("редактировать перемещение"));
    m_deleteObjectItem = ui::menuItem(m_objectMenu, "actDeleteObject", tr("удалить объект"));
    m_canvas->setPopupMenu(m_objectMenu);
    // A placed object with movement says what it is when the pointer rests on it.
    m_canvas->installEventFilter(this);

    setWidget(content);
    resize(1001, 647);
    ui::showScrollThumbs(this);

    m_history = new QUndoStack(this);
    m_uncaptured = new level::UncapturedButtons(this);
    m_uncaptured->watch(m_canvas);
    m_uncaptured->watch(m_palettePanel);
    connectHandlers();
}

void LevelEditor::connectHandlers()
{
    using Self = LevelEditor;
    ui::connectGuarded(m_canvas, &ui::PictureBox::mousePressed, this, &Self::pressOnCanvas);
    ui::connectGuarded(m_canvas, &ui::PictureBox::mouseMoved, this, &Self::moveOverCanvas);
    ui::connectGuarded0(m_canvas, &ui::PictureBox::clicked, this, &Self::dropPendingObject);
    ui::connectGuarded(m_canvas, &ui::PictureBox::mouseReleased, this, &Self::releaseOnCanvas);
    ui::connectGuarded(m_palettePanel, &level::PalettePanel::mouseMoved, this, &Self::moveOverPalette);
    ui::connectGuarded(m_palettePanel, &level::PalettePanel::mouseReleased, this, &Self::pickFromPalette);
    ui::connectGuarded0(m_editMovementItem, &QAction::triggered, this, &Self::editMovement);
    ui::connectGuarded0(m_deleteObjectItem, &QAction::triggered, this, &Self::deletePressedObject);
}

void LevelEditor::setCanvasPosition(const QPoint &position)
{
    m_canvas->move(position);
}

void LevelEditor::start()
{
    level::state().pending.pending = false;
    rebuildThumbnails();
}

void LevelEditor::rebuildThumbnails()
{
    for (int i = 1; i <= m_palette.count(); ++i) {
        // The picture is read before the control exists, so an entry whose picture fails leaves
        // no blank control over the thumbnail an earlier rebuild made for it.
        const QImage picture = gfx::loadPicture(m_palette.picturePaths[i - 1]);
        auto *thumb = new ui::PictureBox(m_palettePanel);
        thumb->setObjectName(QStringLiteral("thumbnail%1").arg(i));
        thumb->setGeometry(level::thumbnailRect(i));
        thumb->setPicture(picture);
        thumb->setProportional(true);
        thumb->setFocusPolicy(Qt::ClickFocus);
        trackThumbnail(thumb);
        ui::connectGuarded(thumb, &ui::PictureBox::mouseReleased, this, &LevelEditor::pickFromPalette);
        m_uncaptured->watch(thumb);
        thumb->show();
        m_thumbnails[i - 1] = thumb;
    }
}

void LevelEditor::trackThumbnail(ui::PictureBox *thumb)
{
    // The thumbnail reports its movements itself, in the panel's coordinates; they must not
    // reach the panel a second time in the thumbnail's own.
    thumb->setAttribute(Qt::WA_NoMousePropagation);
    thumb->setMouseTracking(true);
    connect(thumb, &ui::PictureBox::mouseMoved, this, [this, thumb](Qt::MouseButtons buttons, int x, int y) {
        const QPoint onPanel = thumb->mapToParent(QPoint(x, y));
        ui::guard([&] { moveOverPalette(buttons, onPanel.x(), onPanel.y()); });
    });
}

void LevelEditor::addEntry(const QString &picturePath, const QString &kind, const QString &objectFile)
{
    m_palette.add(picturePath, kind, objectFile);
    rebuildThumbnails();
}

void LevelEditor::redraw()
{
    // The repaint is queued first, so whatever got drawn shows even when a picture fails.
    m_canvas->changed();
    level::redrawLevel(m_canvas->surface(), level::state().placements);
}

void LevelEditor::refresh()
{
    if (m_canvas->hasPicture())
        redraw();
}

// Replaces the level through `change` and records the replacement as one undo step.
void LevelEditor::replaceLevel(const QString &stepName, const std::function<void()> &change)
{
    level::LevelState &s = level::state();
    const QList<level::Placement> before = s.placements;
    const level::LevelFileName fileBefore = s.file;
    m_dragged = 0;
    m_pressed = 0;
    level::clearLevel(s);
    change();
    m_history->push(new level::ReplaceLevelCommand(stepName, before, fileBefore));
}

void LevelEditor::newLevel()
{
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    replaceLevel(tr("новый уровень"), [] {});
    redraw();
}

QStringList LevelEditor::openLevel(const QString &path)
{
    level::OpenedLevel opened = level::openLevel(path);
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    replaceLevel(tr("открытие уровня"), [&] {
        level::LevelState &s = level::state();
        s.placements = opened.placements;
        s.file.path = path;
        s.file.thinned = !opened.leftOut.isEmpty();
    });
    // The opened level is its file's content, unless the file held more.
    if (opened.leftOut.isEmpty())
        m_history->setClean();
    m_canvas->changed();
    level::redrawLevel(m_canvas->surface(), level::state().placements, opened.pictures);
    return opened.leftOut;
}

void LevelEditor::saveLevel(const QString &path)
{
    level::LevelState &s = level::state();
    level::saveLevel(path, s.placements);
    s.file.path = path;
    s.file.thinned = false;
    m_history->setClean();
}

bool LevelEditor::hasUnsavedChanges() const
{
    const level::LevelState &s = level::state();
    if (s.file.path.isEmpty())
        return !s.placements.isEmpty();
    return !m_history->isClean();
}

void LevelEditor::undo()
{
    m_dragged = 0;
    m_pressed = 0;
    m_history->undo();
    redraw();
}

void LevelEditor::redo()
{
    m_dragged = 0;
    m_pressed = 0;
    m_history->redo();
    redraw();
}

QString LevelEditor::levelFilePath() const
{
    return level::state().file.path;
}

bool LevelEditor::levelNeedsName() const
{
    const level::LevelFileName &file = level::state().file;
    return file.path.isEmpty() || file.thinned;
}

ui::PictureBox *LevelEditor::thumbnail(int index) const
{
    if (index < 1 || index > level::paletteCapacity)
        return nullptr;
    return m_thumbnails[index - 1];
}

// A press on a placed active object arms the canvas's pop-up for this press.
void LevelEditor::pressOnCanvas(Qt::MouseButton, int x, int y)
{
    level::LevelState &s = level::state();
    m_objectMenu->setAutoPopup(false);
    const int hit = level::pressAt(s, QPoint(x, y));
    m_pressed = hit;
    if (hit > 0 && s.placements[hit - 1].kind == ws::kindActive)
        m_objectMenu->setAutoPopup(true);
    // A drag begins when an object is selected; one still selected from an earlier press (its
    // button released off the canvas) goes on being dragged.
    if (m_dragged != s.selected)
        finishDrag();
    if (m_dragged == 0 && s.selected > 0) {
        m_dragged = s.selected;
        const level::Placement &p = s.placements[s.selected - 1];
        m_dragStart = QPoint(p.x, p.y);
    }
}

void LevelEditor::finishDrag()
{
    const level::LevelState &s = level::state();
    if (m_dragged > 0 && m_dragged <= s.placements.size()) {
        const level::Placement &p = s.placements[m_dragged - 1];
        if (QPoint(p.x, p.y) != m_dragStart)
            m_history->push(new level::MoveCommand(m_dragged, m_dragStart, QPoint(p.x, p.y)));
    }
    m_dragged = 0;
}

void LevelEditor::moveOverCanvas(Qt::MouseButtons, int x, int y)
{
    level::LevelState &s = level::state();
    level::followPointer(s, s.lastCanvasPos, QPoint(x, y));
    redraw();
    if (s.pending.pending)
        level::drawPictureFile(m_canvas->surface(), QPoint(x, y), s.pending.picturePath);
}

void LevelEditor::dropPendingObject()
{
    level::LevelState &s = level::state();
    if (!s.pending.pending)
        return;
    level::placePending(s);
    m_history->push(new level::PlaceCommand(s.placements.constLast()));
    redraw();
    s.pending.pending = false;
}

void LevelEditor::releaseOnCanvas(Qt::MouseButton, int, int)
{
    finishDrag();
    level::state().selected = 0;
}

void LevelEditor::moveOverPalette(Qt::MouseButtons, int x, int y)
{
    level::LevelState &s = level::state();
    level::followPointer(s, s.lastPalettePos, QPoint(x, y));
}

void LevelEditor::pickFromPalette(Qt::MouseButton, int, int)
{
    QList<QRect> rects;
    for (int i = 1; i <= m_palette.count(); ++i) {
        const ui::PictureBox *thumb = thumbnail(i);
        rects.append(thumb ? thumb->geometry() : QRect());
    }
    level::LevelState &s = level::state();
    const int picked = level::pickEntry(rects, s.lastPalettePos);
    if (picked == 0)
        return;
    s.pending.pending = true;
    s.pending.picturePath = m_palette.picturePaths[picked - 1];
    s.pending.objectFile = m_palette.objectFiles[picked - 1];
    s.pending.kind = m_palette.kinds[picked - 1];
}

// The dialogs open on the placed object the pop-up was opened on, and a movement confirmed there
// becomes that object's, as one undo step.
void LevelEditor::editMovement()
{
    level::LevelState &s = level::state();
    const int target = m_pressed;
    const bool placed = target >= 1 && target <= s.placements.size();
    const level::Movement current = placed ? s.placements[target - 1].movement : level::Movement{};
    auto *chooser = new MovementTypeChooser(this, current);
    chooser->exec();
    const std::optional<level::Movement> &chosen = chooser->chosenMovement();
    if (!placed || !chosen || *chosen == current)
        return;
    level::setMovement(s, target, *chosen);
    m_history->push(new level::MovementCommand(target, current, *chosen));
}

bool LevelEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const level::LevelState &s = level::state();
        const int hit = level::hitPlacement(s.placements, help->pos());
        const QString summary = hit > 0 ? level::movementSummary(s.placements[hit - 1].movement) : QString();
        if (summary.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), summary, m_canvas);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void LevelEditor::deletePressedObject()
{
    level::LevelState &s = level::state();
    if (m_pressed < 1 || m_pressed > s.placements.size())
        return;
    finishDrag();
    const int index = m_pressed;
    const level::Placement removed = s.placements[index - 1];
    m_pressed = 0;
    level::removePlacement(s, index);
    m_history->push(new level::DeleteCommand(index, removed));
    redraw();
}

void LevelEditor::cancelPending()
{
    level::LevelState &s = level::state();
    if (!s.pending.pending)
        return;
    s.pending.pending = false;
    // The pending picture drawn at the pointer goes with it.
    refresh();
}

void LevelEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        ui::guard([this] { deletePressedObject(); });
        break;
    case Qt::Key_Escape:
        ui::guard([this] { cancelPending(); });
        break;
    default:
        QScrollArea::keyPressEvent(event);
    }
}
