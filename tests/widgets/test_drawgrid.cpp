/*
 * Exercises ui::DrawGrid, which stores its picture in a surface image with a grid line after each
 * cell. The tests cover geometry queries, pixel checks and synthetic mouse and key input. init
 * builds a fresh window and grid before each test and cleanup destroys both, so every test starts
 * from an empty 5 by 15 grid. Pixel checks either read surface() directly or grab the widget,
 * which tells the stored picture apart from what is on screen. Input tests watch the selectCell
 * and dragCell signals with QSignalSpy and turn their (col, row) arguments into points with
 * raised().
 */
#include "graphics/canvas.h"
#include "widgets/drawgrid.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Compared by exact value with QImage::pixel results, so any blended or shifted colour on the
// surface fails a test.
constexpr QRgb red = 0xffff0000;
constexpr QRgb white = 0xffffffff;

using Cells = QList<QPoint>;

// Makes one point per recorded emission from its first two arguments, column then row, in emission
// order, so a test can compare the whole sequence, repeats included, with one list.
Cells raised(const QSignalSpy &spy)
{
    Cells cells;
    for (const QList<QVariant> &arguments : spy)
        cells << QPoint(arguments.at(0).toInt(), arguments.at(1).toInt());
    return cells;
}

// The pixel at the centre of a cell, as the widget shows it on screen.
QRgb shown(ui::DrawGrid &grid, int col, int row)
{
    // grab() renders the widget itself, so this checks the paint path rather than surface(); the
    // cell centre keeps the sample off the grid lines.
    return grid.grab().toImage().pixel(grid.cellRect(col, row).center());
}

void paintCell(ui::DrawGrid &grid, int col, int row)
{
    // Draws straight into what surface() returns; update() only schedules the repaint, and the
    // pixel checks either grab the widget or read the surface.
    gfx::Canvas canvas(grid.surface());
    canvas.brushColor = QColor::fromRgb(red);
    canvas.FillRect(grid.cellRect(col, row));
    grid.update();
}

} // namespace

// Each slot with a _data twin runs once per row of that table, with init and cleanup around every
// row.
class TestDrawGrid : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cellRect_data();
    void cellRect();
    void cellAt_data();
    void cellAt();
    void emptyGridShowsLinesOnWhite();
    void paintedCellsSurviveRepaintAndResize();
    void hidingTheGridEmptiesIt();
    void hidingTheParentKeepsCells();
    void newCellSizeRedrawsLines();
    void newCountsRedrawLinesAndKeepCells();
    void gridReshapedBeforeItsFirstPaintShowsItsLastShape();
    void clickRaisesSelectCell_data();
    void clickRaisesSelectCell();
    void doubleClickRaisesOnce();
    void dragRaisesOnlyThePress();
    void dragRaisesTheCellsEntered_data();
    void dragRaisesTheCellsEntered();
    void keysMoveTheCurrentCell_data();
    void keysMoveTheCurrentCell();

private:
    // Owns the window; the grid is its child and is destroyed with it, so m_grid is a plain
    // pointer that dangles after cleanup.
    std::unique_ptr<QWidget> m_window;
    ui::DrawGrid *m_grid = nullptr;
};

// The fragment palette: 5 x 15 cells of 15 x 15 in an 89 x 249 control.
void TestDrawGrid::init()
{
    // With a 1-pixel line after each 15-pixel cell the pitch is 16, so the cells fill 5 * 16 = 80
    // pixels across and 15 * 16 = 240 down, leaving a 9-pixel strip to the right and below for the
    // out-of-grid cases.
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 300);
    m_grid = new ui::DrawGrid(m_window.get());
    // The grid sits at (8, 16) in the window, so window and grid coordinates differ; the
    // double-click test maps between them.
    m_grid->setGeometry(8, 16, 89, 249);
    m_grid->setColCount(5);
    m_grid->setRowCount(15);
    m_grid->setDefaultColWidth(15);
    m_grid->setDefaultRowHeight(15);
    m_window->show();
    // Waits until the window is on screen so grabs and input events reach a visible, painted
    // widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDrawGrid::cleanup()
{
    // Deletes the window and the grid with it, so the next test begins from a new grid.
    m_window.reset();
}

