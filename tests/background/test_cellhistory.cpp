// The undo history of map grid cell clicks, the recorded click and the putting back of a change,
// without windows.
#include "background/cellhistory.h"
#include "background/cellundo.h"
#include "background/fragments.h"
#include "graphics/canvas.h"
#include "graphics/error.h"

#include <QTest>

using bg::CellChange;
using bg::CellHistory;
using bg::CellStep;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);

QImage filled(QSize size, QRgb colour)
{
    QImage picture = gfx::whitePicture(size.width(), size.height());
    picture.fill(colour);
    return picture;
}

// `picture` with `area` filled in `colour`.
QImage withArea(QImage picture, const QRect &area, QRgb colour)
{
    gfx::Canvas canvas(picture);
    canvas.brushColor = QColor::fromRgb(colour);
    canvas.FillRect(area);
    return picture;
}

// Step n: cell (n, n + 1), entry 10n before and 10n + 1 after, 10 x 10 pixels (400 bytes) each
// side.
CellStep numbered(int n)
{
    CellStep step;
    step.column = n;
    step.row = n + 1;
    step.area = QRect(0, 0, 10, 10);
    step.entryBefore = 10 * n;
    step.entryAfter = 10 * n + 1;
    step.pixelsBefore = filled(QSize(10, 10), qRgb(n, 0, 0));
    step.pixelsAfter = filled(QSize(10, 10), qRgb(0, n, 0));
    return step;
}

// "column:entry" of a change, "-" for none.
QString describe(const std::optional<CellChange> &change)
{
    return change ? QStringLiteral("%1:%2").arg(change->column).arg(change->entry) : QStringLiteral("-");
}

// The map grid surface of a window, with field cell (1, 2) at `cellArea`.
struct Field {
    static constexpr int column = 1, row = 2;
    const QRect cellArea{10, 10, 8, 8};
    QImage surface = gfx::whitePicture(40, 30);
};

} // namespace

class TestCellHistory : public QObject {
    Q_OBJECT
private slots:
    void init() { bg::resetState(); }

    void history_data();
    void history();
    void changesCarryTheCellsPixels();
    void theStatesHistoryKeepsTheNewest1000Steps();
    void resetStateEmptiesTheHistory();

    void recordedClick_data();
    void recordedClick();
    void failedPaintRecordsNothing();
    void cellOffTheSurfaceKeepsNoPixels();

    void applyChange_data();
    void applyChange();
};

void TestCellHistory::history_data()
{
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<qsizetype>("maxBytes");
    QTest::addColumn<QString>("script");  // +n records step n, u undoes, r redoes, c clears
    QTest::addColumn<QString>("results"); // what each u and r handed back, "column:entry" or "-"

    const qsizetype plenty = qsizetype(1) << 30;
    const qsizetype threeSteps = 3 * 800;
    QTest::newRow("nothing to undo or redo") << 10 << plenty << QStringLiteral("u r") << QStringLiteral("- -");
    QTest::newRow("undo goes back from the newest") << 10 << plenty << QStringLiteral("+1 +2 +3 u u u u")
                                                    << QStringLiteral("3:30 2:20 1:10 -");
    QTest::newRow("redo goes forward from the oldest undone")
        << 10 << plenty << QStringLiteral("+1 +2 +3 u u u r r r r")
        << QStringLiteral("3:30 2:20 1:10 1:11 2:21 3:31 -");
    QTest::newRow("nothing to redo when all is done") << 10 << plenty << QStringLiteral("+1 +2 r u")
                                                      << QStringLiteral("- 2:20");
    QTest::newRow("undo and redo alternate on one step") << 10 << plenty << QStringLiteral("+1 +2 u r u r")
                                                         << QStringLiteral("2:20 2:21 2:20 2:21");
    QTest::newRow("a new step drops the redo") << 10 << plenty << QStringLiteral("+1 +2 u +3 r u u u")
                                               << QStringLiteral("2:20 - 3:30 1:10 -");
    QTest::newRow("clearing drops done and undone steps") << 10 << plenty << QStringLiteral("+1 +2 u c u r +3 u u")
                                                          << QStringLiteral("2:20 - - 3:30 -");
    QTest::newRow("step cap drops the oldest") << 3 << plenty << QStringLiteral("+1 +2 +3 +4 u u u u")
                                               << QStringLiteral("4:40 3:30 2:20 -");
    QTest::newRow("step cap counts what is left after the redo is dropped")
        << 3 << plenty << QStringLiteral("+1 +2 +3 u u +4 +5 u u u u") << QStringLiteral("3:30 2:20 5:50 4:40 1:10 -");
    QTest::newRow("byte cap drops the oldest") << 10 << threeSteps << QStringLiteral("+1 +2 +3 +4 +5 u u u u")
                                               << QStringLiteral("5:50 4:40 3:30 -");
    QTest::newRow("dropped redo steps give their bytes back")
        << 10 << threeSteps << QStringLiteral("+1 +2 +3 u u +4 +5 u u u u") << QStringLiteral("3:30 2:20 5:50 4:40 1:10 -");
    QTest::newRow("cleared steps give their bytes back") << 10 << threeSteps << QStringLiteral("+1 +2 +3 c +4 +5 +6 u u u u")
                                                         << QStringLiteral("6:60 5:50 4:40 -");
    QTest::newRow("the newest step stays however large") << 10 << qsizetype(100) << QStringLiteral("+1 u r +2 u u")
                                                         << QStringLiteral("1:10 1:11 2:20 -");
}

