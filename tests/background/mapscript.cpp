/*
 * Turns a short text script into clicks, drags, double-clicks and key presses on the editor's map
 * and composing palette, and reads back what the map grid holds. run splits the script on spaces
 * and handles each action in turn. Cell actions go through middleOf to reach the centre of a map
 * cell, and drags go through stroke. picture reads the module state from bg::state() alongside the
 * grid's surface.
 */
#include "mapscript.h"

#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using testsupport::control;

ui::DrawGrid *MapScript::map() const
{
    return control<ui::DrawGrid>(m_editor, "DrawGrid2");
}

void MapScript::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(map(), Qt::Key(key), modifiers);
}

void MapScript::run(const QString &actions)
{
    ui::DrawGrid *palette = control<ui::DrawGrid>(m_editor, "DrawGrid3");
    for (const QString &action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Prefixed actions are tested before the bare "c,r" form, since "sc,r-..." and "dc,r" also
        // contain a comma.
        if (action.startsWith(QLatin1Char('f'))) {
            const int n = action.mid(1).toInt();
            // f0 clicks the fixed palette cell (4, 14) instead of a fragment's palette position.
            const QPoint cell = n == 0 ? QPoint(4, 14) : bg::palettePosition(n);
            QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(cell.x(), cell.y()).center());
        } else if (action.startsWith(QLatin1Char('s'))) {
            stroke(action.mid(1).split(QLatin1Char('-')));
        } else if (action.startsWith(QLatin1Char('d'))) {
            // As the platform delivers it to the window: press, release, second press, release.
            QTest::mouseDClick(m_editor->windowHandle(), Qt::LeftButton, {},
                               map()->mapTo(m_editor, middleOf(action.mid(1))));
        } else if (action.contains(QLatin1Char(','))) {
            QTest::mouseClick(map(), Qt::LeftButton, {}, middleOf(action));
        } else if (action == QStringLiteral("x")) {
            QTest::mouseClick(control<QPushButton>(m_editor, "BitBtn2"), Qt::LeftButton);
        } else if (action == QStringLiteral(">")) {
            press(Qt::Key_Right, Qt::NoModifier);
        } else if (action == QStringLiteral("u")) {
            press(Qt::Key_Z, Qt::ControlModifier);
        } else if (action == QStringLiteral("r")) {
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (action == QStringLiteral("y")) {
            press(Qt::Key_Y, Qt::ControlModifier);
        } else {
            // An unknown action fails the test and returns from run, so the actions after it are
            // not run.
            QFAIL(qPrintable(action));
        }
    }
}

QPoint MapScript::middleOf(const QString &cell) const
{
    const QStringList numbers = cell.split(QLatin1Char(','));
    // A part that is not a number reads as 0, so "3,x" means cell (3, 0).
    return map()->cellRect(numbers[0].toInt(), numbers[1].toInt()).center();
}

// Moves with the button held are sent as the platform sends them: a move event that carries the
// held button, which QTest::mouseMove does not give a widget.
void MapScript::stroke(const QStringList &cells)
{
    QPoint at = middleOf(cells.first());
    QTest::mousePress(map(), Qt::LeftButton, {}, at);
    for (qsizetype i = 1; i < cells.size(); ++i) {
        at = middleOf(cells[i]);
        // The event's button is NoButton and its held buttons are LeftButton, as for a move during
        // a drag; its positions are the cell middle in map and global coordinates.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), map()->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(map(), &move);
    }
    // With only one cell, the press and the release land on the same middle.
    QTest::mouseRelease(map(), Qt::LeftButton, {}, at);
}

MapPicture MapScript::picture() const
{
    MapPicture picture;
    const bg::State &s = bg::state();
    // Columns run in the outer loop, so column 0's cells come first: "0,2=1" is listed before
    // "1,0=3".
    for (int c = 0; c < bg::tableSize; ++c)
        for (int r = 0; r < bg::tableSize; ++r)
            if (s.mapGrid[c][r] != 0)
                picture.entries << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(s.mapGrid[c][r]);
    picture.surface = map()->surface();
    return picture;
}
