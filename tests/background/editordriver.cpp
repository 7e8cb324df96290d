/*
 * Drives a background editor through its visible controls, as a designer would by hand. Each
 * action first brings its tab page to the front, then sets spin edits or the name edit and clicks
 * the button that acts on them. Every control is looked up by objectName through
 * testsupport::control on each call. look() reads the composed result back from the same controls
 * into one value that compares with ==.
 */
#include "editordriver.h"

#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/spinedit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using testsupport::control;

void EditorDriver::showPage(const char *page)
{
    // Selects the page by its widget, found by objectName, rather than by tab index.
    control<QTabWidget>(m_editor, "PageControl1")->setCurrentWidget(control<QWidget>(m_editor, page));
}

void EditorDriver::load(const QString &png)
{
    showPage("TabSheet1");
    // The answer has to be queued before the click, because the click is what asks for the file.
    testsupport::answerFileDialog(png);
    QTest::mouseClick(control<QPushButton>(m_editor, "BitBtn4"), Qt::LeftButton);
}

void EditorDriver::slice(int columns, int rows)
{
    showPage("TabSheet1");
    control<ui::SpinEdit>(m_editor, "SpinEdit1")->setValue(columns);
    control<ui::SpinEdit>(m_editor, "SpinEdit2")->setValue(rows);
    QTest::mouseClick(control<QPushButton>(m_editor, "BitBtn1"), Qt::LeftButton);
}

void EditorDriver::sizeField(int width, int height)
{
    showPage("TabSheet2");
    control<ui::SpinEdit>(m_editor, "SpinEdit3")->setValue(width);
    control<ui::SpinEdit>(m_editor, "SpinEdit4")->setValue(height);
    QTest::mouseClick(control<QPushButton>(m_editor, "BitBtn3"), Qt::LeftButton);
}

void EditorDriver::paint(int fragment, int column, int row)
{
    showPage("TabSheet2");
    auto *palette = control<ui::DrawGrid>(m_editor, "DrawGrid3");
    const QPoint entry = bg::palettePosition(fragment);
    // The palette cell for the fragment comes from bg::palettePosition, so the click lands where
    // the editor places that fragment.
    QTest::mouseClick(palette, Qt::LeftButton, {}, palette->cellRect(entry.x(), entry.y()).center());
    auto *map = control<ui::DrawGrid>(m_editor, "DrawGrid2");
    // The middle rounded down would be (0, 0) for a cell of 2 x 2, which QTest takes for "the
    // middle of the grid".
    const QRect cell = map->cellRect(column, row);
    QTest::mouseClick(map, Qt::LeftButton, {}, cell.topLeft() + QPoint(cell.width() / 2, cell.height() / 2));
}

void EditorDriver::generate(const QString &name)
{
    showPage("TabSheet4");
    control<ui::LabeledEdit>(m_editor, "leNameObject")->setText(name);
    QTest::mouseClick(control<QPushButton>(m_editor, "BitBtn6"), Qt::LeftButton);
}

EditorDriver::Look EditorDriver::look()
{
    // Switching to another page first makes the move to the composition page a real page change
    // even when it was already current.
    showPage("TabSheet4");
    showPage("TabSheet2");
    Look l;
    l.tileset = control<ui::PictureBox>(m_editor, "Image1")->picture();
    l.loadingPalette = control<ui::DrawGrid>(m_editor, "DrawGrid1")->surface();
    l.composingPalette = control<ui::DrawGrid>(m_editor, "DrawGrid3")->surface();
    auto *map = control<ui::DrawGrid>(m_editor, "DrawGrid2");
    l.map = map->surface();
    l.maxSize = control<QLabel>(m_editor, "Label6")->text();
    l.realSize = control<QLabel>(m_editor, "Label8")->text();
    l.name = control<ui::LabeledEdit>(m_editor, "leNameObject")->text();
    l.tileColumns = control<ui::SpinEdit>(m_editor, "SpinEdit1")->value();
    l.tileRows = control<ui::SpinEdit>(m_editor, "SpinEdit2")->value();
    l.fieldWidth = control<ui::SpinEdit>(m_editor, "SpinEdit3")->value();
    l.fieldHeight = control<ui::SpinEdit>(m_editor, "SpinEdit4")->value();
    // The map's cell counts and default cell size come from the grid itself, not from the spin
    // edits, so a size the grid did not take shows up as a difference.
    l.mapCells = QSize(map->colCount(), map->rowCount());
    l.cellSize = QSize(map->defaultColWidth(), map->defaultRowHeight());
    l.picture = control<ui::PictureBox>(m_editor, "Image3")->size();
    return l;
}