void TestCellHistory::history()
{
    QFETCH(int, maxSteps);
    QFETCH(qsizetype, maxBytes);
    QFETCH(QString, script);
    CellHistory history(maxSteps, maxBytes);
    QStringList results;
    for (const QString &token : script.split(QLatin1Char(' '))) {
        if (token.startsWith(QLatin1Char('+')))
            history.record(numbered(token.mid(1).toInt()));
        else if (token == QStringLiteral("u"))
            results << describe(history.undo());
        else if (token == QStringLiteral("r"))
            results << describe(history.redo());
        else if (token == QStringLiteral("c"))
            history.clear();
        else
            QFAIL(qPrintable(token));
    }
    QTEST(results.join(QLatin1Char(' ')), "results");
}

void TestCellHistory::changesCarryTheCellsPixels()
{
    CellHistory history;
    history.record(numbered(1));
    CellStep step;
    step.column = 7;
    step.row = 3;
    step.area = QRect(4, 5, 3, 2);
    step.entryBefore = 12;
    step.entryAfter = 0;
    step.pixelsBefore = filled(QSize(3, 2), red);
    step.pixelsAfter = filled(QSize(3, 2), white);
    history.record(step);

    const std::optional<CellChange> undone = history.undo();
    QVERIFY(undone);
    QCOMPARE(QPoint(undone->column, undone->row), QPoint(7, 3));
    QCOMPARE(undone->area, QRect(4, 5, 3, 2));
    QCOMPARE(undone->entry, 12);
    QCOMPARE(undone->pixels, step.pixelsBefore);
    QCOMPARE(history.undoCount(), 1);
    QCOMPARE(history.redoCount(), 1);

    const std::optional<CellChange> redone = history.redo();
    QVERIFY(redone);
    QCOMPARE(QPoint(redone->column, redone->row), QPoint(7, 3));
    QCOMPARE(redone->area, QRect(4, 5, 3, 2));
    QCOMPARE(redone->entry, 0);
    QCOMPARE(redone->pixels, step.pixelsAfter);
}

// The program's history holds 1000 steps: the 1001st drops the first.
void TestCellHistory::theStatesHistoryKeepsTheNewest1000Steps()
{
    CellHistory &history = bg::state().cellHistory;
    for (int n = 1; n <= 1001; ++n) {
        CellStep step;
        step.column = n;
        history.record(step);
    }
    int oldest = 0;
    while (const std::optional<CellChange> change = history.undo())
        oldest = change->column;
    QCOMPARE(oldest, 2);
    QCOMPARE(history.redoCount(), 1000);
}

void TestCellHistory::resetStateEmptiesTheHistory()
{
    CellHistory &history = bg::state().cellHistory;
    history.record(numbered(1));
    history.record(numbered(2));
    QVERIFY(history.undo());
    bg::resetState();
    QCOMPARE(history.undoCount(), 0);
    QCOMPARE(history.redoCount(), 0);
    QVERIFY(!history.undo());
    QVERIFY(!history.redo());
}

void TestCellHistory::recordedClick_data()
{
    QTest::addColumn<int>("entry");      // the cell's entry before the click
    QTest::addColumn<int>("current");    // the current fragment
    QTest::addColumn<QRgb>("shown");     // what the cell showed before the click
    QTest::addColumn<bool>("paints");    // whether the click paints the cell
    QTest::addColumn<QRgb>("painted");   // and in which colour
    QTest::addColumn<int>("entryAfter");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("empty cell takes the fragment") << 0 << 4 << white << true << red << 4 << true;
    QTest::newRow("occupied cell erased") << 6 << 4 << red << true << white << 0 << true;
    QTest::newRow("erased cell that already showed white") << 6 << 4 << white << true << white << 0 << true;
    QTest::newRow("empty cell, no fragment: no step") << 0 << 0 << white << false << white << 0 << false;
    QTest::newRow("empty cell, no fragment, its old picture painted over")
        << 0 << 0 << red << true << white << 0 << true;
}

