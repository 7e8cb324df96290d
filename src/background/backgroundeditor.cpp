/*
 * A maximised dialog builds a background map from a tileset picture across three pages: loading
 * and slicing the tileset into fragments, composing a map grid from them, and generating the
 * object's picture. All data lives in the shared bg::state(), and the map grid's clicks, strokes
 * and undo go through a bg::MapComposer. Loading, slicing and field sizing each clear the state's
 * cell history before they change what the cells mean. Generating renders the field, writes the
 * background object and then, when a tile map can show it, the composition's map and tiles files.
 * openComposition restores the state and controls from such a saved composition.
 */
#include "background/backgroundeditor.h"

#include "background/compositionfile.h"
#include "background/field.h"
#include "background/fragments.h"
#include "background/mapcomposer.h"
#include "background/render.h"
#include "background/tileset.h"
#include "graphics/canvas.h"
#include "graphics/textutil.h"
#include "widgets/drawgrid.h"
#include "graphics/error.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/replacequestion.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"
#include "workspace/writtenobjects.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Side in pixels of the two square fragment previews; chooseFragment copies each fragment over
// this whole square.
constexpr int previewSize = 49;

// Places a 57 x 22 spin edit and sets its starting value; callers add bounds afterwards only where
// they need them.
ui::SpinEdit *spinEdit(QWidget *parent, const char *name, int left, int top, int value)
{
    auto *edit = ui::place(new ui::SpinEdit(parent), name, left, top, 57, 22);
    edit->setValue(value);
    return edit;
}

// The value of a bounded spin edit within its bounds, as it reads once it has lost the focus:
// slicing must never number more fragments than the table holds.
int boundedValue(const ui::SpinEdit *edit)
{
    // For example, with bounds 1 to 20, a value of 25 reads as 20 and a value of 0 reads as 1.
    return std::clamp(edit->value(), edit->minValue(), edit->maxValue());
}

// A fragment palette: 5 columns x 15 rows of 15 x 15 cells.
ui::DrawGrid *paletteGrid(QWidget *parent, const char *name)
{
    // Both palettes get the same placement inside their group boxes, so a fragment sits in the
    // same cell on the loading and composing pages.
    auto *grid = ui::place(new ui::DrawGrid(parent), name, 8, 16, 89, 249);
    grid->setColCount(5);
    grid->setRowCount(bg::paletteRows);
    grid->setDefaultColWidth(15);
    grid->setDefaultRowHeight(15);
    return grid;
}

} // namespace

// The window, buttons, pages, keys and status bar are built first, and the handlers are wired
// after them. Only then is the editor recorded as the newest and fitted to the screen, with
// fillScreen run under ui::guard like the handlers.
BackgroundEditor::BackgroundEditor(QWidget *parent) : QDialog(parent)
{
    ui::setUpWindow(this, "fmNewFon", tr("Brevanto - Редактор карт"), 117, 121, 799, 567);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    // Created first so that the page control lies over them.
    m_enterButton = ui::speedButton(this, "SpeedButton19", 8, 16, 25, 17, tr("вх"));
    m_enterButton->setGroupIndex(5);
    m_exitButton = ui::speedButton(this, "SpeedButton20", 32, 16, 25, 17, tr("вых"));
    m_exitButton->setGroupIndex(5);

    m_pages = ui::place(new QTabWidget(this), "PageControl1", 0, 16, 785, 521);
    buildLoadingPage();
    buildCompositionPage();
    buildGeneratorPage();
    // Opens on the generator page, the last one added. currentChanged is not connected yet, so
    // this switch does not repaint the grids.
    m_pages->setCurrentWidget(m_generatorPage);
    addCellHistoryKeys();

    // Placed only roughly here: resizeEvent moves the status bar to the bottom edge at every
    // resize.
    m_statusBar = ui::place(new QStatusBar(this), "StatusBar1", 0, 537, 791, 21);
    m_statusBar->setSizeGripEnabled(false);

    connectHandlers();

    s_newest = this;
    ui::guard([this] { fillScreen(); });
    // Applied last: placing the window in fillScreen would drop the state again.
    setWindowState(Qt::WindowMaximized);
}

