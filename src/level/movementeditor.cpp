/*
 * Runs the movement editing of placed objects: edit opens the type chooser, and a path choice
 * leads to editPath, which opens the path settings with the path drawn on the overlay. Choosing to
 * draw keeps a Drawing in m_drawing, and pointerAt, addPoint, finishDrawing and dropDrawing then
 * feed canvas events into it. Finishing or dropping clears m_drawing and reopens the settings, so
 * settings and drawing alternate until the settings close confirmed or cancelled. Path points are
 * kept relative to the object's top-left and shown offset by it.
 */
#include "level/movementeditor.h"

#include "level/canvasoverlay.h"
#include "level/model/leveldocument.h"
#include "level/movementtypechooser.h"
#include "level/pathsettings.h"

#include <utility>

namespace level {

MovementEditor::MovementEditor(LevelDocument &document, CanvasOverlay *overlay, QWidget *dialogParent)
    : QObject(dialogParent), m_document(document), m_overlay(overlay), m_dialogParent(dialogParent)
{
}

void MovementEditor::edit(int target)
{
    // An index the document does not hold still shows the chooser, opened on a default Movement,
    // but its answer is dropped.
    const bool placed = m_document.holds(target);
    const Movement current = placed ? m_document.placement(target).movement : Movement{};
    auto *chooser = new MovementTypeChooser(m_dialogParent, current);
    chooser->exec();
    if (!placed)
        return;
    // The path choice is checked first; after Отмена chosenMovement is empty and nothing is
    // stored.
    if (chooser->pathChosen())
        editPath(target, current);
    else if (const std::optional<Movement> &chosen = chooser->chosenMovement())
        m_document.setMovement(target, *chosen);
}

// The path settings, with the object's path shown on the canvas while they are open.
void MovementEditor::editPath(int target, const Movement &shown)
{
    showPath(target, shown);
    auto *settings = new PathSettings(m_dialogParent, shown);
    settings->exec();
    // The preview is cleared before the outcome is handled, so a cancel leaves no path on the
    // canvas.
    m_overlay->showPath({});
    switch (settings->outcome()) {
    case PathSettings::Outcome::Cancelled: break;
    case PathSettings::Outcome::Confirmed: m_document.setMovement(target, settings->movement()); break;
    case PathSettings::Outcome::DrawPath:
        // before keeps the settings' points for a drop or an empty finish; the working list is
        // then emptied so clicks start afresh.
        m_drawing = Drawing{target, settings->movement(), settings->movement().path};
        m_drawing->settings.path.clear();
        showDrawing(std::nullopt);
        break;
    }
}

// No range check here: the target has passed holds, in showPathOf or in edit before editPath.
QPoint MovementEditor::originOf(int target) const
{
    const Placement &p = m_document.placement(target);
    return QPoint(p.x, p.y);
}

void MovementEditor::showPathOf(int target)
{
    if (m_document.holds(target))
        showPath(target, m_document.placement(target).movement);
    else
        m_overlay->showPath({});
}

void MovementEditor::showPath(int target, const Movement &movement)
{
    if (movement.type != Movement::Type::Path || movement.path.isEmpty()) {
        m_overlay->showPath({});
        return;
    }
    // An object at (100, 50) with path (20, 0), (20, 30) draws (100, 50), (120, 50), (120, 80).
    const QPoint origin = originOf(target);
    QList<QPoint> points{origin};
    for (const QPoint &point : movement.path)
        points << origin + point;
    m_overlay->showPath(points);
}

void MovementEditor::showDrawing(std::optional<QPoint> pointer)
{
    const QPoint origin = originOf(m_drawing->target);
    QList<QPoint> points{origin};
    for (const QPoint &point : m_drawing->settings.path)
        points << origin + point;
    m_overlay->showPath(points, pointer);
}

void MovementEditor::pointerAt(QPoint canvasPos)
{
    if (m_drawing)
        showDrawing(canvasPos);
}

void MovementEditor::addPoint(QPoint canvasPos)
{
    if (!m_drawing || m_drawing->settings.path.size() >= Movement::maxPathPoints)
        return;
    // A click at (130, 60) on an object at (100, 50) adds (30, 10).
    const QPoint point = canvasPos - originOf(m_drawing->target);
    // A double click's second press lands where the first did: the same point is not added twice.
    if (m_drawing->settings.path.isEmpty() || m_drawing->settings.path.constLast() != point)
        m_drawing->settings.path << point;
    showDrawing(canvasPos);
}

void MovementEditor::finishDrawing()
{
    if (!m_drawing)
        return;
    // m_drawing is emptied before editPath, which may start a new drawing in it.
    const Drawing drawing = *std::exchange(m_drawing, std::nullopt);
    m_overlay->showPath({});
    Movement shown = drawing.settings;
    if (shown.path.isEmpty())
        shown.path = drawing.before;
    editPath(drawing.target, shown);
}

void MovementEditor::dropDrawing()
{
    if (!m_drawing)
        return;
    Drawing drawing = *std::exchange(m_drawing, std::nullopt);
    m_overlay->showPath({});
    // Dropping discards the clicks but keeps the speed and way round set in the settings.
    drawing.settings.path = drawing.before;
    editPath(drawing.target, drawing.settings);
}

} // namespace level
