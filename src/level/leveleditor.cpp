#include "level/leveleditor.h"

#include "level/bmpblit.h"
#include "level/levelrender.h"
#include "level/movementtype.h"
#include "level/palettepanel.h"
#include "level/placement.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "graphics/pictures.h"
#include "widgets/popupmenu.h"
#include "workspace/objectfiles.h"

TFrLevelEditor::TFrLevelEditor(QWidget *parent)
    : QScrollArea(parent)
{
    instance = this;
    setObjectName(QStringLiteral("FrLevelEditor"));
    setFrameShape(QFrame::NoFrame);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("FrLevelEditorContent"));
    content->setFixedSize(1001, 647);

    ImPositionObjects = ui::place(new ui::PictureBox(content), "ImPositionObjects", 72, 0, 921, 649);
    ImPositionObjects->setMouseTracking(true);
    auto *panel = ui::place(new level::PalettePanel(content), "pnObjectsList", 0, 0, 65, 609);
    pnObjectsList = panel;

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAutoPopup(false);
    N1 = PopupMenu1->addAction(QStringLiteral("редактировать перемещение"));
    N1->setObjectName(QStringLiteral("N1"));
    ImPositionObjects->setPopupMenu(PopupMenu1);

    setWidget(content);
    resize(1001, 647);

    using Self = TFrLevelEditor;
    ui::connectGuarded(ImPositionObjects, &ui::PictureBox::mousePressed, this, &Self::ImPositionObjectsMouseDown);
    ui::connectGuarded(ImPositionObjects, &ui::PictureBox::mouseMoved, this, &Self::ImPositionObjectsMouseMove);
    ui::connectGuarded(ImPositionObjects, &ui::PictureBox::clicked, this, &Self::ImPositionObjectsClick);
    ui::connectGuarded(ImPositionObjects, &ui::PictureBox::mouseReleased, this, &Self::ImPositionObjectsMouseUp);
    ui::connectGuarded(panel, &level::PalettePanel::mouseMoved, this, &Self::pnObjectsListMouseMove);
    ui::connectGuarded(panel, &level::PalettePanel::mouseReleased, this, &Self::pnObjectsListMouseUp);
    ui::connectGuarded0(N1, &QAction::triggered, this, &Self::N1Click);

    m_uncaptured = new level::UncapturedButtons(this);
    m_uncaptured->watch(ImPositionObjects);
    m_uncaptured->watch(panel);
}

void TFrLevelEditor::start()
{
    level::state().pending.pending = false;
    start1();
}

void TFrLevelEditor::start1()
{
    for (int i = 1; i <= palette.count(); ++i) {
        // The picture is read before the control exists, so an entry whose picture fails leaves
        // no blank control over the thumbnail an earlier rebuild made for it.
        const QImage picture = gfx::loadPicture(palette.picturePaths[i - 1]);
        auto *thumb = new ui::PictureBox(pnObjectsList);
        thumb->setObjectName(QStringLiteral("thumbnail%1").arg(i));
        thumb->setGeometry(level::thumbnailRect(i));
        thumb->setPicture(picture);
        thumb->setProportional(true);
        // Movement over a thumbnail is not palette movement: it must not reach the panel.
        thumb->setAttribute(Qt::WA_NoMousePropagation);
        ui::connectGuarded(thumb, &ui::PictureBox::mouseReleased, this, &TFrLevelEditor::pnObjectsListMouseUp);
        m_uncaptured->watch(thumb);
        thumb->show();
        m_thumbnails[i - 1] = thumb;
    }
}

void TFrLevelEditor::addEntry(const QString &picturePath, const QString &kind)
{
    palette.add(picturePath, kind);
    start1();
}

void TFrLevelEditor::pereris()
{
    // The repaint is queued first, so whatever got drawn shows even when a picture fails.
    ImPositionObjects->changed();
    level::redrawLevel(ImPositionObjects->surface(), level::state().placements);
}

ui::PictureBox *TFrLevelEditor::thumbnail(int index) const
{
    if (index < 1 || index > level::paletteCapacity)
        return nullptr;
    return m_thumbnails[index - 1];
}

void TFrLevelEditor::ImPositionObjectsMouseDown(Qt::MouseButton, int x, int y)
{
    level::LevelState &s = level::state();
    PopupMenu1->setAutoPopup(false);
    const int hit = level::pressAt(s, QPoint(x, y));
    if (hit > 0 && s.placements[hit - 1].kind == ws::kindActive)
        PopupMenu1->setAutoPopup(true);
}

void TFrLevelEditor::ImPositionObjectsMouseMove(Qt::MouseButtons, int x, int y)
{
    level::LevelState &s = level::state();
    level::followPointer(s, s.lastCanvasPos, QPoint(x, y));
    pereris();
    if (s.pending.pending)
        level::drawPictureFile(ImPositionObjects->surface(), QPoint(x, y), s.pending.picturePath);
}

void TFrLevelEditor::ImPositionObjectsClick()
{
    level::LevelState &s = level::state();
    if (!s.pending.pending)
        return;
    level::placePending(s);
    pereris();
    s.pending.pending = false;
}

void TFrLevelEditor::ImPositionObjectsMouseUp(Qt::MouseButton, int, int)
{
    level::state().selected = 0;
}

void TFrLevelEditor::pnObjectsListMouseMove(Qt::MouseButtons, int x, int y)
{
    level::LevelState &s = level::state();
    level::followPointer(s, s.lastPalettePos, QPoint(x, y));
}

void TFrLevelEditor::pnObjectsListMouseUp(Qt::MouseButton, int, int)
{
    QList<QRect> rects;
    for (int i = 1; i <= palette.count(); ++i) {
        const ui::PictureBox *thumb = thumbnail(i);
        rects.append(thumb ? thumb->geometry() : QRect());
    }
    level::LevelState &s = level::state();
    const int picked = level::pickEntry(rects, s.lastPalettePos);
    if (picked == 0)
        return;
    s.pending.pending = true;
    s.pending.picturePath = palette.picturePaths[picked - 1];
    s.pending.kind = palette.kinds[picked - 1];
}

void TFrLevelEditor::N1Click()
{
    auto *chooser = new TfmMovementType(this);
    chooser->exec();
}
