// The undo history of the map grid, the recorded click and the putting back of a change, without
// windows.
#include "background/cellhistory.h"
#include "background/cellundo.h"
#include "background/fragments.h"
#include "fakemap.h"
#include "graphics/canvas.h"
#include "graphics/error.h"

#include <QTest>

using bg::CellHistory;
using bg::MapChange;
using bg::MapStep;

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

// A step of one cell: (column, row), its entry before and after, and the pixels of `area`.
MapStep cellStep(int column, int row, int before, int after, const QRect &area, const QImage &pixelsBefore,
                 const QImage &pixelsAfter)
{
    MapStep step;
    step.cellSize = QSize(10, 10);
    step.entries.push_back({column, row, before, after});
    step.pixels.push_back({area, pixelsBefore, pixelsAfter});
    return step;
}

// Step n: cell (n, n + 1), entry 10n before and 10n + 1 after, 10 x 10 pixels (400 bytes) each
// side.
MapStep numbered(int n)
{
    return cellStep(n, n + 1, 10 * n, 10 * n + 1, QRect(0, 0, 10, 10), filled(QSize(10, 10), qRgb(n, 0, 0)),
                    filled(QSize(10, 10), qRgb(0, n, 0)));
}

// "column:entry" of each entry a change puts back, joined by ","; "-" for none.
QString describe(const std::optional<MapChange> &change)
{
    if (!change)
        return QStringLiteral("-");
    QStringList entries;
    for (const MapChange::Entry &e : change->entries)
        entries << QStringLiteral("%1:%2").arg(e.column).arg(e.value);
    return entries.join(QLatin1Char(','));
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
    // bg::state() is program-wide, so each test starts from reset state; without this, the grid
    // entries, current fragment and history left by one test would reach the next.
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
    // +n records step n, u undoes, r redoes, c clears, xn@k adds step n to the k-th step recorded
    QTest::addColumn<QString>("script");
    // what each u and r handed back ("column:entry", "-" for nothing), and each x ("ok" or "no")
    QTest::addColumn<QString>("results");

    const qsizetype plenty = qsizetype(1) << 30;
    // A numbered step's pixels and its one entry.
    const qsizetype stepBytes = 2 * 400 + qsizetype(sizeof(bg::EntryChange));
    // A byte cap that holds exactly three numbered steps, so recording a fourth must drop the
    // oldest.
    const qsizetype threeSteps = 3 * stepBytes;
    QTest::newRow("nothing to undo or redo") << 10 << plenty << QStringLiteral("u r") << QStringLiteral("- -");
    // Undo hands back the entries before the change: step 3 gives "3:30", then 2:20 and 1:10, and
    // a fourth undo finds nothing and gives "-".
    QTest::newRow("undo goes back from the newest") << 10 << plenty << QStringLiteral("+1 +2 +3 u u u u")
                                                    << QStringLiteral("3:30 2:20 1:10 -");
    // Redo hands back the entries after the change, starting from the oldest undone step: 1:11,
    // 2:21, 3:31, then "-".
    QTest::newRow("redo goes forward from the oldest undone")
        << 10 << plenty << QStringLiteral("+1 +2 +3 u u u r r r r")
        << QStringLiteral("3:30 2:20 1:10 1:11 2:21 3:31 -");
    QTest::newRow("nothing to redo when all is done") << 10 << plenty << QStringLiteral("+1 +2 r u")
                                                      << QStringLiteral("- 2:20");
    QTest::newRow("undo and redo alternate on one step") << 10 << plenty << QStringLiteral("+1 +2 u r u r")
                                                         << QStringLiteral("2:20 2:21 2:20 2:21");
    // Trace: u undoes step 2 (2:20); +3 discards undone step 2, so r gives "-"; the three undos
    // then give 3:30, 1:10 and "-".
    QTest::newRow("a new step drops the redo") << 10 << plenty << QStringLiteral("+1 +2 u +3 r u u u")
                                               << QStringLiteral("2:20 - 3:30 1:10 -");
    QTest::newRow("clearing drops done and undone steps") << 10 << plenty << QStringLiteral("+1 +2 u c u r +3 u u")
                                                          << QStringLiteral("2:20 - - 3:30 -");
    QTest::newRow("step cap drops the oldest") << 3 << plenty << QStringLiteral("+1 +2 +3 +4 u u u u")
                                               << QStringLiteral("4:40 3:30 2:20 -");
    // Cap 3: u u undoes steps 3 and 2; +4 discards them, leaving step 1; +4 and +5 bring the count
    // to three, so nothing more drops and undo reaches 1:10.
    QTest::newRow("step cap counts what is left after the redo is dropped")
        << 3 << plenty << QStringLiteral("+1 +2 +3 u u +4 +5 u u u u") << QStringLiteral("3:30 2:20 5:50 4:40 1:10 -");
    QTest::newRow("byte cap drops the oldest") << 10 << threeSteps << QStringLiteral("+1 +2 +3 +4 +5 u u u u")
                                               << QStringLiteral("5:50 4:40 3:30 -");
    // The byte-cap version of the step-cap row: discarding undone steps 2 and 3 frees their bytes,
    // so steps 1, 4 and 5 fit within threeSteps.
    QTest::newRow("dropped redo steps give their bytes back")
        << 10 << threeSteps << QStringLiteral("+1 +2 +3 u u +4 +5 u u u u") << QStringLiteral("3:30 2:20 5:50 4:40 1:10 -");
    QTest::newRow("cleared steps give their bytes back") << 10 << threeSteps << QStringLiteral("+1 +2 +3 c +4 +5 +6 u u u u")
                                                         << QStringLiteral("6:60 5:50 4:40 -");
    // 100 bytes is less than one numbered step, yet the newest step is kept; recording step 2
    // drops step 1, so u u gives 2:20 and then "-".
    QTest::newRow("the newest step stays however large") << 10 << qsizetype(100) << QStringLiteral("+1 u r +2 u u")
                                                         << QStringLiteral("1:10 1:11 2:20 -");

    // "x2@1" adds step 2 to the step recorded first; one undo then puts back all its entries,
    // newest first.
    QTest::newRow("an extended step is undone whole, newest cell first")
        << 10 << plenty << QStringLiteral("+1 x2@1 x3@1 u u") << QStringLiteral("ok ok 3:30,2:20,1:10 -");
    QTest::newRow("an extended step is redone whole, oldest cell first")
        << 10 << plenty << QStringLiteral("+1 x2@1 u r r") << QStringLiteral("ok 2:20,1:10 1:11,2:21 -");
    // extend only succeeds on the newest done step; an undone, older or cleared step reports "no"
    // and stays as it was.
    QTest::newRow("an undone step is not extended")
        << 10 << plenty << QStringLiteral("+1 u x2@1 r u u") << QStringLiteral("1:10 no 1:11 1:10 -");
    QTest::newRow("an older step is not extended")
        << 10 << plenty << QStringLiteral("+1 +2 x3@1 u u u") << QStringLiteral("no 2:20 1:10 -");
    QTest::newRow("a cleared step is not extended")
        << 10 << plenty << QStringLiteral("+1 c x2@1 u") << QStringLiteral("no -");
    QTest::newRow("a step after a clear is extended") << 10 << plenty << QStringLiteral("+1 c +2 x3@2 u u")
                                                      << QStringLiteral("ok 3:30,2:20 -");
    // Extending step 3 with step 4 makes the steps kept weigh four numbered steps against a cap of
    // three, so step 1 drops and the third undo gives "-".
    QTest::newRow("an extension counts toward the byte cap")
        << 10 << threeSteps << QStringLiteral("+1 +2 +3 x4@3 u u u") << QStringLiteral("ok 4:40,3:30 2:20 -");
    // Under the 100-byte cap, +2 drops step 1; extending step 2 makes it larger still, but as the
    // newest step it is kept whole.
    QTest::newRow("an extended newest step stays however large")
        << 10 << qsizetype(100) << QStringLiteral("+1 +2 x3@2 u u") << QStringLiteral("ok 3:30,2:20 -");
}