void TestDrawGrid::cellRect_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QRect>("expected");
    // Cell (c, r) starts at (16c, 16r) and is 15 pixels each way; the last cell, (4, 14), starts
    // at 64 and 224.
    QTest::newRow("first") << QPoint(0, 0) << QRect(0, 0, 15, 15);
    QTest::newRow("second column") << QPoint(1, 0) << QRect(16, 0, 15, 15);
    QTest::newRow("seventh row") << QPoint(0, 6) << QRect(0, 96, 15, 15);
    QTest::newRow("last") << QPoint(4, 14) << QRect(64, 224, 15, 15);
}

void TestDrawGrid::cellRect()
{
    QFETCH(QPoint, cell);
    QFETCH(QRect, expected);
    QCOMPARE(m_grid->cellRect(cell.x(), cell.y()), expected);
}

void TestDrawGrid::cellAt_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel of a cell") << QPoint(14, 14) << QPoint(0, 0);
    // x = 15 is the line after column 0 and still maps to cell 0; x = 16 opens cell 1.
    QTest::newRow("line after a cell") << QPoint(15, 15) << QPoint(0, 0);
    QTest::newRow("first pixel of the next") << QPoint(16, 16) << QPoint(1, 1);
    QTest::newRow("last cell") << QPoint(78, 238) << QPoint(4, 14);
    // Columns end at x = 79, the line after column 4, so 80 is outside even though the widget is
    // 89 wide; y = 240 below the rows is outside in the same way.
    QTest::newRow("right of the columns") << QPoint(80, 5) << QPoint(-1, -1);
    QTest::newRow("below the rows") << QPoint(5, 240) << QPoint(-1, -1);
    // Any position outside the cells gives (-1, -1), not a clamped cell.
    QTest::newRow("negative") << QPoint(-1, 3) << QPoint(-1, -1);
}

void TestDrawGrid::cellAt()
{
    QFETCH(QPoint, pos);
    QFETCH(QPoint, expected);
    QCOMPARE(m_grid->cellAt(pos), expected);
}

void TestDrawGrid::emptyGridShowsLinesOnWhite()
{
    const QImage surface = m_grid->surface();
    QCOMPARE(surface.size(), QSize(89, 249));
    // (7, 7) is inside cell 0, (15, 7) is on the vertical line after it and (7, 15) is on the
    // horizontal one.
    QCOMPARE(surface.pixel(7, 7), white);
    QCOMPARE(surface.pixel(15, 7), ui::gridLineColor);   // line after column 0
    QCOMPARE(surface.pixel(7, 15), ui::gridLineColor);   // line after row 0
    // The line after the last column lies at 4 * 16 + 15 = 79; the pixels past it stay white.
    QCOMPARE(surface.pixel(79, 100), ui::gridLineColor); // line after the last column
    QCOMPARE(surface.pixel(84, 100), white);             // beyond the columns
    QCOMPARE(surface.pixel(40, 245), white);             // beyond the rows
    // The line colour must be light but not white, or the white checks could not tell lines from
    // empty space.
    QCOMPARE(QColor(ui::gridLineColor).lightness() > 150 && QColor(ui::gridLineColor).lightness() < 255, true);
    // What is on screen is the surface.
    QCOMPARE(m_grid->grab().toImage().convertToFormat(QImage::Format_RGB32), surface);
}

void TestDrawGrid::paintedCellsSurviveRepaintAndResize()
{
    // repaint() paints at once, unlike the update() in paintCell, so the grab already shows the
    // red.
    paintCell(*m_grid, 2, 3);
    m_grid->repaint();
    QCOMPARE(shown(*m_grid, 2, 3), red);

    // Resizing grows the surface to the new widget size and keeps painted cells where they were.
    m_grid->resize(200, 300);
    QCOMPARE(m_grid->surface().size(), QSize(200, 300));
    QCOMPARE(shown(*m_grid, 2, 3), red);
    QCOMPARE(shown(*m_grid, 1, 3), white);

    // Growing the counts onto the new area draws the lines of the new cells.
    m_grid->setColCount(10);
    // With 10 columns the line after column 9 lies at 9 * 16 + 15 = 159, inside the 200-pixel
    // surface.
    QCOMPARE(m_grid->surface().pixel(9 * 16 + 15, 5), ui::gridLineColor);
    QCOMPARE(shown(*m_grid, 9, 0), white);
    QCOMPARE(shown(*m_grid, 2, 3), red);
}

