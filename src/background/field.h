#pragma once

#include "background/fragments.h"

#include <QString>

namespace bg {

// What field sizing works from: the map grid control's size in pixels, the tileset's size, the
// tile columns and rows of the slicing controls, and the wanted field size in pixels.
struct FieldRequest {
    double gridWidth = 0, gridHeight = 0;
    int tilesetWidth = 0, tilesetHeight = 0;
    int tileColumns = 1, tileRows = 1;
    int wantedWidth = 0, wantedHeight = 0;
};

// What it settles on.
struct FieldLayout {
    FieldSizes sizes;
    int columns = 1, rows = 1;          // of the map grid control, 1 to tableSize
    int pictureWidth = 0, pictureHeight = 0; // of the background picture

    QString maxText() const;  // e.g. "1116x899"
    QString realText() const; // e.g. "1088x288"
};

// Field sizing. Each field size is written into `sizes` as soon as its step is done, so a
// failing step leaves the earlier ones done. Throws gfx::DivisionByZero when a truncated fragment
// size is 0 (the tileset is narrower than its tile columns or lower than its tile rows).
FieldLayout sizeField(const FieldRequest &request, FieldSizes &sizes);

} // namespace bg
