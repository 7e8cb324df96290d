#include "widgets/drawgrid.h"

#include "graphics/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace ui {

DrawGrid::DrawGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void DrawGrid::setColCount(int cols)
{
    cols = std::max(cols, 1);
    if (cols == m_cols)
        return;
    m_cols = cols;
    m_col = std::min(m_col, m_cols - 1);
    drawLines();
    update();
}

void DrawGrid::setRowCount(int rows)
{
    rows = std::max(rows, 1);
    if (rows == m_rows)
        return;
    m_rows = rows;
    m_row = std::min(m_row, m_rows - 1);
    drawLines();
    update();
}

// A new cell size moves every grid line, so what the cells showed no longer fits them.
void DrawGrid::setDefaultColWidth(int width)
{
    width = std::max(width, 0);
    if (width == m_colWidth)
        return;
    m_colWidth = width;
    clearSurface();
}

void DrawGrid::setDefaultRowHeight(int height)
{
    height = std::max(height, 0);
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    clearSurface();
}

QRect DrawGrid::cellRect(int col, int row) const
{
    return QRect(col * (m_colWidth + 1), row * (m_rowHeight + 1), m_colWidth, m_rowHeight);
}

QPoint DrawGrid::cellAt(QPoint pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return QPoint(-1, -1);
    // A grid line belongs to the cell before it.
    const int col = pos.x() / (m_colWidth + 1);
    const int row = pos.y() / (m_rowHeight + 1);
    if (col >= m_cols || row >= m_rows)
        return QPoint(-1, -1);
    return QPoint(col, row);
}

QImage &DrawGrid::surface()
{
    fitSurface();
    return m_surface;
}

// An empty grid holds no surface: it is made, white with grid lines, when the grid is first
// painted or painted into, so a grid that is never shown costs no picture.
void DrawGrid::clearSurface()
{
    m_surface = QImage();
    update();
}

// Keeps the surface at the widget's size: what was painted stays, new area gets empty cells.
void DrawGrid::fitSurface()
{
    if (!m_surface.isNull() && m_surface.size() == size())
        return;
    QImage grown = gfx::whitePicture(width(), height());
    if (!m_surface.isNull())
        gfx::Canvas(grown).Draw(0, 0, m_surface);
    m_surface = grown;
    drawLines();
}

// Draws the line after every cell across the grid's extent and empties what lies beyond it.
void DrawGrid::drawLines()
{
    if (m_surface.isNull())
        return;
    gfx::Canvas canvas(m_surface);
    const int right = m_cols * (m_colWidth + 1);
    const int bottom = m_rows * (m_rowHeight + 1);
    canvas.brushColor = Qt::white;
    canvas.FillRect(gfx::makeRect(right, 0, m_surface.width(), m_surface.height()));
    canvas.FillRect(gfx::makeRect(0, bottom, right, m_surface.height()));
    canvas.brushColor = QColor::fromRgb(gridLineColor);
    for (int c = 0; c < m_cols && c * (m_colWidth + 1) < m_surface.width(); ++c) {
        const int x = c * (m_colWidth + 1) + m_colWidth;
        canvas.FillRect(gfx::makeRect(x, 0, x + 1, bottom));
    }
    for (int r = 0; r < m_rows && r * (m_rowHeight + 1) < m_surface.height(); ++r) {
        const int y = r * (m_rowHeight + 1) + m_rowHeight;
        canvas.FillRect(gfx::makeRect(0, y, right, y + 1));
    }
}

void DrawGrid::paintEvent(QPaintEvent *)
{
    fitSurface();
    QPainter(this).drawImage(0, 0, m_surface);
}

void DrawGrid::resizeEvent(QResizeEvent *)
{
    if (!m_surface.isNull())
        fitSurface();
}

// Only hiding the grid itself empties it; a hidden parent or a minimized window does not.
void DrawGrid::hideEvent(QHideEvent *)
{
    if (isHidden())
        m_hidden = true;
}

void DrawGrid::showEvent(QShowEvent *)
{
    if (!m_hidden)
        return;
    m_hidden = false;
    clearSurface();
}

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    m_col = cell.x();
    m_row = cell.y();
    m_dragging = true;
    m_dragPos = event->position().toPoint();
    m_dragCell = cell;
    emit selectCell(m_col, m_row);
}

// The pointer's way from the last position is walked pixel by pixel, so a fast move that jumps
// over cells still enters each of them.
void DrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint from = m_dragPos, to = event->position().toPoint();
    m_dragPos = to;
    const QPoint way = to - from;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    // A handler that ends the drag (an error box that took the release) ends the walk too.
    for (int i = 1; i <= steps && m_dragging; ++i) {
        const QPoint cell = cellAt(from + QPoint(way.x() * i / steps, way.y() * i / steps));
        if (cell == m_dragCell)
            continue;
        m_dragCell = cell;
        if (cell.x() >= 0)
            emit dragCell(cell.x(), cell.y());
    }
}

void DrawGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

// The second press of a double click selects nothing and starts no drag.
void DrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void DrawGrid::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Page keys move by the number of rows wholly in view, at least one.
    const int page = std::max(1, height() / (m_rowHeight + 1));
    switch (event->key()) {
    case Qt::Key_Home:
        moveTo(0, control ? 0 : m_row);
        break;
    case Qt::Key_End:
        moveTo(m_cols - 1, control ? m_rows - 1 : m_row);
        break;
    case Qt::Key_PageUp:
        moveTo(m_col, std::max(0, m_row - page));
        break;
    case Qt::Key_PageDown:
        moveTo(m_col, std::min(m_rows - 1, m_row + page));
        break;
    case Qt::Key_Left:
        moveTo(m_col - 1, m_row);
        break;
    case Qt::Key_Right:
        moveTo(m_col + 1, m_row);
        break;
    case Qt::Key_Up:
        moveTo(m_col, m_row - 1);
        break;
    case Qt::Key_Down:
        moveTo(m_col, m_row + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DrawGrid::moveTo(int col, int row)
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows || (col == m_col && row == m_row))
        return;
    m_col = col;
    m_row = row;
    emit selectCell(col, row);
}

} // namespace ui
