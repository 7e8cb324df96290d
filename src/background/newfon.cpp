/*
 * The background editor window: a loading page that loads and slices a tileset, a composition page
 * that sizes the field and places fragments on a map grid, and a generator page that renders the
 * field and writes it as an object. All three pages read and write the one module state. The usual
 * order is: load, slice (fragment sizes and palette), choose a fragment, size the field, toggle
 * map cells, then generate. Showing the loading or composition page redraws both palettes and the
 * map from the state onto cleared grids.
 */
#include "background/newfon.h"

#include "background/field.h"
#include "background/fragments.h"
#include "background/mapgrid.h"
#include "background/render.h"
#include "background/tileset.h"
#include "graphics/canvas.h"
#include "widgets/drawgrid.h"
#include "graphics/error.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// The side of both fragment previews in pixels; the chosen fragment is stretched to fill it.
constexpr int previewSize = 49;
// The side of the eraser picture that is stretched over an emptied map cell.
constexpr int eraserSize = 17;

// Labels size themselves to their caption.
QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height,
              const QString &text)
{
    // For a label with a caption, the width given is replaced by the caption's width; the two
    // value labels start empty at 3 px until field sizing gives them text.
    auto *l = ui::place(new QLabel(text, parent), name, left, top, width, height);
    if (!text.isEmpty())
        l->adjustSize();
    return l;
}

QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &text)
{
    return ui::place(new QPushButton(text, parent), name, left, top, width, height);
}

ui::SpinEdit *spinEdit(QWidget *parent, const char *name, int left, int top, int value)
{
    // Every spin edit is 57 x 22; any bounds are set by the caller.
    auto *edit = ui::place(new ui::SpinEdit(parent), name, left, top, 57, 22);
    edit->setValue(value);
    return edit;
}

// The value of a bounded spin edit within its bounds, as it reads once it has lost the focus:
// slicing must never number more fragments than the table holds.
int boundedValue(const ui::SpinEdit *edit)
{
    return std::clamp(edit->value(), edit->minValue(), edit->maxValue());
}

// A fragment palette: 5 columns x 15 rows of 15 x 15 cells.
ui::DrawGrid *paletteGrid(QWidget *parent, const char *name)
{
    auto *grid = ui::place(new ui::DrawGrid(parent), name, 8, 16, 89, 249);
    // Only 5 columns show, so fragments above 75 get palette index entries in columns 5 and up,
    // whose cells copyFragmentToCell does not draw.
    grid->setColCount(5);
    grid->setRowCount(bg::paletteRows);
    grid->setDefaultColWidth(15);
    grid->setDefaultRowHeight(15);
    return grid;
}

} // namespace

TfmNewFon::TfmNewFon(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNewFon"));
    setWindowTitle(QStringLiteral("Lumarix - Редактор карт"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    ui::setOuterGeometry(this, 117, 121, 799, 567);

    // Created first so that the page control lies over them.
    SpeedButton19 = ui::place(new ui::SpeedButton(this), "SpeedButton19", 8, 16, 25, 17);
    SpeedButton19->setText(QStringLiteral("вх"));
    SpeedButton19->setGroupIndex(5);
    SpeedButton20 = ui::place(new ui::SpeedButton(this), "SpeedButton20", 32, 16, 25, 17);
    SpeedButton20->setText(QStringLiteral("вых"));
    SpeedButton20->setGroupIndex(5);

    PageControl1 = ui::place(new QTabWidget(this), "PageControl1", 0, 16, 785, 521);
    buildLoadingPage();
    buildCompositionPage();
    buildGeneratorPage();
    // The generator page is the one shown when the window opens.
    PageControl1->setCurrentWidget(TabSheet4);

    StatusBar1 = ui::place(new QStatusBar(this), "StatusBar1", 0, 537, 791, 21);
    StatusBar1->setSizeGripEnabled(false);

    connectHandlers();

    // instance points at this window before FormCreate runs; the destructor clears it only while
    // it still points here, so closing an older window leaves a newer one's pointer in place.
    instance = this;
    ui::guard([this] { FormCreate(); });
    // Applied last: placing the window in FormCreate would drop the state again.
    setWindowState(Qt::WindowMaximized);
}

TfmNewFon::~TfmNewFon()
{
    if (instance == this)
        instance = nullptr;
}

void TfmNewFon::buildLoadingPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("загрузка"));

    Image1 = ui::place(new ui::PictureBox(TabSheet1), "Image1", 112, 0, 561, 481);
    GroupBox1 = ui::place(new QGroupBox(QStringLiteral("фрагменты"), TabSheet1), "GroupBox1", 0, 0, 105, 329);
    DrawGrid1 = paletteGrid(GroupBox1, "DrawGrid1");
    Image2 = ui::place(new ui::PictureBox(GroupBox1), "Image2", 8, 272, previewSize, previewSize);
    Label1 = label(TabSheet1, "Label1", 0, 344, 82, 13, QStringLiteral("кол-во в ширину"));
    // Both slicing counts start at 5 and are bounded 1 to 20, so a slicing numbers at most 400
    // fragments, below the table's 501 entries.
    SpinEdit1 = spinEdit(TabSheet1, "SpinEdit1", 0, 360, 5);
    SpinEdit1->setBounds(1, 20);
    Label2 = label(TabSheet1, "Label2", 0, 384, 81, 13, QStringLiteral("кол-во в высоту"));
    SpinEdit2 = spinEdit(TabSheet1, "SpinEdit2", 0, 400, 5);
    SpinEdit2->setBounds(1, 20);
    BitBtn1 = button(TabSheet1, "BitBtn1", 0, 424, 57, 25, QStringLiteral("разбить"));
    BitBtn4 = button(TabSheet1, "BitBtn4", 0, 456, 75, 25, QStringLiteral("загрузить"));
}

