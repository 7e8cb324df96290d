/*
 * Holds the one module state and the fragment-table operations that work on it. slice fills the
 * table from the tileset size and the counts. fillPalette lays fragment numbers into the palette
 * index, and chooseFragment reads a palette cell back as the current fragment. fragmentRect and
 * fragmentCopy turn a fragment number into a tileset rectangle and draw it, so a palette or map
 * cell holds only a number until it is painted.
 */
#include "background/fragments.h"

#include "graphics/canvas.h"
#include "graphics/textutil.h"

#include <algorithm>
#include <iterator>

namespace bg {

QRect TRect::toQRect() const
{
    return gfx::makeRect(Left, Top, Right, Bottom);
}

State &state()
{
    // Static storage: the tables are allocated once for the whole run, zero-filled before the
    // constructor runs.
    static State s;
    return s;
}

void resetState()
{
    State &s = state();
    s.tileset = QImage();
    s.tilesetFileName.clear();
    // Every field goes back to its start value, tables included, and the tileset becomes null
    // rather than 0 x 0.
    std::fill(std::begin(s.fragments), std::end(s.fragments), TRect{});
    s.fragmentCount = s.fragmentWidth = s.fragmentHeight = 0;
    s.tileColumns = s.tileRows = 0;
    resetPaletteIndex(s);
    s.currentFragment = 0;
    for (auto &column : s.mapGrid)
        std::fill(std::begin(column), std::end(column), 0);
    s.field = FieldSizes{};
    s.pictureFontSize = 0;
    s.cellHistory.clear();
}

int fragmentSize(int tilesetExtent, int tiles)
{
    // 100 px over 8 tiles is 12.5, rounded to 12. 110 px over 8 is 13.75, rounded to 14, so the
    // eighth fragment ends at 112 and reaches 2 px past the tileset.
    return gfx::roundToInt(gfx::divide(tilesetExtent, tiles));
}

void slice(State &s, int tilesetWidth, int tilesetHeight, int columns, int rows)
{
    s.fragmentCount = columns * rows;
    s.tileColumns = columns;
    s.tileRows = rows;
    s.fragmentWidth = fragmentSize(tilesetWidth, columns);
    s.fragmentHeight = fragmentSize(tilesetHeight, rows);
    // Fragment n sits at column (n-1) % columns and row (n-1) / columns. With 5 columns and 32 px
    // fragments, fragment 7 is column 1, row 1, spanning 32 to 64 on both axes. The tableSize
    // bound keeps the writes inside the table whatever the counts.
    for (int n = 1; n <= s.fragmentCount && n < tableSize; ++n) {
        const int i = (n - 1) % columns;
        const int j = (n - 1) / columns;
        s.fragments[n] = {s.fragmentWidth * i, s.fragmentHeight * j, s.fragmentWidth * (i + 1),
                          s.fragmentHeight * (j + 1)};
    }
}

QPoint palettePosition(int n)
{
    // With 15 rows, fragment 1 goes to (0, 0), fragment 15 to (0, 14) and fragment 16 to (1, 0).
    return {(n - 1) / paletteRows, (n - 1) % paletteRows};
}

void resetPaletteIndex(State &s)
{
    for (auto &column : s.paletteIndex)
        std::fill(std::begin(column), std::end(column), 0);
}

void fillPalette(State &s, const std::function<void(int n, QPoint cell)> &draw)
{
    for (int n = 1; n <= s.fragmentCount && n < tableSize; ++n) {
        const QPoint cell = palettePosition(n);
        // draw runs before the index entry is set, so if it throws, that cell's entry stays as it
        // was while earlier cells keep their new numbers.
        draw(n, cell);
        s.paletteIndex[cell.x()][cell.y()] = n;
    }
}

int chooseFragment(State &s, int column, int row)
{
    const bool inside = column >= 0 && column < tableSize && row >= 0 && row < tableSize;
    // A cell outside the table gives 0 instead of reading past the index; a cell the palette fill
    // never reached also gives 0, the reset value.
    s.currentFragment = inside ? s.paletteIndex[column][row] : 0;
    return s.currentFragment;
}

QRect fragmentRect(const State &s, int n)
{
    if (n < 0 || n >= tableSize)
        return {};
    return s.fragments[n].toQRect();
}

void fragmentCopy(const State &s, int n, const QImage &source, QImage &surface, const QRect &target)
{
    const QRect from = fragmentRect(s, n);
    // Fragment 0 and numbers outside the table give an empty rectangle and return before a canvas
    // is opened on the surface.
    if (from.isEmpty())
        return;
    gfx::Canvas canvas(surface);
    canvas.StretchDraw(target, source, from);
}

} // namespace bg