void BackgroundEditor::buildLoadingPage()
{
    // The tab widget becomes the page's parent once addTab takes it.
    m_loadingPage = new QWidget;
    m_loadingPage->setObjectName(QStringLiteral("TabSheet1"));
    m_pages->addTab(m_loadingPage, tr("загрузка"));

    // The tileset picture lives on this page, but the map composer, the previews and both palettes
    // paint their fragments from it as well.
    m_tilesetPicture = ui::place(new ui::PictureBox(m_loadingPage), "Image1", 112, 0, 561, 481);
    m_loadingFragmentsBox = ui::place(new QGroupBox(tr("фрагменты"), m_loadingPage), "GroupBox1", 0, 0, 105, 329);
    m_loadingPalette = paletteGrid(m_loadingFragmentsBox, "DrawGrid1");
    m_loadingPreview = ui::place(new ui::PictureBox(m_loadingFragmentsBox), "Image2", 8, 272, previewSize, previewSize);
    m_tileColumnsLabel = ui::label(m_loadingPage, "Label1", 0, 344, 82, 13, tr("кол-во в ширину"), ui::LabelSize::FitCaption);
    m_tileColumnsEdit = spinEdit(m_loadingPage, "SpinEdit1", 0, 360, 5);
    // The tile counts are bounded to 1 to 20; slicing and sizing read them through boundedValue,
    // so they stay inside these bounds.
    m_tileColumnsEdit->setBounds(1, 20);
    m_tileRowsLabel = ui::label(m_loadingPage, "Label2", 0, 384, 81, 13, tr("кол-во в высоту"), ui::LabelSize::FitCaption);
    m_tileRowsEdit = spinEdit(m_loadingPage, "SpinEdit2", 0, 400, 5);
    m_tileRowsEdit->setBounds(1, 20);
    m_sliceButton = ui::button(m_loadingPage, "BitBtn1", 0, 424, 57, 25, tr("разбить"));
    m_loadTilesetButton = ui::button(m_loadingPage, "BitBtn4", 0, 456, 75, 25, tr("загрузить"));
}

void BackgroundEditor::buildCompositionPage()
{
    m_compositionPage = new QWidget;
    m_compositionPage->setObjectName(QStringLiteral("TabSheet2"));
    m_pages->addTab(m_compositionPage, tr("составление"));

    m_composingFragmentsBox = ui::place(new QGroupBox(tr("фрагменты"), m_compositionPage), "GroupBox2", 0, 0, 105, 329);
    m_composingPalette = paletteGrid(m_composingFragmentsBox, "DrawGrid3");
    m_composingPreview = ui::place(new ui::PictureBox(m_composingFragmentsBox), "Image4", 8, 272, previewSize, previewSize);
    m_eraserPicture =
        ui::place(new ui::PictureBox(m_composingFragmentsBox), "Image5", 64, 280, bg::eraserSize, bg::eraserSize);
    // The map starts as one 10 x 10 cell. Slicing later gives the cells the fragment size, and
    // showField sets the column and row counts.
    m_mapGrid = ui::place(new ui::DrawGrid(m_compositionPage), "DrawGrid2", 112, 72, 665, 513);
    m_mapGrid->setColCount(1);
    m_mapGrid->setRowCount(1);
    m_mapGrid->setDefaultColWidth(10);
    m_mapGrid->setDefaultRowHeight(10);
    // The composer is handed the map grid, the eraser picture and the tileset picture. The map
    // grid's undo, redo and clearing are wired straight to it.
    m_mapComposer = new bg::MapComposer(m_mapGrid, m_eraserPicture, m_tilesetPicture, this);
    m_maxSizeCaption = ui::label(m_compositionPage, "Label5", 8, 328, 29, 13, tr("макс."), ui::LabelSize::FitCaption);
    // The value labels start empty; showField fills them and resizes them to their text.
    m_maxSizeLabel = ui::label(m_compositionPage, "Label6", 48, 328, 3, 13, QString(), ui::LabelSize::FitCaption);
    m_realSizeCaption = ui::label(m_compositionPage, "Label7", 8, 344, 27, 13, tr("реал."), ui::LabelSize::FitCaption);
    m_realSizeLabel = ui::label(m_compositionPage, "Label8", 48, 344, 3, 13, QString(), ui::LabelSize::FitCaption);
    m_fieldWidthLabel = ui::label(m_compositionPage, "Label3", 8, 360, 65, 13, tr("ширина поля"), ui::LabelSize::FitCaption);
    // The wanted field sizes start at 0 and get no bounds, so sizeField reads them exactly as
    // entered.
    m_fieldWidthEdit = spinEdit(m_compositionPage, "SpinEdit3", 8, 376, 0);
    m_fieldHeightLabel = ui::label(m_compositionPage, "Label4", 8, 400, 64, 13, tr("высота поля"), ui::LabelSize::FitCaption);
    m_fieldHeightEdit = spinEdit(m_compositionPage, "SpinEdit4", 8, 416, 0);
    m_sizeFieldButton = ui::button(m_compositionPage, "BitBtn3", 8, 440, 75, 17, tr("определить"));
    m_clearFieldButton = ui::button(m_compositionPage, "BitBtn2", 8, 464, 75, 17, tr("очистить"));
}

