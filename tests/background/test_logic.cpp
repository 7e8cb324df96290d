// Slicing, palette positions, the map grid rules, field sizing and the render, without windows.
#include "background/field.h"
#include "background/fragments.h"
#include "background/mapgrid.h"
#include "background/render.h"
#include "background/tileset.h"
#include "support/testsupport.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"

#include <QImageWriter>
#include <QTest>

using bg::State;

namespace {
// One call of a repaint callback, kept as column, row and fragment number so that the visited
// cells can be compared in order through the defaulted equality.
struct Draw {
    int column, row, fragment;
    bool operator==(const Draw &) const = default;
};
} // namespace

// Each slot drives the background logic functions directly, on the shared State and on in-memory
// QImages, so no widget is created; QTEST_GUILESS_MAIN below runs them without a GUI application.
class TestLogic : public QObject {
    Q_OBJECT
private slots:
    // Every test works on the one State returned by bg::state(), so it is reset before each slot;
    // without this, grid entries and fragments left by one test would carry into the next.
    void init() { bg::resetState(); }

    void fragmentSize_data();
    void fragmentSize();
    void sliceNumbersFragmentsRowByRow();
    void sliceKeepsEntryZeroAndEntriesAboveTheCount();
    void sliceOfAnEmptyTilesetGivesEmptyFragments();
    void palettePosition_data();
    void palettePosition();
    void paletteFillAndChoice();
    void fragmentCopy();

    void cellToggle_data();
    void cellToggle();
    void clearEmptiesTheFieldOnly();
    void repaintSkipsNumbersFrom100();

    void fieldSizing_data();
    void fieldSizing();
    void fieldSizingWithAZeroFragment_data();
    void fieldSizingWithAZeroFragment();

    void renderFillAndOutline();
    void renderLeavesPixelsBeyond1500();
    void renderPlacesFragmentsAtTheSlicingSize();
    void renderHasNoUpperFragmentLimit();

    void loadedTilesetSharesThePicturesMemory();
};

void TestLogic::fragmentSize_data()
{
    // Each row gives a picture extent, a tile count along it and the expected fragment size. The
    // size is the quotient rounded to nearest, with a half going to the even neighbour: 250 / 20 =
    // 12.5 gives 12, and 270 / 20 = 13.5 gives 14.
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("size");
    QTest::newRow("160 / 5") << 160 << 5 << 32;
    QTest::newRow("250 / 20 ties to even 12") << 250 << 20 << 12;
    QTest::newRow("270 / 20 ties to even 14") << 270 << 20 << 14;
    QTest::newRow("100 / 6 rounds up") << 100 << 6 << 17;
    QTest::newRow("10 / 20 ties to even 0") << 10 << 20 << 0;
    QTest::newRow("30 / 20 ties to even 2") << 30 << 20 << 2;
    QTest::newRow("empty tileset") << 0 << 5 << 0;
}

void TestLogic::fragmentSize()
{
    QFETCH(int, extent);
    QFETCH(int, tiles);
    QFETCH(int, size);
    QCOMPARE(bg::fragmentSize(extent, tiles), size);
}

void TestLogic::sliceNumbersFragmentsRowByRow()
{
    State &s = bg::state();
    // 160 / 5 and 96 / 3 both give 32. Fragments are numbered from 1, left to right and then down,
    // so fragment n is at column (n-1) % 5 and row (n-1) / 5. Fragment 7 is at column 1, row 1,
    // giving (32, 32)–(64, 64); rects read as left, top, right, bottom.
    bg::slice(s, 160, 96, 5, 3);
    QCOMPARE(s.fragmentCount, 15);
    QCOMPARE(s.fragmentWidth, 32);
    QCOMPARE(s.fragmentHeight, 32);
    QCOMPARE(s.fragments[1], (bg::TRect{0, 0, 32, 32}));
    QCOMPARE(s.fragments[5], (bg::TRect{128, 0, 160, 32}));
    QCOMPARE(s.fragments[7], (bg::TRect{32, 32, 64, 64}));
    QCOMPARE(s.fragments[15], (bg::TRect{128, 64, 160, 96}));

    // 100 px in 6 columns: 17-pixel fragments, the sixth reaching past the picture's edge.
    bg::slice(s, 100, 60, 6, 3);
    // Fragment 6 is column 5, so its left is 5 * 17 = 85 and its right is 85 + 17 = 102, two
    // pixels past the 100-pixel width; the slicing size is not shrunk to fit.
    QCOMPARE(s.fragments[6], (bg::TRect{85, 0, 102, 20}));
    QCOMPARE(s.fragments[18], (bg::TRect{85, 40, 102, 60}));

    // One column and one row make a single fragment that covers the whole tileset.
    bg::slice(s, 160, 96, 1, 1);
    QCOMPARE(s.fragmentCount, 1);
    QCOMPARE(s.fragments[1], (bg::TRect{0, 0, 160, 96}));
}