void TfmNewFon::buildCompositionPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("составление"));

    GroupBox2 = ui::place(new QGroupBox(QStringLiteral("фрагменты"), TabSheet2), "GroupBox2", 0, 0, 105, 329);
    DrawGrid3 = paletteGrid(GroupBox2, "DrawGrid3");
    Image4 = ui::place(new ui::PictureBox(GroupBox2), "Image4", 8, 272, previewSize, previewSize);
    Image5 = ui::place(new ui::PictureBox(GroupBox2), "Image5", 64, 280, eraserSize, eraserSize);
    // The map grid starts as one 10 px cell; the size button sets its counts and slicing sets its
    // cell size.
    DrawGrid2 = ui::place(new ui::DrawGrid(TabSheet2), "DrawGrid2", 112, 72, 665, 513);
    DrawGrid2->setColCount(1);
    DrawGrid2->setRowCount(1);
    DrawGrid2->setDefaultColWidth(10);
    DrawGrid2->setDefaultRowHeight(10);
    Label5 = label(TabSheet2, "Label5", 8, 328, 29, 13, QStringLiteral("макс."));
    Label6 = label(TabSheet2, "Label6", 48, 328, 3, 13, QString());
    Label7 = label(TabSheet2, "Label7", 8, 344, 27, 13, QStringLiteral("реал."));
    Label8 = label(TabSheet2, "Label8", 48, 344, 3, 13, QString());
    Label3 = label(TabSheet2, "Label3", 8, 360, 65, 13, QStringLiteral("ширина поля"));
    // The wanted field size entries start at 0 and get no bounds here.
    SpinEdit3 = spinEdit(TabSheet2, "SpinEdit3", 8, 376, 0);
    Label4 = label(TabSheet2, "Label4", 8, 400, 64, 13, QStringLiteral("высота поля"));
    SpinEdit4 = spinEdit(TabSheet2, "SpinEdit4", 8, 416, 0);
    BitBtn3 = button(TabSheet2, "BitBtn3", 8, 440, 75, 17, QStringLiteral("определить"));
    BitBtn2 = button(TabSheet2, "BitBtn2", 8, 464, 75, 17, QStringLiteral("очистить"));
}

void TfmNewFon::buildGeneratorPage()
{
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, QStringLiteral("генератор"));

    leNameObject = ui::place(new ui::LabeledEdit(QStringLiteral("название объекта"), TabSheet4),
                             "leNameObject", 136, 32, 121, 21);
    BitBtn6 = button(TabSheet4, "BitBtn6", 128, 104, 121, 49, QStringLiteral("сгенерировать код"));
    Image3 = ui::place(new ui::PictureBox(TabSheet4), "Image3", 424, 56, 177, 153);
}

void TfmNewFon::connectHandlers()
{
    ui::connectGuarded0(BitBtn4, &QPushButton::clicked, this, &TfmNewFon::BitBtn4Click);
    ui::connectGuarded0(BitBtn1, &QPushButton::clicked, this, &TfmNewFon::BitBtn1Click);
    ui::connectGuarded(DrawGrid1, &ui::DrawGrid::selectCell, this, &TfmNewFon::DrawGrid1SelectCell);
    // Both palettes share one handler: a click in either chooses from the same palette index and
    // updates both previews.
    ui::connectGuarded(DrawGrid3, &ui::DrawGrid::selectCell, this, &TfmNewFon::DrawGrid1SelectCell);
    ui::connectGuarded(DrawGrid2, &ui::DrawGrid::selectCell, this, &TfmNewFon::DrawGrid2SelectCell);
    ui::connectGuarded0(BitBtn2, &QPushButton::clicked, this, &TfmNewFon::BitBtn2Click);
    ui::connectGuarded0(BitBtn3, &QPushButton::clicked, this, &TfmNewFon::BitBtn3Click);
    ui::connectGuarded0(BitBtn6, &QPushButton::clicked, this, &TfmNewFon::BitBtn6Click);
    // A tab page's show handler runs whenever the page becomes the current one.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *page = PageControl1->widget(index);
        // The generator page has no show handler.
        if (page == TabSheet1)
            ui::guard([this] { TabSheet1Show(); });
        else if (page == TabSheet2)
            ui::guard([this] { TabSheet2Show(); });
    });
}