void BackgroundEditor::buildGeneratorPage()
{
    m_generatorPage = new QWidget;
    m_generatorPage->setObjectName(QStringLiteral("TabSheet4"));
    m_pages->addTab(m_generatorPage, tr("генератор"));

    m_objectNameEdit = ui::place(new ui::LabeledEdit(tr("название объекта"), m_generatorPage),
                             "leNameObject", 136, 32, 121, 21);
    m_generateButton = ui::button(m_generatorPage, "BitBtn6", 128, 104, 121, 49, tr("сгенерировать код"));
    m_backgroundPicture = ui::place(new ui::PictureBox(m_generatorPage), "Image3", 424, 56, 177, 153);
}

// Undo and redo of the map grid's clicks, strokes and clearing: keys of the window only, with no
// control shown.
void BackgroundEditor::addCellHistoryKeys()
{
    m_undoCellAction = new QAction(this);
    m_undoCellAction->setObjectName(QStringLiteral("actUndoCell"));
    m_undoCellAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    addAction(m_undoCellAction);
    m_redoCellAction = new QAction(this);
    m_redoCellAction->setObjectName(QStringLiteral("actRedoCell"));
    m_redoCellAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(m_redoCellAction);
}

void BackgroundEditor::connectHandlers()
{
    ui::connectGuarded0(m_loadTilesetButton, &QPushButton::clicked, this, &BackgroundEditor::loadTileset);
    ui::connectGuarded0(m_sliceButton, &QPushButton::clicked, this, &BackgroundEditor::sliceTileset);
    // Both palettes lead to one handler, so choosing a fragment on either page updates the
    // previews on both.
    ui::connectGuarded(m_loadingPalette, &ui::DrawGrid::selectCell, this, &BackgroundEditor::chooseFragment);
    ui::connectGuarded(m_composingPalette, &ui::DrawGrid::selectCell, this, &BackgroundEditor::chooseFragment);
    ui::connectGuarded0(m_undoCellAction, &QAction::triggered, m_mapComposer, &bg::MapComposer::undo);
    ui::connectGuarded0(m_redoCellAction, &QAction::triggered, m_mapComposer, &bg::MapComposer::redo);
    ui::connectGuarded0(m_clearFieldButton, &QPushButton::clicked, m_mapComposer, &bg::MapComposer::clearField);
    ui::connectGuarded0(m_sizeFieldButton, &QPushButton::clicked, this, &BackgroundEditor::sizeField);
    ui::connectGuarded0(m_generateButton, &QPushButton::clicked, this, &BackgroundEditor::generateObject);
    // Showing the loading or the composition page repaints the grids.
    ui::connectGuarded(m_pages, &QTabWidget::currentChanged, this, &BackgroundEditor::showPage);
}

// A plain Escape is accepted and dropped, so QDialog does not reject and close the editor. Escape
// with a modifier, and every other key, goes on to QDialog.
void BackgroundEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sets the state's picture font size, sizes the window to the primary screen, and fits the pages
// and map grid inside it. For example, on a 1920 x 1080 screen with a 21 px status bar and a 105
// px fragments box, the pages get 1920 x 1034. The map grid then starts at x 110 and is 1810 x
// 1000.
void BackgroundEditor::fillScreen()
{
    bg::state().pictureFontSize = 10;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int windowWidth = screen.width(), windowHeight = screen.height();
    ui::setOuterGeometry(this, 0, 0, windowWidth, windowHeight);
    m_pages->setGeometry(0, 0, windowWidth, windowHeight - m_statusBar->height() - 25);
    m_mapGrid->setGeometry(m_composingFragmentsBox->width() + 5, 0, windowWidth - m_composingFragmentsBox->width() - 5,
                           windowHeight - 80);
}

void BackgroundEditor::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first; then the bar is placed against the new height.
    QDialog::resizeEvent(event);
    // The status bar keeps to the bottom edge, across the whole width.
    m_statusBar->setGeometry(0, height() - m_statusBar->height(), width(), m_statusBar->height());
}

