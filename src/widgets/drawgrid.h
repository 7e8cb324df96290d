#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// The colour of the grid lines.
inline constexpr QRgb gridLineColor = 0xffc0c0c0;

// A grid of equal cells with 1-pixel grid lines, no fixed cells, no scroll bars and no drawing
// of its own: the owner paints into the grid's surface, which is kept across repaints.
// Hiding and showing the grid again empties the surface. Raises selectCell on a single click on
// a cell (also the current one) and when the arrow keys move the current cell; the second press
// of a double click and a drag with the button held raise none. A drag raises dragCell instead.
class DrawGrid : public QWidget {
    Q_OBJECT
public:
    explicit DrawGrid(QWidget *parent = nullptr);

    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }
    // Counts below 1 become 1.
    void setColCount(int cols);
    void setRowCount(int rows);
    int defaultColWidth() const { return m_colWidth; }
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    int col() const { return m_col; }
    int row() const { return m_row; }

    // The cell's area inside its grid lines, in surface coordinates.
    QRect cellRect(int col, int row) const;
    // The cell under a point, or (-1, -1).
    QPoint cellAt(QPoint pos) const;

    // The persistent picture the owner paints cells into; call update() afterwards.
    QImage &surface();
    // Empties every cell (white with grid lines), as after the toolkit repainted the grid.
    void clearSurface();

signals:
    void selectCell(int col, int row);
    // The left button, pressed on a cell, is held and the pointer enters another cell: raised
    // for every cell on the pointer's way, in order, without moving the current cell. Leaving
    // the grid and coming back raises the cell entered again.
    void dragCell(int col, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveTo(int col, int row);
    void fitSurface();
    void drawLines();

    int m_cols = 5, m_rows = 5;
    int m_colWidth = 64, m_rowHeight = 24;
    int m_col = 0, m_row = 0;
    bool m_hidden = false;
    // The drag under way: whether the left button went down on a cell, where the pointer was
    // last and the cell it was in then ((-1, -1) outside the cells).
    bool m_dragging = false;
    QPoint m_dragPos;
    QPoint m_dragCell;
    QImage m_surface;
};

} // namespace ui
