/*
 * Turns the map grid control's pixel size, the tileset's size, the slicing counts and the wanted
 * field size into the field's largest and actual size, the map grid's column and row counts and
 * the background picture's size. The largest and actual sizes are also kept as "WxH" text for the
 * editor's labels.
 */
#include "background/field.h"

#include "graphics/textutil.h"

#include <algorithm>

namespace bg {

namespace {
QString sizeText(double width, double height)
{
    // The sizes are already whole, so the cast to qint64 only drops the fractional part of a real
    // that is always zero.
    return gfx::numberText(qint64(width)) + QLatin1Char('x') + gfx::numberText(qint64(height));
}

// The grid gives itself at least one cell; the map grid table bounds it from above.
int cellCount(double count)
{
    return std::clamp(gfx::roundToInt(count), 1, tableSize);
}
} // namespace

QString FieldLayout::maxText() const
{
    return sizeText(sizes.maxWidth, sizes.maxHeight);
}

QString FieldLayout::realText() const
{
    return sizeText(sizes.realWidth, sizes.realHeight);
}

FieldLayout sizeField(const FieldRequest &r, FieldSizes &f)
{
    // The whole part of the tileset edge over the tile count: 160 px over 5 columns gives 32. A
    // tileset 3 px wide over 5 columns gives 0, and dividing by it in the next step throws.
    f.truncatedWidth = gfx::cut(gfx::divide(r.tilesetWidth, r.tileColumns));
    f.truncatedHeight = gfx::cut(gfx::divide(r.tilesetHeight, r.tileRows));

    // a counts the whole cells that fit the grid, and each takes one pixel off the largest size: a
    // grid 665 wide with 32 px cells gives a = 20 and maxWidth = 20 * 32 - 20 = 620.
    const double a = gfx::cut(gfx::divide(r.gridWidth, f.truncatedWidth));
    f.maxWidth = a * f.truncatedWidth - a;
    const double b = gfx::cut(gfx::divide(r.gridHeight, f.truncatedHeight));
    f.maxHeight = b * f.truncatedHeight - b;

    // The wanted size is capped at the largest size, then cut down to whole cells: 300 wanted with
    // 32 px cells gives 9 cells, 288 px.
    f.realWidth = r.wantedWidth >= f.maxWidth ? f.maxWidth : r.wantedWidth;
    f.realHeight = r.wantedHeight >= f.maxHeight ? f.maxHeight : r.wantedHeight;
    f.realWidth = gfx::cut(f.realWidth / f.truncatedWidth) * f.truncatedWidth;
    f.realHeight = gfx::cut(f.realHeight / f.truncatedHeight) * f.truncatedHeight;

    FieldLayout out;
    out.sizes = f;
    // A wanted size of 0 leaves 0 cells, which cellCount lifts to 1, while the picture stays 0
    // wide; a negative real size also gives a picture 0 wide.
    out.columns = cellCount(gfx::cut(f.realWidth / f.truncatedWidth));
    out.rows = cellCount(gfx::cut(f.realHeight / f.truncatedHeight));
    out.pictureWidth = std::max(0, gfx::roundToInt(f.realWidth));
    out.pictureHeight = std::max(0, gfx::roundToInt(f.realHeight));
    return out;
}

} // namespace bg