void TestLogic::sliceKeepsEntryZeroAndEntriesAboveTheCount()
{
    State &s = bg::state();
    s.mapGrid[2][3] = 40;
    s.currentFragment = 12;
    bg::slice(s, 400, 400, 20, 20);
    QCOMPARE(s.fragmentCount, 400);
    QCOMPARE(s.fragments[400], (bg::TRect{380, 380, 400, 400}));
    // Entry 40 of the 400-fragment slicing is kept to show that reslicing into 15 fragments
    // rewrites only entries 1 to 15.
    const bg::TRect stale = s.fragments[40];

    bg::slice(s, 160, 96, 5, 3);
    QCOMPARE(s.fragments[0], bg::TRect{});
    QCOMPARE(s.fragments[40], stale);
    QCOMPARE(s.fragments[400], (bg::TRect{380, 380, 400, 400}));
    // Neither the map grid nor the current fragment are touched.
    QCOMPARE(s.mapGrid[2][3], 40);
    QCOMPARE(s.currentFragment, 12);
}

void TestLogic::sliceOfAnEmptyTilesetGivesEmptyFragments()
{
    State &s = bg::state();
    // Zero extents give a fragment size of 0, yet the count is still columns times rows, and every
    // fragment is an empty rect.
    bg::slice(s, 0, 0, 5, 5);
    QCOMPARE(s.fragmentCount, 25);
    QVERIFY(bg::fragmentRect(s, 25).isEmpty());

    QImage surface = gfx::whitePicture(20, 20);
    surface.fill(Qt::red);
    // Copying an empty fragment draws nothing, so the red fill stays. A fragment that only reaches
    // past the tileset turns those pixels white instead.
    bg::fragmentCopy(s, 25, testsupport::patternPicture(10, 10), surface, QRect(0, 0, 20, 20));
    QCOMPARE(surface.pixel(5, 5), qRgb(255, 0, 0));
}

void TestLogic::palettePosition_data()
{
    // The palette fills down columns of 15 cells: column (n-1) / 15, row (n-1) % 15. For 400, 399
    // / 15 = 26 and 399 % 15 = 9. Only columns 0 to 4 are visible, so 76 is the first fragment
    // beyond them.
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("first") << 1 << QPoint(0, 0);
    QTest::newRow("seventh down the first column") << 7 << QPoint(0, 6);
    QTest::newRow("last of column 0") << 15 << QPoint(0, 14);
    QTest::newRow("16 starts column 1") << 16 << QPoint(1, 0);
    QTest::newRow("75 is the last visible") << 75 << QPoint(4, 14);
    QTest::newRow("76 beyond the grid") << 76 << QPoint(5, 0);
    QTest::newRow("400") << 400 << QPoint(26, 9);
}

void TestLogic::palettePosition()
{
    QFETCH(int, n);
    QFETCH(QPoint, cell);
    QCOMPARE(bg::palettePosition(n), cell);
}

