// The level editor's object palette: its entries' thumbnails, and picking an entry for the
// canvas.
#include "level/leveleditor.h"

#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "level/model/objecttransparency.h"
#include "level/model/levelstate.h"
#include "level/model/placement.h"
#include "level/palettepanel.h"
#include "level/uncapturedbuttons.h"
#include "widgets/errorbox.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "workspace/objectfiles.h"

#include <QFileInfo>

void LevelEditor::rebuildThumbnails()
{
    const level::Palette &palette = m_document.palette();
    // The picture is read before the control exists, so an entry whose picture fails leaves no
    // blank control over the thumbnail an earlier rebuild made for it.
    for (int i = 1; i <= palette.count(); ++i)
        showThumbnail(i, gfx::loadPicture(palette.picturePaths[i - 1]));
}

void LevelEditor::addLevelObjectsToPalette()
{
    level::Palette &palette = m_document.palette();
    QStringList left;
    for (const level::Placement &p : m_document.placements()) {
        bool known = false;
        for (int i = 0; i < palette.count() && !known; ++i)
            known = palette.picturePaths[i] == p.picturePath && palette.kinds[i] == p.kind
                    && palette.objectFiles[i] == p.objectFile;
        const QString name = QFileInfo(p.objectFile.isEmpty() ? p.picturePath : p.objectFile).fileName();
        if (known || left.contains(name))
            continue;
        if (palette.count() >= level::paletteCapacity) {
            left << name;
            continue;
        }
        const QImage picture = gfx::loadPicture(p.picturePath);
        palette.add(p.picturePath, p.kind, p.objectFile, p.transparent);
        showThumbnail(palette.count(), picture);
    }
    if (!left.isEmpty())
        ui::report(tr("The object palette holds at most %1 objects, so these objects of the level were not added "
                      "to it: %2")
                       .arg(level::paletteCapacity)
                       .arg(left.join(QStringLiteral(", "))));
}

void LevelEditor::showThumbnail(int index, const QImage &picture)
{
    auto *thumb = new ui::PictureBox(m_palettePanel);
    thumb->setObjectName(QStringLiteral("thumbnail%1").arg(index));
    thumb->setGeometry(level::thumbnailRect(index));
    thumb->setPicture(picture);
    const level::Palette &palette = m_document.palette();
    const QString file = palette.objectFiles[index - 1].isEmpty() ? palette.picturePaths[index - 1]
                                                                  : palette.objectFiles[index - 1];
    //: A palette thumbnail's tooltip: the object's file and its kind.
    thumb->setToolTip(tr("%1 — %2")
                          .arg(QFileInfo(file).fileName(),
                               palette.kinds[index - 1] == ws::kindActive ? tr("активный") : tr("фоновый")));
    thumb->setProportional(true);
    thumb->setFocusPolicy(Qt::ClickFocus);
    trackThumbnail(thumb);
    ui::connectGuarded(thumb, &ui::PictureBox::mouseReleased, this, &LevelEditor::pickFromPalette);
    m_uncaptured->watch(thumb);
    thumb->show();
    m_thumbnails[index - 1] = thumb;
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
    // Both refusals come before anything is stored: a failed load leaves the palette as it was
    // and the next load starts from there.
    level::Palette &palette = m_document.palette();
    palette.checkRoomFor(picturePath);
    const QImage picture = gfx::loadPicture(picturePath);
    palette.add(picturePath, kind, objectFile, level::objectTransparency(kind, objectFile));
    showThumbnail(palette.count(), picture);
}

ui::PictureBox *LevelEditor::thumbnail(int index) const
{
    if (index < 1 || index > level::paletteCapacity)
        return nullptr;
    return m_thumbnails[index - 1];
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
    s.pending.transparent = palette.transparentColours[picked - 1];
}