void TestCellHistory::history()
{
    QFETCH(int, maxSteps);
    QFETCH(qsizetype, maxBytes);
    QFETCH(QString, script);
    CellHistory history(maxSteps, maxBytes);
    // Ids in recording order, so the k of "xn@k" picks the k-th id, counted from 1.
    QList<CellHistory::StepId> ids;
    QStringList results;
    for (const QString &token : script.split(QLatin1Char(' '))) {
        if (token.startsWith(QLatin1Char('+'))) {
            // record must give a nonzero id that no earlier step of this history was given,
            // including steps dropped since.
            const CellHistory::StepId id = history.record(numbered(token.mid(1).toInt()));
            QVERIFY(id != 0);
            QVERIFY(!ids.contains(id));
            ids << id;
        } else if (token.startsWith(QLatin1Char('x'))) {
            const QStringList parts = token.mid(1).split(QLatin1Char('@'));
            // parts[0] is the step number n and parts[1] the 1-based k.
            const bool extended = history.extend(ids.at(parts[1].toInt() - 1), numbered(parts[0].toInt()));
            results << (extended ? QStringLiteral("ok") : QStringLiteral("no"));
        } else if (token == QStringLiteral("u")) {
            results << describe(history.undo());
        } else if (token == QStringLiteral("r")) {
            results << describe(history.redo());
        } else if (token == QStringLiteral("c")) {
            history.clear();
        } else {
            // An unknown token fails the row and names the token.
            QFAIL(qPrintable(token));
        }
    }
    QTEST(results.join(QLatin1Char(' ')), "results");
}