void TestLogic::paletteFillAndChoice()
{
    State &s = bg::state();
    bg::slice(s, 400, 400, 20, 20);
    QList<int> drawn;
    // fillPalette calls the drawer once per fragment, from 1 to fragmentCount in order, at its
    // palette position, and sets paletteIndex[column][row] only after the call returns.
    bg::fillPalette(s, [&](int n, QPoint cell) {
        // The cell's index is set after its fragment is drawn.
        QCOMPARE(s.paletteIndex[cell.x()][cell.y()], 0);
        drawn.append(n);
    });
    QCOMPARE(drawn.size(), 400);
    QCOMPARE(drawn.first(), 1);
    QCOMPARE(drawn.last(), 400);
    QCOMPARE(s.paletteIndex[1][0], 16);
    QCOMPARE(s.paletteIndex[26][9], 400);

    // A smaller slicing after a full reset: cells after the last fragment choose nothing.
    bg::slice(s, 160, 96, 5, 3);
    // resetPaletteIndex clears the indices left by the 400-fragment fill; without it, cell (1, 0)
    // would still map to 16 and cell (26, 9) to 400.
    bg::resetPaletteIndex(s);
    bg::fillPalette(s, [](int, QPoint) {});
    // chooseFragment returns the cell's fragment and also makes it current; a cell with no
    // fragment sets the current fragment to 0.
    QCOMPARE(bg::chooseFragment(s, 0, 6), 7);
    QCOMPARE(s.currentFragment, 7);
    QCOMPARE(bg::chooseFragment(s, 1, 0), 0);
    QCOMPARE(s.currentFragment, 0);
    QCOMPARE(bg::chooseFragment(s, 26, 9), 0);
    QCOMPARE(bg::chooseFragment(s, 0, 0), 1);
}

void TestLogic::fragmentCopy()
{
    State &s = bg::state();
    const QImage tileset = testsupport::patternPicture(160, 96);
    bg::slice(s, 160, 96, 5, 3);

    // Stretched onto a 49 x 49 preview: the corners come from the fragment's corners.
    QImage preview = gfx::whitePicture(49, 49);
    // Fragment 7 spans (32, 32)–(64, 64), a 32-pixel square scaled onto 49 pixels, so the target's
    // first and last pixels come from source pixels 32 and 63.
    bg::fragmentCopy(s, 7, tileset, preview, QRect(0, 0, 49, 49));
    QCOMPARE(preview.pixel(0, 0), tileset.pixel(32, 32));
    QCOMPARE(preview.pixel(48, 48), tileset.pixel(63, 63));

    // Fragment 0 draws nothing.
    QImage kept = preview;
    bg::fragmentCopy(s, 0, tileset, kept, QRect(0, 0, 49, 49));
    QCOMPARE(kept, preview);

    // The part of a fragment outside the tileset reads as white.
    const QImage narrow = testsupport::patternPicture(100, 60);
    bg::slice(s, 100, 60, 6, 3);
    QImage cell = gfx::whitePicture(17, 20);
    cell.fill(Qt::red);
    // Fragment 6 reads tileset columns 85 to 101. Cell pixel 14 is tileset column 99, the last
    // real one, while pixels 15 and 16 fall on columns 100 and 101, past the edge.
    bg::fragmentCopy(s, 6, narrow, cell, QRect(0, 0, 17, 20));
    QCOMPARE(cell.pixel(14, 3), narrow.pixel(99, 3));
    QCOMPARE(cell.pixel(15, 3), qRgb(255, 255, 255));
    QCOMPARE(cell.pixel(16, 3), qRgb(255, 255, 255));

    // A copy from a missing picture is all white.
    QImage blank = gfx::whitePicture(17, 20);
    blank.fill(Qt::red);
    // With a null source, every target pixel becomes white, which overwrites the red fill.
    bg::fragmentCopy(s, 1, QImage(), blank, QRect(0, 0, 17, 20));
    QCOMPARE(blank.pixel(8, 8), qRgb(255, 255, 255));
}