void BackgroundEditor::loadTileset()
{
    bg::State &s = bg::state();
    // Cleared first, here and in slicing and field sizing: each changes what the cells mean,
    // also when it stops part-way, so the cell steps taken so far no longer apply.
    s.cellHistory.clear();
    s.tileset = QImage();
    // The dialog opens in the images folder and shows only PNG files. A cancelled dialog leaves
    // the earlier tilesetFileName in place, and the picture is still reloaded through
    // bg::loadTileset.
    m_tilesetDialog.initialDir = ws::imagesDialogDir();
    m_tilesetDialog.filter = tr("Portable Network Graphics (*.png)");
    if (m_tilesetDialog.execute(this))
        s.tilesetFileName = m_tilesetDialog.fileName;
    m_tilesetPicture->setPicture(bg::loadTileset(s, ws::tilesetBitmapPath()));
}

void BackgroundEditor::sliceTileset()
{
    bg::State &s = bg::state();
    s.cellHistory.clear();
    // Slicing works from the tileset's pixel size and the bounded counts. The map grid's cells
    // then take the fragment size that slicing stored in the state.
    bg::slice(s, s.tileset.width(), s.tileset.height(), boundedValue(m_tileColumnsEdit), boundedValue(m_tileRowsEdit));
    m_mapGrid->setDefaultColWidth(s.fragmentWidth);
    m_mapGrid->setDefaultRowHeight(s.fragmentHeight);
    m_loadingPalette->clearSurface();
    bg::resetPaletteIndex(s);
    // Only the loading palette is painted here. The composing palette is painted when its page is
    // shown, through showPage and repaintGrids.
    fillPalettes(false);
}

void BackgroundEditor::chooseFragment(int column, int row)
{
    bg::State &s = bg::state();
    // The state turns the palette cell into a fragment number. Both previews then receive that
    // fragment over their whole 49 x 49 square, so either page shows the current choice.
    const int n = bg::chooseFragment(s, column, row);
    const QRect whole = gfx::makeRect(0, 0, previewSize, previewSize);
    for (ui::PictureBox *preview : {m_loadingPreview, m_composingPreview}) {
        bg::fragmentCopy(s, n, m_tilesetPicture->picture(), preview->surface(), whole);
        preview->changed();
    }
}

void BackgroundEditor::showPage(int index)
{
    QWidget *page = m_pages->widget(index);
    // The generator page has no grids, so showing it repaints nothing.
    if (page == m_loadingPage || page == m_compositionPage)
        repaintGrids();
}

// The palettes and the map are painted from the palette index and the map grid onto empty
// grids, so no cell keeps a fragment they no longer hold.
void BackgroundEditor::repaintGrids()
{
    // Every surface is cleared before anything is painted. The palettes are painted next, and the
    // map last.
    for (ui::DrawGrid *grid : {m_loadingPalette, m_composingPalette, m_mapGrid})
        grid->clearSurface();
    fillPalettes(true);
    m_mapComposer->repaintMap();
}

void BackgroundEditor::fillPalettes(bool both)
{
    const QImage &tileset = m_tilesetPicture->picture();
    // For each fragment number n and palette cell that bg::fillPalette passes back, the fragment
    // is painted from the tileset into the loading palette. When both is true, it is painted into
    // the composing palette too.
    bg::fillPalette(bg::state(), [&](int n, QPoint cell) {
        bg::paintFragmentCell(m_loadingPalette, tileset, n, cell.x(), cell.y());
        if (both)
            bg::paintFragmentCell(m_composingPalette, tileset, n, cell.x(), cell.y());
    });
}

void BackgroundEditor::sizeField()
{
    bg::State &s = bg::state();
    s.cellHistory.clear();
    // One request gathers the map grid's pixel size, the tileset's size, the bounded tile counts
    // and the wanted size. bg::sizeField works out the layout together with the state's field, and
    // showField applies the result.
    bg::FieldRequest request;
    request.gridWidth = m_mapGrid->width();
    request.gridHeight = m_mapGrid->height();
    request.tilesetWidth = s.tileset.width();
    request.tilesetHeight = s.tileset.height();
    request.tileColumns = boundedValue(m_tileColumnsEdit);
    request.tileRows = boundedValue(m_tileRowsEdit);
    request.wantedWidth = m_fieldWidthEdit->value();
    request.wantedHeight = m_fieldHeightEdit->value();
    showField(bg::sizeField(request, s.field));
}

