/*
 * Hosts the level's palette panel and canvas in a scroll area and turns their mouse and key input
 * into edits of a LevelDocument. Mouse signals from the canvas and the palette go to handlers that
 * work on the shared level::editorState(). That state holds the pending object picked from the
 * palette, the selected object and the last pointer position. Beside it sits the document, which
 * keeps the placements and the undo history. While the movement editor is drawing a path, canvas
 * input goes to it instead. Placed objects are addressed by 1-based index, with 0 for none, so the
 * handlers that reorder, remove, undo or replace placements first forget the drag, pressed and
 * selected indices.
 */
#include "level/leveleditor.h"

#include "graphics/pictures.h"
#include "level/model/bmpblit.h"
#include "level/model/leveldocument.h"
#include "level/model/levelfile.h"
#include "level/model/objecttransparency.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "level/canvasoverlay.h"
#include "level/movementeditor.h"
#include "level/palettepanel.h"
#include "level/model/placement.h"
#include "level/uncapturedbuttons.h"
#include "widgets/errorbox.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/scrollthumbs.h"
#include "workspace/objectfiles.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

LevelEditor::LevelEditor(level::LevelDocument &document, QWidget *parent)
    : QScrollArea(parent), m_document(document)
{
    s_newest = this;
    setObjectName(QStringLiteral("FrLevelEditor"));
    setFrameShape(QFrame::NoFrame);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("FrLevelEditorContent"));
    // The content has a fixed size, so the scroll area shows thumbs wherever the frame is smaller
    // than 1001×647.
    content->setFixedSize(1001, 647);

    m_canvas = ui::place(new ui::PictureBox(content), "ImPositionObjects", 72, 0, 921, 649);
    // Without mouse tracking, Qt reports moves only while a button is held. The pending picture
    // and a path being drawn must follow the bare pointer.
    m_canvas->setMouseTracking(true);
    m_palettePanel = ui::place(new level::PalettePanel(content), "pnObjectsList", 0, 0, 65, 609);
    // A press on the canvas or the palette gives the frame the keyboard, for Delete and Esc.
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    m_palettePanel->setFocusPolicy(Qt::ClickFocus);

    m_objectMenu = new ui::PopupMenu(this);
    m_objectMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // Kept off until a press on a placed object arms it; pressOnCanvas turns it off again on every
    // press.
    m_objectMenu->setAutoPopup(false);
    m_editMovementItem = ui::menuItem(m_objectMenu, "N1", tr("редактировать перемещение"));
    m_deleteObjectItem = ui::menuItem(m_objectMenu, "actDeleteObject", tr("удалить объект"));
    m_bringToFrontItem = ui::menuItem(m_objectMenu, "actBringToFront", tr("на передний план"));
    m_sendToBackItem = ui::menuItem(m_objectMenu, "actSendToBack", tr("на задний план"));
    m_canvas->setPopupMenu(m_objectMenu);
    m_overlay = new level::CanvasOverlay(m_canvas);
    // The movement editor works on the same document and draws its paths on the overlay above the
    // canvas.
    m_movementEditor = new level::MovementEditor(m_document, m_overlay, this);
    // A placed object with movement says what it is when the pointer rests on it.
    m_canvas->installEventFilter(this);

    setWidget(content);
    resize(1001, 647);
    ui::showScrollThumbs(this);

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
    ui::connectGuarded0(m_bringToFrontItem, &QAction::triggered, this, &Self::bringToFront);
    ui::connectGuarded0(m_sendToBackItem, &QAction::triggered, this, &Self::sendToBack);
    ui::connectGuardedCall(m_canvas, &ui::PictureBox::doubleClicked, this, [this] { m_movementEditor->finishDrawing(); });
    // An object's path shows while its pop-up is open.
    connect(m_objectMenu, &QMenu::aboutToShow, this, [this] { m_movementEditor->showPathOf(m_pressed); });
    // Index 0 names no object, so the path disappears when the pop-up closes.
    connect(m_objectMenu, &QMenu::aboutToHide, this, [this] { m_movementEditor->showPathOf(0); });
}

void LevelEditor::setCanvasPosition(const QPoint &position)
{
    m_canvas->move(position);
}