void TfmNewFon::keyPressEvent(QKeyEvent *event)
{
    // Escape alone is accepted here and goes no further, so it does not reach QDialog, which would
    // close the window; Escape with a modifier and every other key go on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfmNewFon::FormCreate()
{
    // The picture font size is set to 10 each time a window is created.
    bg::state().pictureFontSize = 10;

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int windowWidth = screen.width(), windowHeight = screen.height();
    // The window fills the primary screen; the page control leaves room for the status bar plus 25
    // px, and the map grid takes the width right of the palette group, less a 5 px gap, and the
    // screen height less 80.
    ui::setOuterGeometry(this, 0, 0, windowWidth, windowHeight);
    PageControl1->setGeometry(0, 0, windowWidth, windowHeight - StatusBar1->height() - 25);
    DrawGrid2->setGeometry(GroupBox2->width() + 5, 0, windowWidth - GroupBox2->width() - 5,
                           windowHeight - 80);
}

void TfmNewFon::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The status bar keeps to the bottom edge, across the whole width.
    StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
}

void TfmNewFon::BitBtn4Click()
{
    bg::State &s = bg::state();
    // The tileset is emptied before the dialog opens. A cancelled dialog leaves the earlier file
    // name in place, and loadTileset runs either way.
    s.tileset = QImage();
    OpenDialog1.initialDir = ws::imagesDialogDir();
    OpenDialog1.filter = QStringLiteral("Portable Network Graphics (*.png)");
    if (OpenDialog1.execute(this))
        s.tilesetFileName = OpenDialog1.fileName;
    Image1->setPicture(bg::loadTileset(s, ws::tilesetBitmapPath()));
}

void TfmNewFon::BitBtn1Click()
{
    bg::State &s = bg::state();
    // Slicing reads the tileset's current size: with none loaded it is 0 x 0, every fragment is 0
    // x 0, and copies draw nothing.
    bg::slice(s, s.tileset.width(), s.tileset.height(), boundedValue(SpinEdit1), boundedValue(SpinEdit2));
    // A map cell becomes as large as one fragment.
    DrawGrid2->setDefaultColWidth(s.fragmentWidth);
    DrawGrid2->setDefaultRowHeight(s.fragmentHeight);
    // Only the loading page's palette is redrawn here; the composition page's palette is redrawn
    // when that page is shown.
    DrawGrid1->clearSurface();
    // The index is reset before the refill, so cells holding numbers from a larger earlier slicing
    // go back to 0.
    bg::resetPaletteIndex(s);
    fillPalettes(false);
}

void TfmNewFon::DrawGrid1SelectCell(int ACol, int ARow)
{
    bg::State &s = bg::state();
    // An unfilled or out-of-range cell gives fragment 0, which draws nothing, so the previews keep
    // what they showed before.
    const int n = bg::chooseFragment(s, ACol, ARow);
    const QRect whole = gfx::makeRect(0, 0, previewSize, previewSize);
    for (ui::PictureBox *preview : {Image2, Image4}) {
        // Both previews read the fragment from the loading page's picture.
        bg::fragmentCopy(s, n, Image1->picture(), preview->surface(), whole);
        preview->changed();
    }
}

void TfmNewFon::TabSheet1Show()
{
    repaintGrids();
}

void TfmNewFon::TabSheet2Show()
{
    repaintGrids();
}

// The palettes and the map are painted from the palette index and the map grid onto empty
// grids, so no cell keeps a fragment they no longer hold.
void TfmNewFon::repaintGrids()
{
    for (ui::DrawGrid *grid : {DrawGrid1, DrawGrid3, DrawGrid2})
        grid->clearSurface();
    // The refill also rewrites the palette index with the same numbers the slicing gave it.
    fillPalettes(true);
    repaintMap();
}