void BackgroundEditor::showField(const bg::FieldLayout &field)
{
    // Each label is resized to its new text so that it is not cut off.
    m_maxSizeLabel->setText(field.maxText());
    m_maxSizeLabel->adjustSize();
    m_realSizeLabel->setText(field.realText());
    m_realSizeLabel->adjustSize();
    m_mapGrid->setColCount(field.columns);
    m_mapGrid->setRowCount(field.rows);
    // The background picture follows the control's size, blank white when the size changes.
    const QSize pictureSize(field.pictureWidth, field.pictureHeight);
    // The picture is replaced only when the size changes, so sizing again at the same size keeps
    // the last generated picture.
    if (m_backgroundPicture->size() != pictureSize) {
        m_backgroundPicture->resize(pictureSize);
        m_backgroundPicture->setPicture(gfx::whitePicture(pictureSize.width(), pictureSize.height()));
    }
}

QImage BackgroundEditor::renderedBackground() const
{
    // Rendered onto a copy of the surface, so the picture shown stays unchanged until
    // generateObject decides to write the object.
    QImage picture = m_backgroundPicture->surfaceCopy();
    bg::renderField(bg::state(), m_mapGrid->colCount(), m_mapGrid->rowCount(), m_tilesetPicture->picture(), picture);
    return picture;
}

void BackgroundEditor::generateObject()
{
    const QImage picture = renderedBackground();
    // A picture with no width or height is refused before any question is asked or anything is
    // written. The message quotes the picture control's size.
    if (picture.width() <= 0 || picture.height() <= 0)
        throw gfx::Error(tr("Cannot generate the background: the field is %1 x %2 pixels. "
                            "Size the field with \"определить\" first.")
                             .arg(m_backgroundPicture->width())
                             .arg(m_backgroundPicture->height()));
    // "Нет" leaves the page as it was: the new picture shows only once the object is to be written.
    if (ws::replacesForeignObject(ws::objectFilePath(m_objectNameEdit->text())) && !ReplaceQuestion::confirm(this, m_objectNameEdit->text()))
        return;
    // The new picture is shown, the object is written, and the composition is saved, in that
    // order. An error thrown while writing the object stops the composition from being saved.
    m_backgroundPicture->surface() = picture;
    m_backgroundPicture->changed();
    ws::writeBackgroundObject(m_objectNameEdit->text(), picture);
    saveComposition();
}

void BackgroundEditor::saveComposition()
{
    const bg::State &s = bg::state();
    const QString name = m_objectNameEdit->text();
    // The composition takes the trimmed name, while the map and tiles file paths below are built
    // from the name as typed.
    const bg::Composition composition =
        bg::composition(s, QSize(m_mapGrid->colCount(), m_mapGrid->rowCount()),
                        QSize(m_fieldWidthEdit->value(), m_fieldHeightEdit->value()), gfx::trimmed(name));
    // A background a tile map cannot show is kept as its picture alone, as it always was.
    if (!bg::unshowable(composition).isEmpty())
        return;
    // The tiles picture comes from the state and the tileset, and goes to the map and tiles files
    // named after the object.
    bg::writeComposition(composition, bg::tilesPicture(s, m_tilesetPicture->picture()), bg::compositionMapPath(name),
                         bg::compositionTilesPath(name));
}

void BackgroundEditor::openComposition(const QString &path)
{
    // Read and checked, and the tileset's copy written, before the state or a control changes.
    const bg::OpenedComposition opened = bg::openComposition(path, m_mapGrid->size());
    const QImage shown = bg::showTileset(opened.tileset, ws::tilesetBitmapPath());
    bg::restoreComposition(bg::state(), opened);

    const bg::Composition &c = opened.composition;
    m_tilesetPicture->setPicture(shown);
    // The counts, the cell size and the wanted size go back into the controls that slicing and
    // sizing read, so a later slice or sizing starts from the saved values.
    m_tileColumnsEdit->setValue(c.tileColumns);
    m_tileRowsEdit->setValue(c.tileRows);
    m_mapGrid->setDefaultColWidth(c.fragmentSize.width());
    m_mapGrid->setDefaultRowHeight(c.fragmentSize.height());
    m_fieldWidthEdit->setValue(c.wantedWidth);
    m_fieldHeightEdit->setValue(c.wantedHeight);
    // As after sizing, the background picture is reset only when the opened field has a different
    // picture size.
    showField(opened.field);
    m_objectNameEdit->setText(c.objectName);
    {
        // Shown here with the grids painted once, rather than by the page's own handler.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentWidget(m_compositionPage);
    }
    // Repaints on every open, also when the composition page was already current and no page
    // change took place.
    repaintGrids();
}
