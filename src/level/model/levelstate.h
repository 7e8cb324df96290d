#pragma once

#include "level/model/movement.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace level {

// The palette shows at most this many thumbnails; the level holds at most this many objects.
constexpr int paletteCapacity = 20;
constexpr int placementCapacity = 100;

// The level canvas, in pixels.
constexpr int canvasWidth = 921;
constexpr int canvasHeight = 649;

// An object dropped on the level canvas. Its size is taken from the picture file at every full
// redraw; its kind is the kind of the palette entry it was picked from.
struct Placement {
    QString picturePath;
    QString objectFile; // the object's .bvt file; empty when not known
    QString kind;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Movement movement; // none for a newly placed object
    // The colour its pictures do not draw (its sprite's transparent colour), none for opaque.
    std::optional<QRgb> transparent;
};

// The object picked in the palette that waits for its drop on the canvas.
struct PendingObject {
    bool pending = false;
    QString picturePath;
    QString kind;
    QString objectFile; // the object's .bvt file; empty when not known
    std::optional<QRgb> transparent;
};

// The file the level was last opened from or saved to in this run.
struct LevelFileName {
    QString path; // empty while the level has no file
    // The file held content the level does not keep: saving must ask for a name rather than
    // overwrite it with less.
    bool thinned = false;
    // The comment the game's storyboard shows for the level, kept in its file.
    QString comment;
};

// The level editor's program-wide working state: what the pointer is doing to the level. The
// selected placed object is 1-based, 0 for none, as the handlers count them.
struct EditorState {
    PendingObject pending;
    QPoint lastPalettePos;
    int selected = 0;
    QPoint lastCanvasPos;
};

EditorState &editorState();

// Back to the start-up state: nothing pending or selected, both last positions at 0, 0. For
// start-up and tests only.
void resetEditorState();

} // namespace level
