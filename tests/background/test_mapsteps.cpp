// Strokes over the map grid and its clearing as undoable steps, on a map grid without a window:
// what they do to the cells and their pixels, and what undo and redo put back.
#include "background/cellundo.h"
#include "background/fragments.h"
#include "fakemap.h"

#include <QTest>

using bg::MapChange;

class TestMapSteps : public QObject {
    Q_OBJECT
private slots:
    void init() { bg::resetState(); }

    void stroke_data();
    void stroke();
    void strokeAfterItsStepWasUndoneGoesOnAsANewStep();
    void strokeAfterAnotherStepGoesOnAsANewStep();

    void clear_data();
    void clear();
};

void TestMapSteps::stroke_data()
{
    QTest::addColumn<QStringList>("before"); // the cells, a digit per cell, "." for empty
    QTest::addColumn<int>("current");        // the current fragment
    QTest::addColumn<QList<QPoint>>("cells"); // the pressed cell, then the cells entered
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("recorded");

    const QStringList empty{QStringLiteral("......"), QStringLiteral("......"), QStringLiteral("......")};
    QTest::newRow("empty cells take the fragment")
        << empty << 3 << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}
        << QStringList{QStringLiteral("333..."), QStringLiteral("..3..."), QStringLiteral("......")} << true;
    QTest::newRow("cells holding another fragment take the pressed one")
        << QStringList{QStringLiteral(".57..."), QStringLiteral("......"), QStringLiteral("......")} << 3
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}
        << QStringList{QStringLiteral("333..."), QStringLiteral("......"), QStringLiteral("......")} << true;
    QTest::newRow("a press on an occupied cell empties the cells entered")
        << QStringList{QStringLiteral("5.7..."), QStringLiteral("..2..."), QStringLiteral("......")} << 3
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}
        << empty << true;
    QTest::newRow("the pressed cell entered again stays as the press made it")
        << empty << 3 << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}, {1, 0}}
        << QStringList{QStringLiteral("33...."), QStringLiteral("......"), QStringLiteral("......")} << true;
    QTest::newRow("an emptying stroke entering its pressed cell again leaves it empty")
        << QStringList{QStringLiteral("44...."), QStringLiteral("......"), QStringLiteral("......")} << 3
        << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}} << empty << true;
    QTest::newRow("no fragment: a press on an empty cell makes a stroke that changes nothing")
        << QStringList{QStringLiteral(".5...."), QStringLiteral("......"), QStringLiteral("......")} << 0
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}
        << QStringList{QStringLiteral(".5...."), QStringLiteral("......"), QStringLiteral("......")} << false;
    QTest::newRow("no fragment: a press on an occupied cell empties the cells entered")
        << QStringList{QStringLiteral("55...."), QStringLiteral("......"), QStringLiteral("......")} << 0
        << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}} << empty << true;
}

// A press and the cells entered after it change the cells as the press did its own, paint each
// changed cell once, and are one step that undo and redo take back and do again whole.
void TestMapSteps::stroke()
{
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QStringList, after);
    QFETCH(bool, recorded);

    bg::State &s = bg::state();
    s.currentFragment = current;
    FakeMap map;
    map.fill(s, before);
    const QImage shownBefore = map.surface;
    QList<QPoint> painted;
    const auto painter = [&](QPoint cell) {
        const bg::PaintCell paint = map.painter(cell.x(), cell.y());
        return [&, paint, cell](const bg::CellToggle &toggle) {
            painted << cell;
            paint(toggle);
        };
    };

    const QPoint pressed = cells.takeFirst();
    const bg::RecordedToggle done = bg::toggleCellRecorded(s, map.surface, map.cellSize, map.area(pressed.x(), pressed.y()),
                                                           pressed.x(), pressed.y(), painter(pressed));
    bg::MapStroke stroke(done.toggle, done.step);
    for (const QPoint cell : std::as_const(cells))
        stroke.enter(s, map.surface, map.cellSize, map.area(cell.x(), cell.y()), cell.x(), cell.y(), painter(cell));

    QCOMPARE(FakeMap::cells(s), after);
    QCOMPARE(map.surface, map.showing(after));
    for (const QPoint cell : std::as_const(painted))
        QVERIFY2(painted.count(cell) == 1, qPrintable(QStringLiteral("cell %1,%2 painted %3 times")
                                                          .arg(cell.x())
                                                          .arg(cell.y())
                                                          .arg(painted.count(cell))));
    QCOMPARE(s.cellHistory.undoCount(), recorded ? 1 : 0);

    const std::optional<MapChange> undone = s.cellHistory.undo();
    QCOMPARE(bool(undone), recorded);
    if (!recorded)
        return;
    bg::applyMapChange(s, map.surface, map.layout(), *undone);
    QCOMPARE(FakeMap::cells(s), before);
    QCOMPARE(map.surface, shownBefore);
    QVERIFY(!s.cellHistory.undo());

    const std::optional<MapChange> redone = s.cellHistory.redo();
    QVERIFY(redone);
    bg::applyMapChange(s, map.surface, map.layout(), *redone);
    QCOMPARE(FakeMap::cells(s), after);
    QCOMPARE(map.surface, map.showing(after));
}