void TestDrawGrid::hidingTheGridEmptiesIt()
{
    paintCell(*m_grid, 0, 0);
    // Hiding the grid itself discards its content; showing it again gives empty cells with their
    // lines redrawn.
    m_grid->hide();
    m_grid->show();
    QCOMPARE(shown(*m_grid, 0, 0), white);
    QCOMPARE(m_grid->surface().pixel(15, 7), ui::gridLineColor);

    paintCell(*m_grid, 1, 1);
    // clearSurface empties the cells in the same way without hiding the grid.
    m_grid->clearSurface();
    QCOMPARE(shown(*m_grid, 1, 1), white);
}

// Showing another tab hides the grid's parent, not the grid: the cells stay.
void TestDrawGrid::hidingTheParentKeepsCells()
{
    // (4, 14) is the last cell, so its content must survive at the very edge of the cells.
    paintCell(*m_grid, 4, 14);
    m_window->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(shown(*m_grid, 4, 14), red);
}

void TestDrawGrid::newCellSizeRedrawsLines()
{
    paintCell(*m_grid, 0, 0);
    // New cell sizes redraw the lines at the new pitch, 33 across and 21 down, and drop all cell
    // content.
    m_grid->setDefaultColWidth(32);
    m_grid->setDefaultRowHeight(20);
    const QImage surface = m_grid->surface();
    QCOMPARE(surface.pixel(32, 5), ui::gridLineColor);
    QCOMPARE(surface.pixel(5, 20), ui::gridLineColor);
    // x = 15 was the old line after column 0 and now lies inside the wider first cell.
    QCOMPARE(surface.pixel(15, 5), white); // the old line is gone
    QCOMPARE(surface.pixel(5, 5), white);  // the old content no longer fits a cell
    QCOMPARE(m_grid->cellRect(1, 1), QRect(33, 21, 32, 20));
}

// A grid that was never shown nor painted into holds no picture yet; the one it makes on first
// use has the lines of its counts, sizes and size of that moment.
void TestDrawGrid::gridReshapedBeforeItsFirstPaintShowsItsLastShape()
{
    // A parentless grid that is never shown, so surface() is its first use and the picture is
    // built from the state at that call.
    ui::DrawGrid grid;
    grid.setDefaultColWidth(20);
    grid.setDefaultRowHeight(10);
    grid.setColCount(3);
    grid.setRowCount(2);
    grid.resize(100, 50);
    // After dropping to two columns, width 20 plus a line gives lines at 20 and 20 + 21 = 41 only;
    // a third column's line would have been at 62.
    grid.setColCount(2);
    const QImage surface = grid.surface();
    QCOMPARE(surface.size(), QSize(100, 50));
    QCOMPARE(surface.pixel(5, 5), white);
    QCOMPARE(surface.pixel(20, 5), ui::gridLineColor); // after column 0
    QCOMPARE(surface.pixel(41, 5), ui::gridLineColor); // after column 1, the last
    // Rows of height 10 give lines at 10 and 21; a third row's line would be at 32.
    QCOMPARE(surface.pixel(5, 10), ui::gridLineColor); // after row 0
    QCOMPARE(surface.pixel(5, 21), ui::gridLineColor); // after row 1, the last
    QCOMPARE(surface.pixel(62, 5), white);             // no third column any more
    QCOMPARE(surface.pixel(5, 32), white);             // below the rows
}