void TestCellHistory::changesCarryTheCellsPixels()
{
    CellHistory history;
    // An older step below the one under test; it still counts as done after the undo, so undoCount
    // is 1.
    history.record(numbered(1));
    // The cell entry goes from 12 to 0 (an erase); the cell area is red before and white after.
    MapStep step = cellStep(7, 3, 12, 0, QRect(4, 5, 3, 2), filled(QSize(3, 2), red), filled(QSize(3, 2), white));
    // Overrides the 10 x 10 that cellStep sets, to check that the change carries the step's own
    // cell size.
    step.cellSize = QSize(3, 2);
    // A second pixel area, pushed after the cell's own area, to show the order in which undo and
    // redo return areas.
    step.pixels.push_back({QRect(20, 0, 2, 2), filled(QSize(2, 2), green), filled(QSize(2, 2), red)});
    history.record(step);

    const std::optional<MapChange> undone = history.undo();
    QVERIFY(undone);
    QCOMPARE(undone->cellSize, QSize(3, 2));
    QCOMPARE(undone->entries.size(), std::size_t(1));
    QCOMPARE(QPoint(undone->entries[0].column, undone->entries[0].row), QPoint(7, 3));
    QCOMPARE(undone->entries[0].value, 12);
    QCOMPARE(undone->pixels.size(), std::size_t(2));
    QCOMPARE(undone->pixels[0].area, QRect(20, 0, 2, 2)); // newest first
    // Undo returns each area's before image and redo its after image: green here, red below.
    QCOMPARE(undone->pixels[0].image, filled(QSize(2, 2), green));
    QCOMPARE(undone->pixels[1].area, QRect(4, 5, 3, 2));
    QCOMPARE(undone->pixels[1].image, filled(QSize(3, 2), red));
    QCOMPARE(history.undoCount(), 1);
    QCOMPARE(history.redoCount(), 1);

    const std::optional<MapChange> redone = history.redo();
    QVERIFY(redone);
    QCOMPARE(redone->cellSize, QSize(3, 2));
    // The entry after the erase.
    QCOMPARE(redone->entries[0].value, 0);
    QCOMPARE(redone->pixels.size(), std::size_t(2));
    QCOMPARE(redone->pixels[0].area, QRect(4, 5, 3, 2)); // oldest first
    QCOMPARE(redone->pixels[0].image, filled(QSize(3, 2), white));
    QCOMPARE(redone->pixels[1].image, filled(QSize(2, 2), red));
}

// The program's history holds 1000 steps: the 1001st drops the first.
void TestCellHistory::theStatesHistoryKeepsTheNewest1000Steps()
{
    // The program-wide history; its capacity is fixed by the state, not by this test.
    CellHistory &history = bg::state().cellHistory;
    for (int n = 1; n <= 1001; ++n) {
        MapStep step;
        // Step n changes column n only, so the column identifies which steps survived; the step
        // has no pixels.
        step.entries.push_back({n, 0, 0, 1});
        history.record(step);
    }
    int oldest = 0;
    // The loop ends on the empty optional that undo returns once nothing is left, so oldest ends
    // as the column of the last step undone.
    while (const std::optional<MapChange> change = history.undo())
        oldest = change->entries.at(0).column;
    // Step 1 was dropped when step 1001 was recorded, so the oldest step kept is step 2 and all
    // 1000 kept steps are now undone.
    QCOMPARE(oldest, 2);
    QCOMPARE(history.redoCount(), 1000);
}

