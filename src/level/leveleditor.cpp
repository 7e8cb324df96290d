#include "level/leveleditor.h"

#include "graphics/pictures.h"
#include "level/model/bmpblit.h"
#include "level/model/leveldocument.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "level/movementtypechooser.h"
#include "level/palettepanel.h"
#include "level/model/placement.h"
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

LevelEditor::LevelEditor(level::LevelDocument &document, QWidget *parent)
    : QScrollArea(parent), m_document(document)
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
    level::editorState().pending.pending = false;
    rebuildThumbnails();
}

void LevelEditor::rebuildThumbnails()
{
    const level::Palette &palette = m_document.palette();
    for (int i = 1; i <= palette.count(); ++i) {
        // The picture is read before the control exists, so an entry whose picture fails leaves
        // no blank control over the thumbnail an earlier rebuild made for it.
        const QImage picture = gfx::loadPicture(palette.picturePaths[i - 1]);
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
    m_document.palette().add(picturePath, kind, objectFile);
    rebuildThumbnails();
}

void LevelEditor::redraw()
{
    // The repaint is queued first, so whatever got drawn shows even when a picture fails.
    m_canvas->changed();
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
    level::editorState().pending.pending = false;
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    m_document.newLevel(tr("новый уровень"));
    redraw();
}

QStringList LevelEditor::openLevel(const QString &path)
{
    const level::OpenedLevel opened = level::openLevel(path);
    forgetPointerWork();
    level::editorState().pending.pending = false;
    //: Undo step name, shown after "Отменить" or "Повторить" in the Правка menu.
    m_document.openLevel(tr("открытие уровня"), path, opened);
    m_canvas->changed();
    m_document.redraw(m_canvas->surface(), opened.pictures);
    return opened.leftOut;
}

void LevelEditor::undo()
{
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

ui::PictureBox *LevelEditor::thumbnail(int index) const
{
    if (index < 1 || index > level::paletteCapacity)
        return nullptr;
    return m_thumbnails[index - 1];
}

// A press on a placed active object arms the canvas's pop-up for this press.
void LevelEditor::pressOnCanvas(Qt::MouseButton, int x, int y)
{
    level::EditorState &s = level::editorState();
    m_objectMenu->setAutoPopup(false);
    const int hit = level::pressAt(s, m_document.placements(), QPoint(x, y));
    m_pressed = hit;
    if (hit > 0 && m_document.placement(hit).kind == ws::kindActive)
        m_objectMenu->setAutoPopup(true);
    // A drag begins when an object is selected; one still selected from an earlier press (its
    // button released off the canvas) goes on being dragged.
    if (m_dragged != s.selected)
        finishDrag();
    if (m_dragged == 0 && m_document.holds(s.selected)) {
        m_dragged = s.selected;
        const level::Placement &p = m_document.placement(s.selected);
        m_dragStart = QPoint(p.x, p.y);
    }
}

void LevelEditor::finishDrag()
{
    if (m_document.holds(m_dragged))
        m_document.finishMove(m_dragged, m_dragStart);
    m_dragged = 0;
}

void LevelEditor::moveOverCanvas(Qt::MouseButtons, int x, int y)
{
    level::EditorState &s = level::editorState();
    level::followPointer(s, m_document, s.lastCanvasPos, QPoint(x, y));
    redraw();
    if (s.pending.pending)
        level::drawPictureFile(m_canvas->surface(), QPoint(x, y), s.pending.picturePath);
}

void LevelEditor::dropPendingObject()
{
    level::EditorState &s = level::editorState();
    if (!s.pending.pending)
        return;
    m_document.place(level::pendingPlacement(s));
    redraw();
    s.pending.pending = false;
}

void LevelEditor::releaseOnCanvas(Qt::MouseButton, int, int)
{
    finishDrag();
    level::editorState().selected = 0;
}

void LevelEditor::moveOverPalette(Qt::MouseButtons, int x, int y)
{
    level::EditorState &s = level::editorState();
    level::followPointer(s, m_document, s.lastPalettePos, QPoint(x, y));
}

void LevelEditor::pickFromPalette(Qt::MouseButton, int, int)
{
    const level::Palette &palette = m_document.palette();
    QList<QRect> rects;
    for (int i = 1; i <= palette.count(); ++i) {
        const ui::PictureBox *thumb = thumbnail(i);
        rects.append(thumb ? thumb->geometry() : QRect());
    }
    level::EditorState &s = level::editorState();
    const int picked = level::pickEntry(rects, s.lastPalettePos);
    if (picked == 0)
        return;
    s.pending.pending = true;
    s.pending.picturePath = palette.picturePaths[picked - 1];
    s.pending.objectFile = palette.objectFiles[picked - 1];
    s.pending.kind = palette.kinds[picked - 1];
}

// The dialogs open on the placed object the pop-up was opened on, and a movement confirmed there
// becomes that object's, as one undo step.
void LevelEditor::editMovement()
{
    const int target = m_pressed;
    const bool placed = m_document.holds(target);
    const level::Movement current = placed ? m_document.placement(target).movement : level::Movement{};
    auto *chooser = new MovementTypeChooser(this, current);
    chooser->exec();
    const std::optional<level::Movement> &chosen = chooser->chosenMovement();
    if (placed && chosen)
        m_document.setMovement(target, *chosen);
}

bool LevelEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_canvas && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int hit = level::hitPlacement(m_document.placements(), help->pos());
        const QString summary = hit > 0 ? level::movementSummary(m_document.placement(hit).movement) : QString();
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
    if (!m_document.holds(m_pressed))
        return;
    finishDrag();
    const int index = m_pressed;
    forgetPointerWork();
    m_document.remove(index);
    redraw();
}

void LevelEditor::cancelPending()
{
    level::EditorState &s = level::editorState();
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
