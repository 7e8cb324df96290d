/*
 * Models a small map grid without a window. fill writes cell text into the state's mapGrid and
 * repaints the surface, cells reads the grid back as text, and painter gives a paint callback that
 * recolours one cell per toggle. Cells are drawn 11 pixels apart, so neighbours keep a one-pixel
 * white gap.
 */
#include "fakemap.h"

#include "background/fragments.h"
#include "graphics/canvas.h"

namespace {

int fragmentOf(QChar cell)
{
    // Any other character gives digitValue's result, which is -1 for a non-digit.
    return cell == QLatin1Char('.') ? 0 : cell.digitValue();
}

} // namespace

QImage withArea(QImage picture, const QRect &area, QRgb colour)
{
    gfx::Canvas canvas(picture);
    canvas.brushColor = QColor::fromRgb(colour);
    canvas.FillRect(area);
    return picture;
}

FakeMap::FakeMap() : surface(gfx::whitePicture(70, 40)) {}

QRgb FakeMap::shownFor(int fragment)
{
    // Fragment 3, for instance, shows as qRgb(30, 0, 0).
    return fragment == 0 ? qRgb(255, 255, 255) : qRgb(10 * fragment, 0, 0);
}

int FakeMap::occupied(const QStringList &cells)
{
    const QString all = cells.join(QString());
    return int(all.size() - all.count(QLatin1Char('.')));
}

QStringList FakeMap::cells(const bg::State &s)
{
    QStringList out;
    // mapGrid is indexed column first, so each text line walks one row across the columns.
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < columns; ++c)
            line += s.mapGrid[c][r] == 0 ? QLatin1Char('.') : QChar(u'0' + s.mapGrid[c][r]);
        out << line;
    }
    return out;
}

bg::PaintCell FakeMap::painter(int column, int row)
{
    return [this, column, row](const bg::CellToggle &toggle) {
        // An erasing toggle paints the cell white whatever fragment it carries.
        surface = withArea(surface, area(column, row), shownFor(toggle.erase ? 0 : toggle.fragment));
    };
}

void FakeMap::fill(bg::State &s, const QStringList &cells)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s.mapGrid[c][r] = fragmentOf(cells[r][c]);
    surface = showing(cells);
}

QImage FakeMap::showing(const QStringList &cells) const
{
    QImage picture = gfx::whitePicture(70, 40);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            picture = withArea(picture, area(c, r), shownFor(fragmentOf(cells[r][c])));
    return picture;
}