void TestLogic::cellToggle_data()
{
    // toggleCell empties a cell holding any fragment and reports erase. On an empty cell it places
    // the current fragment; with current fragment 0 it writes 0 and reports no erase. Each row
    // lists the entry after each click in turn.
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("entries"); // the cell's entry after each click
    QTest::addColumn<QList<bool>>("erased"); // whether each click showed the eraser
    QTest::newRow("3 / white / 3") << 0 << 3 << QList<int>{3, 0, 3} << QList<bool>{false, true, false};
    QTest::newRow("occupied by 3, current 5: emptied first")
        << 3 << 5 << QList<int>{0, 5} << QList<bool>{true, false};
    QTest::newRow("current 0 empties an occupied cell")
        << 9 << 0 << QList<int>{0, 0} << QList<bool>{true, false};
    QTest::newRow("current 0 leaves an empty cell empty") << 0 << 0 << QList<int>{0} << QList<bool>{false};
}

void TestLogic::cellToggle()
{
    QFETCH(int, initial);
    QFETCH(int, current);
    QFETCH(QList<int>, entries);
    QFETCH(QList<bool>, erased);
    State &s = bg::state();
    s.mapGrid[4][2] = initial;
    s.currentFragment = current;
    // The same cell is clicked repeatedly, and each click sees the result of the one before;
    // t.fragment is checked only when nothing was erased.
    for (int i = 0; i < entries.size(); ++i) {
        const bg::CellToggle t = bg::toggleCell(s, 4, 2);
        QCOMPARE(t.erase, erased[i]);
        QCOMPARE(s.mapGrid[4][2], entries[i]);
        if (!t.erase)
            QCOMPARE(t.fragment, entries[i]);
    }
    // The neighbouring cells stay 0, so a toggle changes only its own entry.
    QCOMPARE(s.mapGrid[3][2], 0);
    QCOMPARE(s.mapGrid[4][1], 0);
}

void TestLogic::clearEmptiesTheFieldOnly()
{
    State &s = bg::state();
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 5), QPoint(7, 0), QPoint(3, 4), QPoint(7, 5)})
        s.mapGrid[p.x()][p.y()] = 11;
    // Entries just past the 8 x 6 field and at the far corner must survive. Index 500 shows that
    // the grid holds at least 501 columns and 501 rows.
    s.mapGrid[8][0] = 12;  // beyond the last column
    s.mapGrid[0][6] = 13;  // beyond the last row
    s.mapGrid[500][500] = 14;
    bg::clearField(s, 8, 6);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 6; ++r)
            QCOMPARE(s.mapGrid[c][r], 0);
    QCOMPARE(s.mapGrid[8][0], 12);
    QCOMPARE(s.mapGrid[0][6], 13);
    QCOMPARE(s.mapGrid[500][500], 14);

    // A 501 x 501 field reaches index 500, so this time the far corner is cleared.
    bg::clearField(s, 501, 501);
    QCOMPARE(s.mapGrid[500][500], 0);
}

void TestLogic::repaintSkipsNumbersFrom100()
{
    State &s = bg::state();
    s.mapGrid[0][1] = 75;
    s.mapGrid[1][0] = 99;
    s.mapGrid[1][1] = 100;
    s.mapGrid[2][0] = 150;
    s.mapGrid[3][0] = 5; // outside the field
    QList<Draw> drawn;
    // repaintField visits the field column by column, with rows inside each column, and calls back
    // only for entries below 100. So (1, 1) holding 100 and (2, 0) holding 150 are skipped, as is
    // column 3, which lies outside the 3 x 2 field.
    bg::repaintField(s, 3, 2, [&](int c, int r, int n) { drawn.append({c, r, n}); });
    const QList<Draw> expected{{0, 0, 0}, {0, 1, 75}, {1, 0, 99}, {2, 1, 0}};
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(drawn[i] == expected[i], qPrintable(QString::number(i)));
}