// The designer undoes with the button still held: the stroke's cells entered afterwards are a
// step of their own, so the undone press is not done again with them.
void TestMapSteps::strokeAfterItsStepWasUndoneGoesOnAsANewStep()
{
    bg::State &s = bg::state();
    s.currentFragment = 3;
    FakeMap map;
    const QStringList empty{QStringLiteral("......"), QStringLiteral("......"), QStringLiteral("......")};
    map.fill(s, empty);
    const bg::RecordedToggle done =
        bg::toggleCellRecorded(s, map.surface, map.cellSize, map.area(0, 0), 0, 0, map.painter(0, 0));
    bg::MapStroke stroke(done.toggle, done.step);
    stroke.enter(s, map.surface, map.cellSize, map.area(1, 0), 1, 0, map.painter(1, 0));
    bg::applyMapChange(s, map.surface, map.layout(), *s.cellHistory.undo());
    QCOMPARE(FakeMap::cells(s), empty);

    stroke.enter(s, map.surface, map.cellSize, map.area(2, 0), 2, 0, map.painter(2, 0));
    stroke.enter(s, map.surface, map.cellSize, map.area(3, 0), 3, 0, map.painter(3, 0));
    const QStringList painted{QStringLiteral("..33.."), QStringLiteral("......"), QStringLiteral("......")};
    QCOMPARE(FakeMap::cells(s), painted);
    QCOMPARE(s.cellHistory.undoCount(), 1);
    QCOMPARE(s.cellHistory.redoCount(), 0); // the new step dropped the undone stroke
    bg::applyMapChange(s, map.surface, map.layout(), *s.cellHistory.undo());
    QCOMPARE(FakeMap::cells(s), empty);
    QCOMPARE(map.surface, map.showing(empty));
}

// A step recorded in between (an arrow key while the button is held) is not joined: the cells
// entered after it are a step of their own.
void TestMapSteps::strokeAfterAnotherStepGoesOnAsANewStep()
{
    bg::State &s = bg::state();
    s.currentFragment = 3;
    FakeMap map;
    map.fill(s, {QStringLiteral("......"), QStringLiteral("......"), QStringLiteral("......")});
    const bg::RecordedToggle done =
        bg::toggleCellRecorded(s, map.surface, map.cellSize, map.area(0, 0), 0, 0, map.painter(0, 0));
    bg::MapStroke stroke(done.toggle, done.step);
    bg::toggleCellRecorded(s, map.surface, map.cellSize, map.area(0, 2), 0, 2, map.painter(0, 2));
    stroke.enter(s, map.surface, map.cellSize, map.area(1, 0), 1, 0, map.painter(1, 0));
    stroke.enter(s, map.surface, map.cellSize, map.area(2, 0), 2, 0, map.painter(2, 0));
    QCOMPARE(s.cellHistory.undoCount(), 3);
    bg::applyMapChange(s, map.surface, map.layout(), *s.cellHistory.undo());
    const QStringList beforeStrokeGoesOn{QStringLiteral("3....."), QStringLiteral("......"), QStringLiteral("3.....")};
    QCOMPARE(FakeMap::cells(s), beforeStrokeGoesOn);
    QCOMPARE(map.surface, map.showing(beforeStrokeGoesOn));
}

void TestMapSteps::clear_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QSize>("field"); // columns and rows cleared
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("recorded");

    const QStringList empty{QStringLiteral("......"), QStringLiteral("......"), QStringLiteral("......")};
    QTest::newRow("the whole field")
        << QStringList{QStringLiteral("1.3..6"), QStringLiteral(".2...."), QStringLiteral("9....4")} << QSize(6, 3)
        << empty << true;
    QTest::newRow("cells outside a smaller field keep their fragments")
        << QStringList{QStringLiteral("1.3..6"), QStringLiteral(".2...."), QStringLiteral("9....4")} << QSize(3, 2)
        << QStringList{QStringLiteral(".....6"), QStringLiteral("......"), QStringLiteral("9....4")} << true;
    QTest::newRow("an empty field showing nothing is no step") << empty << QSize(6, 3) << empty << false;
}

// The clear is one step: undo brings every entry and the grid's pixels back, redo empties them
// again. The blank step stands for the grid emptying its field's cells.
void TestMapSteps::clear()
{
    QFETCH(QStringList, before);
    QFETCH(QSize, field);
    QFETCH(QStringList, after);
    QFETCH(bool, recorded);

    bg::State &s = bg::state();
    FakeMap map;
    map.fill(s, before);
    bg::MapStep earlier; // an earlier click stays undoable after the clear
    earlier.entries.push_back({5, 2, 0, 4});
    s.cellHistory.record(earlier);
    const QImage shownBefore = map.surface;
    // The grid has the field's cells; what lies beyond them is not touched.
    const bg::MapLayout layout{map.cellSize, QRect(0, 0, 11 * field.width(), 11 * field.height())};
    const QImage blank = withArea(shownBefore, layout.field, qRgb(255, 255, 255));

    bg::clearFieldRecorded(s, [&]() -> QImage & { return map.surface; }, layout, field.width(), field.height(),
                           [&] { map.surface = blank; });
    QCOMPARE(FakeMap::cells(s), after);
    QCOMPARE(s.cellHistory.undoCount(), recorded ? 2 : 1);
    if (!recorded)
        return;

    bg::applyMapChange(s, map.surface, layout, *s.cellHistory.undo());
    QCOMPARE(FakeMap::cells(s), before);
    QCOMPARE(map.surface, shownBefore);
    bg::applyMapChange(s, map.surface, layout, *s.cellHistory.redo());
    QCOMPARE(FakeMap::cells(s), after);
    QCOMPARE(map.surface, blank);
    // The step holds the entries it emptied, no more.
    QCOMPARE(int(s.cellHistory.undo()->entries.size()), FakeMap::occupied(before) - FakeMap::occupied(after));
}

QTEST_GUILESS_MAIN(TestMapSteps)
#include "test_mapsteps.moc"
