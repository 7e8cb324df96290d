#pragma once

#include "level/model/levelstate.h"
#include "level/model/palette.h"

#include <QPointer>
#include <QScrollArea>

#include <array>

class QAction;
class QImage;

namespace level {
class CanvasOverlay;
class LevelDocument;
class MovementEditor;
class PalettePanel;
class UncapturedButtons;
} // namespace level

namespace ui {
class PictureBox;
class PopupMenu;
} // namespace ui

// The level editor: the object palette on the left and the level canvas beside it. Releasing
// the mouse on the palette picks an object; a click on the canvas drops it; pressing on a
// placed object and moving drags it. The frame scrolls its content where it does not fit.
class LevelEditor : public QScrollArea {
    Q_OBJECT
public:
    // Edits `document`, which must outlive the editor.
    explicit LevelEditor(level::LevelDocument &document, QWidget *parent = nullptr);

    // The most recently created editor, or null once it is gone.
    static LevelEditor *newest() { return s_newest; }

    level::LevelDocument &document() const { return m_document; }

    // Moves the level canvas within the frame's content (the main window shifts it beside the
    // palette).
    void setCanvasPosition(const QPoint &position);

    // Clears the pending object and builds the thumbnails.
    void start();
    // Builds a new thumbnail for every palette entry, on top of the older ones. Stops with
    // gfx::Error at the first entry whose picture cannot be read.
    void rebuildThumbnails();
    // Reads the picture at `picturePath`, then appends a palette entry ("fon" or "active", loaded
    // from `objectFile` when known) and shows its thumbnail; the other thumbnails stay as they
    // are. A full palette, then a picture that cannot be read, refuse the entry with gfx::Error
    // before anything is stored.
    void addEntry(const QString &picturePath, const QString &kind, const QString &objectFile = QString());
    // The full redraw of the level canvas from the picture files.
    void redraw();
    // Redraws the canvas when it shows the level already, so that pictures written since show;
    // a canvas the pointer never reached stays as it is.
    void refresh();

    // Empties the level (placed, selected and pending objects, its file name) as one undo step and
    // redraws the canvas; the palette keeps its entries.
    void newLevel();
    // Replaces the level with the one in the file at `path` as one undo step and redraws the
    // canvas. The file is read and checked first: on failure gfx::Error is thrown and the level
    // stays as it was. Returns what the file held that the level does not keep (then saving asks
    // for a name).
    QStringList openLevel(const QString &path);

    // Undo or redo the newest step, then redraw the canvas.
    void undo();
    void redo();

protected:
    // Delete and Backspace delete the pressed object, Esc cancels the pending one.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    // Builds a new thumbnail for palette entry `index` (1-based) showing `picture`, on top of any
    // older one.
    void showThumbnail(int index, const QImage &picture);
    // Lets the pointer's movement over a thumbnail count as movement over the panel.
    void trackThumbnail(ui::PictureBox *thumb);
    // The newest thumbnail of palette entry `index` (1-based), or null when none was built.
    ui::PictureBox *thumbnail(int index) const;

    void pressOnCanvas(Qt::MouseButton button, int x, int y);
    void moveOverCanvas(Qt::MouseButtons buttons, int x, int y);
    void dropPendingObject();
    void releaseOnCanvas(Qt::MouseButton button, int x, int y);
    void moveOverPalette(Qt::MouseButtons buttons, int x, int y);
    void pickFromPalette(Qt::MouseButton button, int x, int y);
    void editMovement();
    void bringToFront();
    void sendToBack();
    // Arms the pop-up for a press on placed object `hit`: every object has one, only active
    // objects offer their movement.
    void armPopup(int hit);
    // Shows the frame round the pressed object over the canvas, or none.
    void showPressed();
    // Adds to the palette the objects of the level that it lacks, as far as it has room; names
    // the others in one message.
    void addLevelObjectsToPalette();
    // Takes the placed object last pressed on the canvas off the level, as one undo step.
    void deletePressedObject();
    void cancelPending();
    // Records the end of a drag as one undo step when it moved its object.
    void finishDrag();
    // Forgets what the pointer was doing to the level: the drag, the pressed and selected objects.
    void forgetPointerWork();

    inline static QPointer<LevelEditor> s_newest;

    ui::PictureBox *m_canvas;
    level::PalettePanel *m_palettePanel;
    ui::PopupMenu *m_objectMenu;
    QAction *m_editMovementItem;
    QAction *m_deleteObjectItem;
    QAction *m_bringToFrontItem;
    QAction *m_sendToBackItem;
    level::CanvasOverlay *m_overlay;
    level::MovementEditor *m_movementEditor;
    level::LevelDocument &m_document;
    std::array<QPointer<ui::PictureBox>, level::paletteCapacity> m_thumbnails;
    level::UncapturedButtons *m_uncaptured;
    // The object a drag moves (1-based, 0 for none) and where it was when the drag began.
    int m_dragged = 0;
    QPoint m_dragStart;
    // The placed object (1-based) that the last press on the canvas landed on, 0 for none.
    int m_pressed = 0;
};
