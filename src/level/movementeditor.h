#pragma once

#include "level/model/movement.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace level {

class CanvasOverlay;
class LevelDocument;

// Edits a placed object's movement from its pop-up: the movement-type chooser and what it leads
// to (the key-control settings, "Статический", the path settings), each confirmed change one undo
// step of the level. A path's points are clicked on the level canvas: from the object's place a
// dotted line follows the pointer, a click adds a point, Enter or a double click ends (the path
// settings open again with the points), Esc drops the points clicked since.
class MovementEditor : public QObject {
    Q_OBJECT
public:
    MovementEditor(LevelDocument &document, CanvasOverlay *overlay, QWidget *dialogParent);

    // Opens the chooser for placed object `target` (1-based; another index opens it on no object,
    // and nothing is stored).
    void edit(int target);

    // Whether a path's points are being clicked on the canvas.
    bool drawing() const { return m_drawing.has_value(); }
    // While drawing: the pointer over the canvas, a click there, the end and the drop.
    void pointerAt(QPoint canvasPos);
    void addPoint(QPoint canvasPos);
    void finishDrawing();
    void dropDrawing();

    // Shows object `target`'s path on the canvas while its pop-up is open (0 shows none).
    void showPathOf(int target);

private:
    struct Drawing {
        int target = 0;
        Movement settings;   // speed and way round as the path settings showed them
        QList<QPoint> before; // the points the path had when drawing began
    };

    void editPath(int target, const Movement &shown);
    void showPath(int target, const Movement &movement);
    QPoint originOf(int target) const;
    void showDrawing(std::optional<QPoint> pointer);

    LevelDocument &m_document;
    CanvasOverlay *m_overlay;
    QWidget *m_dialogParent;
    std::optional<Drawing> m_drawing;
};

} // namespace level