void TestDrawGrid::newCountsRedrawLinesAndKeepCells()
{
    // Cell 3 covers x 48 to 62, so the shrink to two columns drops it while cell 0 stays.
    paintCell(*m_grid, 0, 0);
    paintCell(*m_grid, 3, 0);
    m_grid->setColCount(2);
    m_grid->setRowCount(1);
    const QImage surface = m_grid->surface();
    QCOMPARE(surface.pixel(7, 7), red);                // a remaining cell keeps its content
    QCOMPARE(surface.pixel(55, 7), white);             // a dropped cell is empty
    // x = 47 was the line after column 2; column 1's line at 31 is now the last.
    QCOMPARE(surface.pixel(47, 7), white);             // and so is the line after it
    QCOMPARE(surface.pixel(31, 7), ui::gridLineColor); // the line after the last column
    QCOMPARE(surface.pixel(7, 40), white);             // below the single row

    // A zero count is raised to one column rather than leaving an empty grid.
    m_grid->setColCount(0);
    QCOMPARE(m_grid->colCount(), 1);
}

void TestDrawGrid::clickRaisesSelectCell_data()
{
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<Cells>("expected");
    // (20, 100) lies in column 20 / 16 = 1 and row 100 / 16 = 6.
    QTest::newRow("one cell") << QList<QPoint>{{20, 100}} << Cells{{1, 6}};
    // A click raises selectCell every time, even for the cell that is already current.
    QTest::newRow("same cell twice") << QList<QPoint>{{20, 100}, {25, 105}} << Cells{{1, 6}, {1, 6}};
    QTest::newRow("current cell at start") << QList<QPoint>{{3, 3}} << Cells{{0, 0}};
    // x = 85 is past the last column line at 79, so the click hits no cell and raises nothing.
    QTest::newRow("beyond the columns") << QList<QPoint>{{85, 10}} << Cells{};
    QTest::newRow("beyond the rows") << QList<QPoint>{{10, 245}} << Cells{};
}

void TestDrawGrid::clickRaisesSelectCell()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(Cells, expected);
    QSignalSpy spy(m_grid, &ui::DrawGrid::selectCell);
    for (const QPoint &pos : clicks)
        QTest::mouseClick(m_grid, Qt::LeftButton, {}, pos);
    QCOMPARE(raised(spy), expected);
    // The current cell follows the last click that hit a cell.
    if (!expected.isEmpty())
        QCOMPARE(QPoint(m_grid->col(), m_grid->row()), expected.last());

    // Other buttons select nothing.
    spy.clear();
    // Right and middle clicks raise nothing, although (40, 40) is inside cell (2, 2).
    QTest::mouseClick(m_grid, Qt::RightButton, {}, QPoint(40, 40));
    QTest::mouseClick(m_grid, Qt::MiddleButton, {}, QPoint(40, 40));
    QCOMPARE(raised(spy), Cells{});
}

// Driven through the window system, which turns the second press into a double click.
void TestDrawGrid::doubleClickRaisesOnce()
{
    QSignalSpy spy(m_grid, &ui::DrawGrid::selectCell);
    // The point is mapped into window coordinates because the grid sits at (8, 16); (40, 40) in
    // the grid is cell (2, 2), and only one selectCell is expected although two presses are sent.
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, m_grid->mapTo(m_window.get(), QPoint(40, 40)));
    QCOMPARE(raised(spy), Cells{QPoint(2, 2)});
}