void TestLogic::fieldSizing_data()
{
    QTest::addColumn<QSize>("grid");    // the map grid control, W x H
    QTest::addColumn<QSize>("tileset");
    QTest::addColumn<QSize>("tiles");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("realText");
    QTest::addColumn<QSize>("cells");
    QTest::addColumn<QSize>("picture");

    // The maximum is worked out from the grid size and the truncated fragment size. The real size
    // is the wanted size, capped by the maximum, then cut down to a whole number of fragments.
    const QSize screen1280(1170, 944), screen1024(914, 688);
    // 2000 is capped to 1116, and 1116 / 32 truncates to 34 columns, so 34 * 32 = 1088; 300 / 32
    // gives 9 rows, or 288 pixels.
    QTest::newRow("1280 x 1024, 32 px fragments")
        << screen1280 << QSize(160, 96) << QSize(5, 3) << QSize(2000, 300) << QStringLiteral("1116x899")
        << QStringLiteral("1088x288") << QSize(34, 9) << QSize(1088, 288);
    QTest::newRow("1024 x 768, 32 px fragments")
        << screen1024 << QSize(160, 96) << QSize(5, 3) << QSize(10000, 10000) << QStringLiteral("868x651")
        << QStringLiteral("864x640") << QSize(27, 20) << QSize(864, 640);
    QTest::newRow("100 x 60 in 6 x 3 uses 16 x 20")
        << screen1280 << QSize(100, 60) << QSize(6, 3) << QSize(1095, 300) << QStringLiteral("1095x893")
        << QStringLiteral("1088x300") << QSize(68, 15) << QSize(1088, 300);
    // A real size of 0 still yields one column and one row, while the picture stays 0 x 0.
    QTest::newRow("zero entries")
        << screen1280 << QSize(160, 96) << QSize(5, 3) << QSize(0, 0) << QStringLiteral("1116x899")
        << QStringLiteral("0x0") << QSize(1, 1) << QSize(0, 0);
    // The quotient truncates toward zero: -40 / 32 gives -1, so -32, and -70 / 32 gives -2, so
    // -64. The text keeps the negative values, but the cells clamp to 1 and the picture to 0.
    QTest::newRow("negative entries")
        << screen1280 << QSize(160, 96) << QSize(5, 3) << QSize(-40, -70) << QStringLiteral("1116x899")
        << QStringLiteral("-32x-64") << QSize(1, 1) << QSize(0, 0);
    QTest::newRow("1-pixel fragments give a 0 maximum")
        << screen1280 << QSize(20, 20) << QSize(20, 20) << QSize(500, 500) << QStringLiteral("0x0")
        << QStringLiteral("0x0") << QSize(1, 1) << QSize(0, 0);
    // 2-pixel fragments would give 932 x 520 cells in 1864 x 1040, but each cell count is capped
    // at 501, the map grid's size, while the picture keeps its full size.
    QTest::newRow("more cells than the map grid holds")
        << QSize(3730, 2080) << QSize(40, 40) << QSize(20, 20) << QSize(100000, 100000)
        << QStringLiteral("1865x1040") << QStringLiteral("1864x1040") << QSize(501, 501)
        << QSize(1864, 1040);
}

void TestLogic::fieldSizing()
{
    QFETCH(QSize, grid);
    QFETCH(QSize, tileset);
    QFETCH(QSize, tiles);
    QFETCH(QSize, wanted);
    bg::FieldRequest request;
    request.gridWidth = grid.width();
    request.gridHeight = grid.height();
    request.tilesetWidth = tileset.width();
    request.tilesetHeight = tileset.height();
    request.tileColumns = tiles.width();
    request.tileRows = tiles.height();
    request.wantedWidth = wanted.width();
    request.wantedHeight = wanted.height();
    bg::FieldSizes stored;
    // sizeField writes its sizes into stored as well as returning them in the layout, and the two
    // must agree.
    const bg::FieldLayout field = bg::sizeField(request, stored);
    QCOMPARE(stored.realWidth, field.sizes.realWidth);
    QCOMPARE(stored.maxHeight, field.sizes.maxHeight);
    QTEST(field.maxText(), "maxText");
    QTEST(field.realText(), "realText");
    QTEST(QSize(field.columns, field.rows), "cells");
    QTEST(QSize(field.pictureWidth, field.pictureHeight), "picture");
}