void TfmNewFon::fillPalettes(bool both)
{
    bg::fillPalette(bg::state(), [&](int n, QPoint cell) {
        copyFragmentToCell(DrawGrid1, n, cell.x(), cell.y());
        if (both)
            copyFragmentToCell(DrawGrid3, n, cell.x(), cell.y());
    });
}

void TfmNewFon::repaintMap()
{
    // Only cells within the control's current counts are repainted; fragments in cells beyond them
    // stay in the map grid.
    bg::repaintField(bg::state(), DrawGrid2->colCount(), DrawGrid2->rowCount(),
                     [this](int c, int r, int n) { copyFragmentToCell(DrawGrid2, n, c, r); });
}

void TfmNewFon::copyFragmentToCell(ui::DrawGrid *grid, int fragment, int column, int row)
{
    // Cells beyond the grid's columns or rows exist nowhere and draw nothing.
    if (column >= grid->colCount() || row >= grid->rowCount())
        return;
    // The fragment is read from the loading page's picture, stretched to the cell's rectangle.
    bg::fragmentCopy(bg::state(), fragment, Image1->picture(), grid->surface(),
                     grid->cellRect(column, row));
    grid->update();
}

void TfmNewFon::DrawGrid2SelectCell(int ACol, int ARow)
{
    // The map grid entry changes before anything is painted. With no current fragment, an empty
    // cell stays empty and nothing is drawn.
    const bg::CellToggle toggle = bg::toggleCell(bg::state(), ACol, ARow);
    if (toggle.erase) {
        gfx::Canvas canvas(DrawGrid2->surface());
        canvas.StretchDraw(DrawGrid2->cellRect(ACol, ARow), Image5->surface(),
                           gfx::makeRect(0, 0, eraserSize, eraserSize));
        DrawGrid2->update();
    } else {
        copyFragmentToCell(DrawGrid2, toggle.fragment, ACol, ARow);
    }
}

void TfmNewFon::BitBtn2Click()
{
    // The map grid is emptied only up to the control's counts, while the surface is cleared whole.
    bg::clearField(bg::state(), DrawGrid2->colCount(), DrawGrid2->rowCount());
    DrawGrid2->clearSurface();
    DrawGrid2->update();
}

void TfmNewFon::BitBtn3Click()
{
    bg::State &s = bg::state();
    bg::FieldRequest request;
    // The grid's pixel size, not its cell counts, bounds the field.
    request.gridWidth = DrawGrid2->width();
    request.gridHeight = DrawGrid2->height();
    request.tilesetWidth = s.tileset.width();
    request.tilesetHeight = s.tileset.height();
    // The counts are read from the spin edits now rather than from the last slicing, so editing
    // them after slicing changes the truncated size used here.
    request.tileColumns = boundedValue(SpinEdit1);
    request.tileRows = boundedValue(SpinEdit2);
    request.wantedWidth = SpinEdit3->value();
    request.wantedHeight = SpinEdit4->value();
    // With no tileset loaded the truncated size is 0 and this throws, leaving the labels, the grid
    // counts and the picture as they were.
    const bg::FieldLayout field = bg::sizeField(request, s.field);

    Label6->setText(field.maxText());
    Label6->adjustSize();
    Label8->setText(field.realText());
    Label8->adjustSize();
    // The counts come from the actual size: 288 px over 32 px cells gives 9 columns.
    DrawGrid2->setColCount(field.columns);
    DrawGrid2->setRowCount(field.rows);
    // The background picture follows the control's size, blank white when the size changes.
    const QSize pictureSize(field.pictureWidth, field.pictureHeight);
    if (Image3->size() != pictureSize) {
        Image3->resize(pictureSize);
        Image3->setPicture(gfx::whitePicture(pictureSize.width(), pictureSize.height()));
    }
}

void TfmNewFon::pereris()
{
    // Renders every field cell within the control's counts from the loading page's picture onto
    // the background picture.
    bg::renderField(bg::state(), DrawGrid2->colCount(), DrawGrid2->rowCount(), Image1->picture(),
                    Image3->surface());
    Image3->changed();
}

void TfmNewFon::BitBtn6Click()
{
    // The picture is rendered again before each generation, so it shows the map grid as it stands.
    pereris();
    const QImage &picture = Image3->surface();
    // A field never sized, or sized with a wanted size of 0, leaves the picture without area;
    // generation then stops with an error and writes nothing.
    if (picture.width() <= 0 || picture.height() <= 0)
        throw gfx::Error(QStringLiteral("Cannot generate the background: the field is %1 x %2 pixels. "
                                       "Size the field with \"определить\" first.")
                            .arg(Image3->width())
                            .arg(Image3->height()));
    // The rendered surface is written as the object's picture under the name in the name entry.
    ws::writeBackgroundObject(leNameObject->text(), picture);
}