void TestDrawGrid::dragRaisesOnlyThePress()
{
    QSignalSpy spy(m_grid, &ui::DrawGrid::selectCell);
    QTest::mousePress(m_grid, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand because the move must carry LeftButton in its buttons; (40, 60) is cell (2,
    // 3), yet only the press in cell (0, 0) may select.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 60), m_grid->mapToGlobal(QPointF(40, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid, &move);
    QTest::mouseRelease(m_grid, Qt::LeftButton, {}, QPoint(40, 60));
    QCOMPARE(raised(spy), Cells{QPoint(0, 0)});
    QCOMPARE(QPoint(m_grid->col(), m_grid->row()), QPoint(0, 0));
}

void TestDrawGrid::dragRaisesTheCellsEntered_data()
{
    // Space-separated mouse events on the grid: "p x,y" presses the left button, "r x,y" the
    // right one, "d x,y" is the second press of a double click, "m x,y" moves with the left button
    // held, "n x,y" moves with no button, "u x,y" releases the button pressed.
    QTest::addColumn<QString>("events");
    QTest::addColumn<Cells>("entered");

    // Every move stays inside cell (0, 0), so no cell counts as entered.
    QTest::newRow("moves within the pressed cell") << QStringLiteral("p 5,5 m 10,12 m 14,14 u 14,14") << Cells{};
    QTest::newRow("each cell entered once, in order")
        << QStringLiteral("p 5,5 m 20,5 m 25,6 m 25,22 u 25,22") << Cells{{1, 0}, {1, 1}};
    QTest::newRow("a grid line belongs to the cell before it") << QStringLiteral("p 5,5 m 15,5 m 16,5")
                                                                << Cells{{1, 0}};
    // Going from cell (0, 0) to x = 70, which is column 4, reports each column crossed, not just
    // the last one.
    QTest::newRow("a jump enters every cell on its way") << QStringLiteral("p 5,5 m 70,5") << Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // From (4, 2) to (0, 0), the path moves through one neighbouring cell at a time and ends on
    // the pressed cell's opposite corner.
    QTest::newRow("a jump back and up") << QStringLiteral("p 70,40 m 5,8")
                                        << Cells{{3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 0}, {0, 0}};
    QTest::newRow("back into the pressed cell") << QStringLiteral("p 5,5 m 20,5 m 5,5") << Cells{{1, 0}, {0, 0}};
    // Leaving the cells and coming back to (4, 0) counts as entering it again each time, even
    // though it is the pressed cell.
    QTest::newRow("out of the cells and back") << QStringLiteral("p 70,5 m 85,5 m 70,5 m 85,5 m 70,5")
                                               << Cells{{4, 0}, {4, 0}};
    QTest::newRow("a move without the button held") << QStringLiteral("p 5,5 n 40,5") << Cells{};
    // After the u, the parser still sends the move with the left button held, so the grid itself
    // must end the drag on release.
    QTest::newRow("after the release") << QStringLiteral("p 5,5 u 5,5 m 40,5") << Cells{};
    // A press off the cells starts no drag, even when later moves land on cells.
    QTest::newRow("a press beside the cells") << QStringLiteral("p 85,5 m 5,5 m 40,5") << Cells{};
    // A press off the cells also ends a drag that is already under way.
    QTest::newRow("a press beside the cells ends the drag before") << QStringLiteral("p 5,5 p 85,5 m 40,5")
                                                                   << Cells{};
    QTest::newRow("the right button") << QStringLiteral("r 5,5 m 40,5") << Cells{};
    // The d event is a double-click press; it neither selects nor starts a drag.
    QTest::newRow("the second press of a double click") << QStringLiteral("p 5,5 u 5,5 d 5,5 m 40,5") << Cells{};
}

// Drags deliver their moves with the held button, as the platform does; QTest::mouseMove would
// send none.
void TestDrawGrid::dragRaisesTheCellsEntered()
{
    QFETCH(QString, events);
    QSignalSpy selected(m_grid, &ui::DrawGrid::selectCell);
    QSignalSpy entered(m_grid, &ui::DrawGrid::dragCell);
    // Button of the last press, kept after a release, so a later m still claims it and a u reports
    // it as released.
    Qt::MouseButton held = Qt::NoButton;
    // Cells the grid should select: only p presses that land on a cell.
    Cells pressed;
    const QStringList parts = events.split(QLatin1Char(' '));
    // Tokens come in pairs, kind then x,y; a trailing odd token is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList xy = parts[i + 1].split(QLatin1Char(','));
        const QPointF at(xy[0].toInt(), xy[1].toInt());
        const QChar kind = parts[i][0];
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton button = Qt::NoButton;
        Qt::MouseButtons buttons = Qt::LeftButton;
        if (kind == QLatin1Char('p') || kind == QLatin1Char('r') || kind == QLatin1Char('d')) {
            type = kind == QLatin1Char('d') ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
            // r presses the right button; p and d press the left one.
            held = button = kind == QLatin1Char('r') ? Qt::RightButton : Qt::LeftButton;
            buttons = held;
            if (kind == QLatin1Char('p') && m_grid->cellAt(at.toPoint()).x() >= 0)
                pressed << m_grid->cellAt(at.toPoint());
        } else if (kind == QLatin1Char('u')) {
            type = QEvent::MouseButtonRelease;
            button = held;
            buttons = Qt::NoButton;
        } else if (kind == QLatin1Char('n')) {
            buttons = Qt::NoButton;
        } else if (kind == QLatin1Char('m')) {
            // m carries the held button, or the left one if nothing has been pressed yet.
            buttons = held == Qt::NoButton ? Qt::LeftButton : held;
        }
        QMouseEvent event(type, at, m_grid->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_grid, &event);
    }
    QTEST(raised(entered), "entered");
    // Only the left-button presses on cells select, and the drag leaves the current cell where
    // the press put it.
    QCOMPARE(raised(selected), pressed);
    // The current cell is the last left press on a cell, whatever the drag entered.
    if (!pressed.isEmpty())
        QCOMPARE(QPoint(m_grid->col(), m_grid->row()), pressed.last());
}

void TestDrawGrid::keysMoveTheCurrentCell_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Cells>("expected");
    // A click first sets the start cell and raises it, so each expected list begins with that
    // cell.
    QTest::newRow("right and down") << QPoint(5, 5) << QList<int>{Qt::Key_Right, Qt::Key_Down}
                                    << Cells{{0, 0}, {1, 0}, {1, 1}};
    QTest::newRow("left and up") << QPoint(20, 20) << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                 << Cells{{1, 1}, {0, 1}, {0, 0}};
    // At (0, 0), Left and Up move nothing and raise nothing: keys raise only when the current cell
    // changes.
    QTest::newRow("not past the left and top") << QPoint(5, 5) << QList<int>{Qt::Key_Left, Qt::Key_Up}
                                               << Cells{{0, 0}};
    QTest::newRow("not past the last cell") << QPoint(70, 230) << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}
                                            << Cells{{4, 14}, {3, 14}};
    // The second End at column 4 raises nothing.
    QTest::newRow("home and end along the row") << QPoint(20, 20) << QList<int>{Qt::Key_Home, Qt::Key_End, Qt::Key_End}
                                                << Cells{{1, 1}, {0, 1}, {4, 1}};
    // PageDown from row 1 goes to row 14, the last; PageUp reaches row 0 and the second PageUp
    // stops there.
    QTest::newRow("pages stop at the first and last rows")
        << QPoint(20, 20) << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp} << Cells{{1, 1}, {1, 14}, {1, 0}};
    QTest::newRow("control with home and end reaches the corners")
        << QPoint(20, 20) << QList<int>{int(Qt::ControlModifier) | Qt::Key_End, int(Qt::ControlModifier) | Qt::Key_Home}
        << Cells{{1, 1}, {4, 14}, {0, 0}};
    // A letter and Return are not navigation keys and leave only the click's emission.
    QTest::newRow("other keys raise nothing") << QPoint(5, 5) << QList<int>{Qt::Key_A, Qt::Key_Return}
                                              << Cells{{0, 0}};
}

void TestDrawGrid::keysMoveTheCurrentCell()
{
    QFETCH(QPoint, start);
    QFETCH(QList<int>, keys);
    QFETCH(Cells, expected);
    // StrongFocus lets the click give the grid focus, which the key events need to reach it.
    QCOMPARE(m_grid->focusPolicy(), Qt::StrongFocus);
    QSignalSpy spy(m_grid, &ui::DrawGrid::selectCell);
    QTest::mouseClick(m_grid, Qt::LeftButton, {}, start);
    QVERIFY(m_grid->hasFocus());
    for (int key : keys)
        QTest::keyClick(m_grid, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(raised(spy), expected);
}

QTEST_MAIN(TestDrawGrid)
#include "test_drawgrid.moc"
