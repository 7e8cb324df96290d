#pragma once

#include "level/levelstate.h"
#include "level/palette.h"
#include "level/uncapturedbuttons.h"

#include <QPointer>
#include <QScrollArea>

#include <array>

class QAction;

namespace ui {
class PictureBox;
class PopupMenu;
} // namespace ui

// The level editor: the object palette on the left and the level canvas beside it. Releasing
// the mouse on the palette picks an object; a click on the canvas drops it; pressing on a
// placed object and moving drags it. The frame scrolls its content where it does not fit.
class TFrLevelEditor : public QScrollArea {
    Q_OBJECT
public:
    explicit TFrLevelEditor(QWidget *parent = nullptr);

    inline static TFrLevelEditor *instance = nullptr;

    ui::PictureBox *ImPositionObjects;
    QWidget *pnObjectsList;
    ui::PopupMenu *PopupMenu1;
    QAction *N1;

    // The palette's picture paths and kinds, one entry per loaded object file.
    level::Palette palette;

    // Clears the pending object and builds the thumbnails.
    void start();
    // Builds a new thumbnail for every palette entry, on top of the older ones. Stops with
    // gfx::Error at the first entry whose picture cannot be read.
    void start1();
    // Appends a palette entry ("fon" or "active") and rebuilds the thumbnails. A full palette
    // refuses the entry with gfx::Error before anything is stored; a failing rebuild throws
    // after the entry is stored.
    void addEntry(const QString &picturePath, const QString &kind);
    // The full redraw of the level canvas from the picture files.
    void pereris();

    // The newest thumbnail of palette entry `index` (1-based), or null when none was built.
    ui::PictureBox *thumbnail(int index) const;

public slots:
    void ImPositionObjectsMouseDown(Qt::MouseButton button, int x, int y);
    void ImPositionObjectsMouseMove(Qt::MouseButtons buttons, int x, int y);
    void ImPositionObjectsClick();
    void ImPositionObjectsMouseUp(Qt::MouseButton button, int x, int y);
    void pnObjectsListMouseMove(Qt::MouseButtons buttons, int x, int y);
    void pnObjectsListMouseUp(Qt::MouseButton button, int x, int y);
    void N1Click();

private:
    std::array<QPointer<ui::PictureBox>, level::paletteCapacity> m_thumbnails;
    level::UncapturedButtons *m_uncaptured;
};