void LevelEditor::start()
{
    level::editorState().pending.pending = false;
    rebuildThumbnails();
}

void LevelEditor::redraw()
{
    // The repaint is queued first, so whatever got drawn shows even when a picture fails.
    m_canvas->changed();
    // The frame round the pressed object is updated before the level is drawn beneath it.
    showPressed();
    m_document.redraw(m_canvas->surface());
}

void LevelEditor::refresh()
{
    if (m_canvas->hasPicture())
        redraw();
}

void LevelEditor::forgetPointerWork()
{
    m_dragged = 0;
    m_pressed = 0;
    level::editorState().selected = 0;
}

void LevelEditor::newLevel()
{
    forgetPointerWork();
    // Without this, an object picked but not yet dropped would land in the new level on the next
    // click.
    level::editorState().pending.pending = false;
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    m_document.newLevel(tr("новый уровень"));
    redraw();
}

QStringList LevelEditor::openLevel(const QString &path)
{
    // The file is read before anything is forgotten. If reading throws, the drag, the pressed
    // object and the pending object survive along with the level.
    const level::OpenedLevel opened = level::openLevel(path);
    forgetPointerWork();
    level::editorState().pending.pending = false;
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    m_document.openLevel(tr("открытие уровня"), path, opened);
    m_canvas->changed();
    // Draws with the pictures openLevel already returned rather than through redraw(). m_pressed
    // is 0 here, so no frame is needed.
    m_document.redraw(m_canvas->surface(), opened.pictures);
    addLevelObjectsToPalette();
    return opened.leftOut;
}

void LevelEditor::undo()
{
    // Undo can insert, remove or move placements, so the indices held for the drag and the pressed
    // object could name another object afterwards.
    forgetPointerWork();
    m_document.history().undo();
    redraw();
}

void LevelEditor::redo()
{
    forgetPointerWork();
    m_document.history().redo();
    redraw();
}

// A press on a placed active object arms the canvas's pop-up for this press.
void LevelEditor::pressOnCanvas(Qt::MouseButton button, int x, int y)
{
    level::EditorState &s = level::editorState();
    // Turned off on every press, so only a press that hits a placed object can open the pop-up.
    m_objectMenu->setAutoPopup(false);
    // While a path is drawn, a left press adds its point and nothing else happens.
    if (m_movementEditor->drawing()) {
        if (button == Qt::LeftButton)
            m_movementEditor->addPoint(QPoint(x, y));
        return;
    }
    // The hit decides the frame and the pop-up. The drag below follows s.selected as pressAt
    // leaves it.
    const int hit = level::pressAt(s, m_document.placements(), QPoint(x, y));
    m_pressed = hit;
    armPopup(hit);
    showPressed();
    // A drag begins when an object is selected; one still selected from an earlier press (its
    // button released off the canvas) goes on being dragged.
    if (m_dragged != s.selected)
        finishDrag();
    if (m_dragged == 0 && m_document.holds(s.selected)) {
        m_dragged = s.selected;
        const level::Placement &p = m_document.placement(s.selected);
        // The start position lets finishDrag record the whole drag as a single move from here.
        m_dragStart = QPoint(p.x, p.y);
    }
}

void LevelEditor::finishDrag()
{
    // Only a placement the document still holds gets its move recorded.
    if (m_document.holds(m_dragged))
        m_document.finishMove(m_dragged, m_dragStart);
    m_dragged = 0;
}

void LevelEditor::moveOverCanvas(Qt::MouseButtons, int x, int y)
{
    if (m_movementEditor->drawing()) {
        // While a path is drawn, only the movement editor hears the pointer and the level is not
        // redrawn.
        m_movementEditor->pointerAt(QPoint(x, y));
        return;
    }
    level::EditorState &s = level::editorState();
    level::followPointer(s, m_document, s.lastCanvasPos, QPoint(x, y));
    // The level is redrawn in full on every move, and the pending picture is then drawn on top of
    // the fresh surface. It stays out of the document until a click drops it.
    redraw();
    if (s.pending.pending)
        level::drawPictureFile(m_canvas->surface(), QPoint(x, y), s.pending.picturePath, s.pending.transparent);
}