void TestLogic::fieldSizingWithAZeroFragment_data()
{
    QTest::addColumn<QSize>("tileset");
    QTest::newRow("narrower than its columns") << QSize(10, 96);
    QTest::newRow("lower than its rows") << QSize(160, 4);
    QTest::newRow("no tileset") << QSize(0, 0);
}

void TestLogic::fieldSizingWithAZeroFragment()
{
    QFETCH(QSize, tileset);
    bg::FieldRequest request;
    request.gridWidth = 1170;
    request.gridHeight = 944;
    request.tilesetWidth = tileset.width();
    request.tilesetHeight = tileset.height();
    request.tileColumns = 20;
    request.tileRows = 5;
    bg::FieldSizes stored;
    // 77 is a marker: if the maxima are still 77 afterwards, the failure stopped sizing before
    // they were written.
    stored.maxWidth = stored.maxHeight = 77;
    try {
        // A column or row count larger than the tileset's extent truncates the fragment size to 0,
        // and the later division by that size throws gfx::Error.
        bg::sizeField(request, stored);
        QFAIL("field sizing did not fail");
    } catch (const gfx::Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Floating point division by zero"));
    }
    // The truncated sizes were worked out before the division failed; what follows was not.
    QCOMPARE(stored.truncatedWidth, double(tileset.width() / 20));
    QCOMPARE(stored.truncatedHeight, double(tileset.height() / 5));
    QCOMPARE(stored.maxHeight, 77.0);
}

void TestLogic::renderFillAndOutline()
{
    QImage picture = gfx::whitePicture(40, 30);
    // A 1 x 1 field with a null tileset draws only the fill and the outline. The outline's top and
    // left lines lie on the picture's first row and first column.
    bg::renderField(bg::state(), 1, 1, QImage(), picture);
    const QRgb black = qRgb(0, 0, 0), fill = bg::fieldColor.rgb();
    QCOMPARE(picture.pixel(0, 0), black);
    QCOMPARE(picture.pixel(39, 0), black);
    QCOMPARE(picture.pixel(0, 29), black);
    QCOMPARE(picture.pixel(1, 1), fill);
    QCOMPARE(picture.pixel(39, 29), fill); // no right or bottom line inside 1500 pixels
    QCOMPARE(fill, qRgb(255, 245, 255));
}

void TestLogic::renderLeavesPixelsBeyond1500()
{
    // The render is bounded to 1500 x 1500: its right and bottom lines land on column and row
    // 1499, and pixels from 1500 on keep their red.
    QImage picture = gfx::whitePicture(1600, 1510);
    picture.fill(Qt::red);
    bg::renderField(bg::state(), 1, 1, QImage(), picture);
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), fill = bg::fieldColor.rgb();
    QCOMPARE(picture.pixel(1499, 10), black);
    QCOMPARE(picture.pixel(10, 1499), black);
    QCOMPARE(picture.pixel(1498, 1498), fill);
    QCOMPARE(picture.pixel(1500, 10), red);
    QCOMPARE(picture.pixel(10, 1500), red);
}

