#pragma once

#include "background/cellhistory.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// The background editor's module state: one instance for the whole run, shared by every editor
// window and kept across openings. Its tables are fixed-size and allocated once.
namespace bg {

constexpr int tableSize = 501;   // entries of the fragment table; columns and rows of the grids
constexpr int paletteRows = 15;  // row count of both fragment palettes

// A rectangle with exclusive right and bottom edges, as the fragment table keeps it.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect &) const = default;
    QRect toQRect() const;
};

// Field sizes, all whole numbers held as reals; written by field sizing only.
struct FieldSizes {
    double truncatedWidth = 0, truncatedHeight = 0;
    double maxWidth = 0, maxHeight = 0;
    double realWidth = 0, realHeight = 0;
};

class State {
public:
    QImage tileset;             // null until the first load; 0 x 0 while a load is under way
    QString tilesetFileName;    // full path of the PNG chosen last
    TRect fragments[tableSize]; // entry n is fragment n; entry 0 stays empty ("no fragment")
    int fragmentCount = 0;
    int fragmentWidth = 0, fragmentHeight = 0;
    int tileColumns = 0, tileRows = 0; // the counts of the last slicing
    // The two grids take 2 MB. They start as zeros because the one instance lives in static
    // storage (see state()) and the constructor leaves them alone: the system maps zero pages
    // only as they are written, so a run that never fills them never pays for them.
    int paletteIndex[tableSize][tableSize]; // [palette column][palette row] -> fragment
    int currentFragment = 0;
    int mapGrid[tableSize][tableSize];      // [field column][field row] -> fragment
    FieldSizes field;
    int pictureFontSize = 0;
    // Undo and redo of the map grid's clicks, strokes and clearing; kept across openings as the
    // map grid is.
    CellHistory cellHistory;

private:
    State() = default;
    friend State &state();
};

// The one state of the run.
State &state();
// Back to the start-of-run values; for start-up and tests only.
void resetState();

// Size of one fragment along an edge: the real quotient rounded to the nearest, ties to even.
int fragmentSize(int tilesetExtent, int tiles);

// Slices a tileset of the given size into columns x rows fragments numbered row by row from 1:
// sets the fragment count and size, the counts, and table entries 1 to columns x rows. Entry 0
// and the entries above the new count keep what they held.
void slice(State &s, int tilesetWidth, int tilesetHeight, int columns, int rows);

// Palette cell of fragment n (n >= 1): palettes fill column by column, 15 rows to a column.
QPoint palettePosition(int n);

// Sets the whole palette index to "no fragment".
void resetPaletteIndex(State &s);

// The palette fill: for n = 1 to the fragment count, `draw` paints fragment n into its palette
// cell, then the palette index of that cell is set to n.
void fillPalette(State &s, const std::function<void(int n, QPoint cell)> &draw);

// Fragment choice: the fragment of a palette cell becomes the current fragment (0 for a cell
// outside the table).
int chooseFragment(State &s, int column, int row);

// The rectangle of fragment n in the tileset, empty for 0 and for numbers outside the table.
QRect fragmentRect(const State &s, int n);

// The fragment copy: fragment n of `source` stretched onto `target` rectangle of `surface`.
// Fragment 0 draws nothing; parts of a fragment outside the source read as white.
void fragmentCopy(const State &s, int n, const QImage &source, QImage &surface, const QRect &target);

} // namespace bg