void TestCellHistory::resetStateEmptiesTheHistory()
{
    CellHistory &history = bg::state().cellHistory;
    // One done step and one undone step, so the reset has both lists to empty.
    history.record(numbered(1));
    history.record(numbered(2));
    QVERIFY(history.undo());
    bg::resetState();
    // The reference taken before resetState reads zero counts afterwards.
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

    // Entry 0 with fragment 4: the cell takes entry 4 and is painted red; a nonzero entry is
    // erased to 0 and painted white.
    QTest::newRow("empty cell takes the fragment") << 0 << 4 << white << true << red << 4 << true;
    QTest::newRow("occupied cell erased") << 6 << 4 << red << true << white << 0 << true;
    // The entry changes from 6 to 0 while the pixels do not; the step is still recorded.
    QTest::newRow("erased cell that already showed white") << 6 << 4 << white << true << white << 0 << true;
    // Neither the entry nor the pixels change, so no step is recorded.
    QTest::newRow("empty cell, no fragment: no step") << 0 << 0 << white << false << white << 0 << false;
    // The entry stays 0, but the paint turns the red cell white; that pixel change alone is
    // recorded as a step.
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
    // Seeds the global grid at the field's cell and the fragment a click would put there.
    s.mapGrid[Field::column][Field::row] = entry;
    s.currentFragment = current;
    Field field;
    // shownPicture is the surface with the cell in its colour before the click; paintedPicture is
    // the surface after the paint, the same picture when the row does not paint.
    const QImage shownPicture = withArea(field.surface, field.cellArea, shown);
    const QImage paintedPicture = paints ? withArea(shownPicture, field.cellArea, painted) : shownPicture;
    field.surface = shownPicture;

    // The callback is the paint: it swaps in paintedPicture only when the row paints, so
    // toggleCellRecorded can compare the cell's pixels before and after.
    const bg::RecordedToggle done =
        bg::toggleCellRecorded(s, field.surface, QSize(8, 8), field.cellArea, Field::column, Field::row,
                               [&](const bg::CellToggle &) {
                                   if (paints)
                                       field.surface = paintedPicture;
                               });
    // The toggle erases exactly when the cell already had an entry.
    QCOMPARE(done.toggle.erase, entry != 0);
    QCOMPARE(s.mapGrid[Field::column][Field::row], entryAfter);
    CellHistory &history = s.cellHistory;
    QCOMPARE(history.undoCount(), recorded ? 1 : 0);
    // done.step is the id of the step recorded, and 0 when none was.
    QCOMPARE(done.step != 0, recorded);
    if (!recorded) {
        QVERIFY(!history.undo());
        return;
    }

    const std::optional<MapChange> undone = history.undo();
    QVERIFY(undone);
    QCOMPARE(undone->cellSize, QSize(8, 8));
    QCOMPARE(describe(undone), QStringLiteral("%1:%2").arg(Field::column).arg(entry));
    QCOMPARE(undone->entries.at(0).row, Field::row);
    QCOMPARE(undone->pixels.size(), std::size_t(1));
    QCOMPARE(undone->pixels[0].area, field.cellArea);
    // The undo pixels are the cell's area cut from what was shown before the click.
    QCOMPARE(undone->pixels[0].image, shownPicture.copy(field.cellArea));
    const std::optional<MapChange> redone = history.redo();
    QVERIFY(redone);
    QCOMPARE(describe(redone), QStringLiteral("%1:%2").arg(Field::column).arg(entryAfter));
    // The redo pixels are the same area after the paint.
    QCOMPARE(redone->pixels.at(0).image, paintedPicture.copy(field.cellArea));
}

// A paint that fails part-way leaves what it did so far and no step: the steps before stay as
// they were.
void TestCellHistory::failedPaintRecordsNothing()
{
    bg::State &s = bg::state();
    // A first, successful toggle at (0, 0) with fragment 3 gives one step that must survive the
    // failed one.
    s.currentFragment = 3;
    Field field;
    bg::toggleCellRecorded(s, field.surface, QSize(8, 8), QRect(0, 0, 8, 8), 0, 0, [&](const bg::CellToggle &) {
        field.surface.setPixel(0, 0, red);
    });
    QCOMPARE(s.cellHistory.undoCount(), 1);

    // The second paint changes one pixel and then throws; the gfx::Error passes out of
    // toggleCellRecorded to the caller.
    QVERIFY_THROWS_EXCEPTION(gfx::Error,
                             bg::toggleCellRecorded(s, field.surface, QSize(8, 8), field.cellArea, Field::column,
                                                    Field::row, [&](const bg::CellToggle &) {
                                                        field.surface.setPixel(field.cellArea.topLeft(), red);
                                                        throw gfx::Error(QStringLiteral("paint failed"));
                                                    }));
    // The entry was set to fragment 3 before the paint ran, and the throw does not take it back.
    QCOMPARE(s.mapGrid[Field::column][Field::row], 3);
    QCOMPARE(s.cellHistory.undoCount(), 1);
    QCOMPARE(s.cellHistory.redoCount(), 0);
    const std::optional<MapChange> undone = s.cellHistory.undo();
    QVERIFY(undone);
    // The only step left is the first toggle, whose entry at column 0 was 0 before.
    QCOMPARE(describe(undone), QStringLiteral("0:0"));
    QVERIFY(!s.cellHistory.undo());
}

