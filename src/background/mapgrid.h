#pragma once

#include <functional>

namespace bg {

class State;

// What a click on a field cell paints into it.
struct CellToggle {
    bool erase = false; // true: the cell shows the eraser (white); false: fragment `fragment`
    int fragment = 0;
};

// The cell toggle: an occupied cell is emptied whatever the current fragment; an empty one
// takes the current fragment (which may be 0, leaving it empty).
CellToggle toggleCell(State &s, int column, int row);

// Empties the field cells [0, columns) x [0, rows); cells outside keep their fragments.
void clearField(State &s, int columns, int rows);

// The map repaint: column by column, every field cell holding a fragment number below 100 is
// handed to `draw` (0 included: it draws nothing).
void repaintField(const State &s, int columns, int rows,
                  const std::function<void(int column, int row, int fragment)> &draw);

} // namespace bg