void LevelEditor::dropPendingObject()
{
    level::EditorState &s = level::editorState();
    if (!s.pending.pending || m_movementEditor->drawing())
        return;
    // pendingPlacement reads s while the pending object is still set, so the flag is cleared only
    // after placing.
    m_document.place(level::pendingPlacement(s));
    redraw();
    s.pending.pending = false;
}

void LevelEditor::releaseOnCanvas(Qt::MouseButton, int, int)
{
    if (m_movementEditor->drawing())
        return;
    // Records the drag as one undo step and clears the selection that the press made.
    finishDrag();
    level::editorState().selected = 0;
}

// The dialogs open on the placed object the pop-up was opened on, and a movement confirmed there
// becomes that object's, as one undo step.
void LevelEditor::editMovement()
{
    m_movementEditor->edit(m_pressed);
}

void LevelEditor::bringToFront()
{
    if (!m_document.holds(m_pressed))
        return;
    // Any running drag is recorded as its own step first. The index is kept in a local because
    // forgetPointerWork zeroes m_pressed.
    finishDrag();
    const int index = m_pressed;
    forgetPointerWork();
    m_document.reorder(index, level::LevelDocument::Order::Front);
    // The front is the end of the list: with 5 placements, object 2 brought to the front becomes
    // 5, and the frame follows it there.
    m_pressed = int(m_document.placements().size());
    redraw();
}

void LevelEditor::sendToBack()
{
    if (!m_document.holds(m_pressed))
        return;
    finishDrag();
    const int index = m_pressed;
    forgetPointerWork();
    m_document.reorder(index, level::LevelDocument::Order::Back);
    // The back is the start of the list, index 1.
    m_pressed = 1;
    redraw();
}

void LevelEditor::armPopup(int hit)
{
    if (hit <= 0)
        return;
    // Every object that is hit gets the pop-up; only the movement item depends on the object's
    // kind.
    m_editMovementItem->setVisible(m_document.placement(hit).kind == ws::kindActive);
    m_objectMenu->setAutoPopup(true);
}

void LevelEditor::showPressed()
{
    if (!m_document.holds(m_pressed)) {
        // std::nullopt removes the frame when the pressed index names no placement.
        m_overlay->showFrame(std::nullopt);
        return;
    }
    const level::Placement &p = m_document.placement(m_pressed);
    m_overlay->showFrame(QRect(p.x, p.y, p.width, p.height));
}

bool LevelEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // An empty summary, including a miss where hit is 0, hides any tooltip. The event is
        // consumed either way, so the canvas never shows a tooltip of its own.
        const int hit = level::hitPlacement(m_document.placements(), help->pos());
        const QString summary = hit > 0 ? level::movementSummary(m_document.placement(hit).movement) : QString();
        if (summary.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), summary, m_canvas);
        return true;
    }
    // Every other event, and every event for other objects, takes the default path.
    return QScrollArea::eventFilter(watched, event);
}

void LevelEditor::deletePressedObject()
{
    if (!m_document.holds(m_pressed))
        return;
    // Same order as bringToFront: finish the drag, keep the index, forget the pointer work, then
    // remove.
    finishDrag();
    const int index = m_pressed;
    forgetPointerWork();
    m_document.remove(index);
    redraw();
}

void LevelEditor::cancelPending()
{
    level::EditorState &s = level::editorState();
    // With nothing pending there is nothing to wipe, so no redraw happens.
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter end a path only while one is being drawn; otherwise the scroll area
        // handles them.
        if (m_movementEditor->drawing())
            ui::guard([this] { m_movementEditor->finishDrawing(); });
        else
            QScrollArea::keyPressEvent(event);
        break;
    case Qt::Key_Escape:
        // Esc drops an unfinished path first; only when no path is being drawn does it cancel the
        // pending object.
        if (m_movementEditor->drawing())
            ui::guard([this] { m_movementEditor->dropDrawing(); });
        else
            ui::guard([this] { cancelPending(); });
        break;
    default:
        // Other keys, such as the arrows, go to QScrollArea's own handling.
        QScrollArea::keyPressEvent(event);
    }
}