// A cell the surface does not reach (one the arrow keys moved to beyond the control's edge) is
// a step of its entry alone: no pixels, and no copy of the whole surface in their place.
void TestCellHistory::cellOffTheSurfaceKeepsNoPixels()
{
    bg::State &s = bg::state();
    s.currentFragment = 5;
    Field field;
    // An empty cell area with column 300: the entry is toggled, but there is no cell area to take
    // pixels from; the paint does nothing.
    bg::toggleCellRecorded(s, field.surface, QSize(8, 8), QRect(), 300, 2, [](const bg::CellToggle &) {});
    const std::optional<MapChange> undone = s.cellHistory.undo();
    QVERIFY(undone);
    // Entry 0 before, fragment 5 after.
    QCOMPARE(describe(undone), QStringLiteral("300:0"));
    QVERIFY(undone->pixels.empty());
    const std::optional<MapChange> redone = s.cellHistory.redo();
    QVERIFY(redone);
    QCOMPARE(describe(redone), QStringLiteral("300:5"));
    QVERIFY(redone->pixels.empty());
}

void TestCellHistory::applyChange_data()
{
    // The layout when the change is applied, compared with the 8 x 8 cell size the change was
    // taken at.
    QTest::addColumn<QSize>("cellSize"); // the grid's cell size now
    QTest::addColumn<QRect>("field");    // where its field lies on the surface now
    QTest::addColumn<bool>("drawn");

    QTest::newRow("the grid the pixels were taken from") << QSize(8, 8) << QRect(0, 0, 40, 30) << true;
    // The change's area (10, 10, 8, 8) ends at x = 17 and y = 17; a field of 18 x 18 from the
    // origin covers it exactly.
    QTest::newRow("a field just reaching the cell") << QSize(8, 8) << QRect(0, 0, 18, 18) << true;
    // The stored pixels are drawn only when the cell size now matches the change's 8 x 8.
    QTest::newRow("cells of another size") << QSize(10, 10) << QRect(0, 0, 40, 30) << false;
    // Seventeen pixels wide ends at x = 16, one column short of the area.
    QTest::newRow("a field short of the cell") << QSize(8, 8) << QRect(0, 0, 17, 30) << false;
    QTest::newRow("a grid without a field on the surface") << QSize(8, 8) << QRect() << false;
}

void TestCellHistory::applyChange()
{
    QFETCH(QSize, cellSize);
    QFETCH(QRect, field);
    QFETCH(bool, drawn);
    bg::State &s = bg::state();
    // Entries are set before applying, to show that the change overwrites them whether or not the
    // pixels are drawn.
    s.mapGrid[1][2] = 4;
    s.mapGrid[3][0] = 6;
    MapChange change;
    change.cellSize = QSize(8, 8);
    // (1, 2) becomes 9 and (3, 0) becomes 0.
    change.entries = {{1, 2, 9}, {3, 0, 0}};
    change.pixels = {{QRect(10, 10, 8, 8), filled(QSize(8, 8), green)}};
    QImage surface = gfx::whitePicture(40, 30);

    // Grid entries are applied in every row; only the drawing of pixels depends on the layout.
    bg::applyMapChange(s, surface, bg::MapLayout{cellSize, field}, change);
    QCOMPARE(s.mapGrid[1][2], 9);
    QCOMPARE(s.mapGrid[3][0], 0);
    const QImage white40x30 = gfx::whitePicture(40, 30);
    // When drawn, only the change's area turns green; otherwise the surface stays all white.
    QCOMPARE(surface, drawn ? withArea(white40x30, QRect(10, 10, 8, 8), green) : white40x30);
}

// A test runner that needs no windows; this file's tests create no widgets.
QTEST_GUILESS_MAIN(TestCellHistory)
#include "test_cellhistory.moc"
