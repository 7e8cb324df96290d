/*
 * Reads and writes the module state's map grid: it toggles one cell, empties a block of cells, and
 * walks the cells for a repaint through a caller's draw callback.
 */
#include "background/mapgrid.h"

#include "background/fragments.h"

#include <algorithm>

namespace bg {

namespace {
int clampToTable(int count)
{
    return std::clamp(count, 0, tableSize);
}
} // namespace

CellToggle toggleCell(State &s, int column, int row)
{
    // column and row index the table directly, so callers keep them in [0, tableSize).
    int &entry = s.mapGrid[column][row];
    if (entry != 0) {
        entry = 0;
        return {true, 0};
    }
    entry = s.currentFragment;
    return {false, entry};
}

void clearField(State &s, int columns, int rows)
{
    // The counts are clamped to [0, tableSize], so a negative count empties nothing and a count
    // above 501 stops at the table's edge.
    for (int c = 0; c < clampToTable(columns); ++c)
        for (int r = 0; r < clampToTable(rows); ++r)
            s.mapGrid[c][r] = 0;
}

void repaintField(const State &s, int columns, int rows,
                  const std::function<void(int column, int row, int fragment)> &draw)
{
    for (int c = 0; c < clampToTable(columns); ++c)
        for (int r = 0; r < clampToTable(rows); ++r)
            if (s.mapGrid[c][r] < 100)
                draw(c, r, s.mapGrid[c][r]);
}

} // namespace bg