void TestCellHistory::recordedClick()
{
    QFETCH(int, entry);
    QFETCH(int, current);
    QFETCH(QRgb, shown);
    QFETCH(bool, paints);
    QFETCH(QRgb, painted);
    QFETCH(int, entryAfter);
    QFETCH(bool, recorded);

    bg::State &s = bg::state();
    s.mapGrid[Field::column][Field::row] = entry;
    s.currentFragment = current;
    Field field;
    const QImage shownPicture = withArea(field.surface, field.cellArea, shown);
    const QImage paintedPicture = paints ? withArea(shownPicture, field.cellArea, painted) : shownPicture;
    field.surface = shownPicture;

    const bg::CellToggle toggle = bg::toggleCellRecorded(s, field.surface, field.cellArea, Field::column, Field::row,
                                                         [&](const bg::CellToggle &) {
                                                             if (paints)
                                                                 field.surface = paintedPicture;
                                                         });
    QCOMPARE(toggle.erase, entry != 0);
    QCOMPARE(s.mapGrid[Field::column][Field::row], entryAfter);
    CellHistory &history = s.cellHistory;
    QCOMPARE(history.undoCount(), recorded ? 1 : 0);
    if (!recorded) {
        QVERIFY(!history.undo());
        return;
    }

    const std::optional<CellChange> undone = history.undo();
    QVERIFY(undone);
    QCOMPARE(QPoint(undone->column, undone->row), QPoint(Field::column, Field::row));
    QCOMPARE(undone->area, field.cellArea);
    QCOMPARE(undone->entry, entry);
    QCOMPARE(undone->pixels, shownPicture.copy(field.cellArea));
    const std::optional<CellChange> redone = history.redo();
    QVERIFY(redone);
    QCOMPARE(redone->entry, entryAfter);
    QCOMPARE(redone->pixels, paintedPicture.copy(field.cellArea));
}

// A paint that fails part-way leaves what it did so far and no step: the steps before stay as
// they were.
void TestCellHistory::failedPaintRecordsNothing()
{
    bg::State &s = bg::state();
    s.currentFragment = 3;
    Field field;
    bg::toggleCellRecorded(s, field.surface, QRect(0, 0, 8, 8), 0, 0, [&](const bg::CellToggle &) {
        field.surface.setPixel(0, 0, red);
    });
    QCOMPARE(s.cellHistory.undoCount(), 1);

    QVERIFY_THROWS_EXCEPTION(gfx::Error,
                             bg::toggleCellRecorded(s, field.surface, field.cellArea, Field::column, Field::row,
                                                    [&](const bg::CellToggle &) {
                                                        field.surface.setPixel(field.cellArea.topLeft(), red);
                                                        throw gfx::Error(QStringLiteral("paint failed"));
                                                    }));
    QCOMPARE(s.mapGrid[Field::column][Field::row], 3);
    QCOMPARE(s.cellHistory.undoCount(), 1);
    QCOMPARE(s.cellHistory.redoCount(), 0);
    const std::optional<CellChange> undone = s.cellHistory.undo();
    QVERIFY(undone);
    QCOMPARE(QPoint(undone->column, undone->row), QPoint(0, 0));
    QVERIFY(!s.cellHistory.undo());
}

// A cell the surface does not reach (one the arrow keys moved to beyond the control's edge) is
// a step of its entry alone: no pixels, and no copy of the whole surface in their place.
void TestCellHistory::cellOffTheSurfaceKeepsNoPixels()
{
    bg::State &s = bg::state();
    s.currentFragment = 5;
    Field field;
    bg::toggleCellRecorded(s, field.surface, QRect(), 300, 2, [](const bg::CellToggle &) {});
    const std::optional<CellChange> undone = s.cellHistory.undo();
    QVERIFY(undone);
    QCOMPARE(undone->column, 300);
    QCOMPARE(undone->entry, 0);
    QVERIFY(undone->pixels.isNull());
    const std::optional<CellChange> redone = s.cellHistory.redo();
    QVERIFY(redone);
    QCOMPARE(redone->entry, 5);
    QVERIFY(redone->pixels.isNull());
}

void TestCellHistory::applyChange_data()
{
    QTest::addColumn<QRect>("area"); // where the cell lies on the surface now
    QTest::addColumn<bool>("drawn");

    QTest::newRow("where the pixels were taken") << QRect(10, 10, 8, 8) << true;
    QTest::newRow("cells of another size") << QRect(10, 10, 10, 10) << false;
    QTest::newRow("the cell elsewhere") << QRect(0, 0, 8, 8) << false;
    QTest::newRow("a cell the grid does not have") << QRect() << false;
}

void TestCellHistory::applyChange()
{
    QFETCH(QRect, area);
    QFETCH(bool, drawn);
    bg::State &s = bg::state();
    s.mapGrid[1][2] = 4;
    const CellChange change{1, 2, QRect(10, 10, 8, 8), 9, filled(QSize(8, 8), green)};
    QImage surface = gfx::whitePicture(40, 30);

    bg::applyCellChange(s, surface, area, change);
    QCOMPARE(s.mapGrid[1][2], 9);
    const QImage white40x30 = gfx::whitePicture(40, 30);
    QCOMPARE(surface, drawn ? withArea(white40x30, QRect(10, 10, 8, 8), green) : white40x30);
}

QTEST_GUILESS_MAIN(TestCellHistory)
#include "test_cellhistory.moc"