void TestLogic::renderPlacesFragmentsAtTheSlicingSize()
{
    // 100 x 60 in 6 x 3: 17 x 20 fragments, while field sizing works with 16 x 20.
    State &s = bg::state();
    const QImage tileset = testsupport::patternPicture(100, 60);
    bg::slice(s, 100, 60, 6, 3);
    // With 17 x 20 fragments, cell (c, r) starts at (17c, 20r). Cell (63, 0) holds fragment 8,
    // which is tileset column 1, row 1, so its pixel 5 rows down comes from tileset (17, 25).
    s.mapGrid[0][0] = 1;
    s.mapGrid[1][0] = 2;
    s.mapGrid[5][1] = 6;
    s.mapGrid[63][0] = 8;
    s.mapGrid[64][0] = 9; // starts at x = 1088: outside the picture
    QImage picture = gfx::whitePicture(1088, 300);
    bg::renderField(s, 68, 15, tileset, picture);

    QCOMPARE(picture.pixel(0, 0), tileset.pixel(0, 0)); // the fragment covers the black line
    QCOMPARE(picture.pixel(17, 0), tileset.pixel(17, 0));
    QCOMPARE(picture.pixel(33, 19), tileset.pixel(33, 19));
    // Cell (5, 1) holds fragment 6, which starts at tileset x 85. Offset 14 reads column 99, and
    // offset 15 reads column 100, beyond the 100-pixel tileset.
    QCOMPARE(picture.pixel(85 + 14, 20 + 3), tileset.pixel(99, 3));
    QCOMPARE(picture.pixel(85 + 15, 20 + 3), qRgb(255, 255, 255)); // beyond the tileset's edge
    QCOMPARE(picture.pixel(17 * 63, 5), tileset.pixel(17, 25));
    QCOMPARE(picture.pixel(17 * 63 + 16, 5), tileset.pixel(33, 25));
    // An empty cell keeps the fill and the black top line.
    QCOMPARE(picture.pixel(40, 0), qRgb(0, 0, 0));
    QCOMPARE(picture.pixel(40, 5), bg::fieldColor.rgb());
    // The bottom-right pixel falls in row 14, which holds no fragment, so it keeps the fill; no
    // bottom line is drawn within 1500 pixels.
    QCOMPARE(picture.pixel(1087, 299), bg::fieldColor.rgb());
}

void TestLogic::renderHasNoUpperFragmentLimit()
{
    State &s = bg::state();
    const QImage tileset = testsupport::patternPicture(400, 400);
    bg::slice(s, 400, 400, 20, 20);
    // 150 gives column 149 % 20 = 9 and row 149 / 20 = 7, which is tileset (180, 140) at 20 pixels
    // per fragment. Cell (1, 1) starts at (20, 20).
    s.mapGrid[1][1] = 150; // (9, 7) of the tileset: from (180, 140)
    QImage picture = gfx::whitePicture(100, 100);
    bg::renderField(s, 3, 3, tileset, picture);
    QCOMPARE(picture.pixel(20, 20), tileset.pixel(180, 140));
    QCOMPARE(picture.pixel(39, 39), tileset.pixel(199, 159));

    bool repainted = false;
    // Unlike the render, repaintField skips entries of 100 and above, so cell (1, 1) holding 150
    // gets no callback.
    bg::repaintField(s, 3, 3, [&](int c, int r, int) { repainted |= c == 1 && r == 1; });
    QVERIFY(!repainted);
}

// The tileset bitmap and the picture read back from its BMP copy hold the same pixels once, not
// twice; the picture is still what the copy holds.
void TestLogic::loadedTilesetSharesThePicturesMemory()
{
    testsupport::TempWorkspace workspace;
    // Columns from 160 on get alpha 100, so the comparisons below also cover translucent pixels;
    // the left half stays opaque.
    QImage source(320, 240, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgba(x & 0xff, y, (x + y) & 0xff, x < 160 ? 255 : 100));
    State &s = bg::state();
    // loadTileset starts from the PNG named in the state. copy names the BMP file it leaves
    // behind, which loadPicture then reads for the comparison.
    s.tilesetFileName = workspace.file(QStringLiteral("tiles.png"));
    QVERIFY(QImageWriter(s.tilesetFileName, "png").write(source));
    const QString copy = workspace.file(QStringLiteral("qwer.bmp"));

    const QImage shown = bg::loadTileset(s, copy);
    QCOMPARE(shown, gfx::loadPicture(copy));
    QCOMPARE(shown, s.tileset);
    // Equal bits pointers show that s.tileset and the returned picture share one pixel buffer
    // through QImage's implicit sharing.
    QCOMPARE(shown.constBits(), s.tileset.constBits());
    // At (10, 20) the source pixel is opaque, with blue 10 + 20 = 30.
    QCOMPARE(shown.pixel(10, 20), qRgb(10, 20, 30));
}

QTEST_GUILESS_MAIN(TestLogic)
#include "test_logic.moc"
