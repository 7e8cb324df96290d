// The background editor window driven headless as a designer drives it, on a 1280 x 1024 screen.
#include "support/testsupport.h"
#include "background/fragments.h"
#include "background/backgroundeditor.h"
#include "background/render.h"
#include "support/pngfiles.h"
#include "widgets/drawgrid.h"
#include "widgets/form.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {

// White is what the tests expect wherever nothing is painted: empty palette and map cells, and the
// parts of a fragment rectangle that fall outside the tileset.
const QRgb white = qRgb(255, 255, 255);
// Black is the colour of the top row and left column that generation draws along the field's
// edges.
const QRgb black = qRgb(0, 0, 0);

// Answers the next file dialog with `path` after noting its filter and folder.
void answerTilesetDialog(const QString &path, QStringList *filters, QString *folder)
{
    // The pointers are captured by value. The caller's strings must therefore still exist when the
    // dialog opens, which happens only during the later click on "загрузить". A modal window that
    // is not a file dialog leaves both strings untouched.
    testsupport::whenModal([=](QWidget *dialog) {
        if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog)) {
            *filters = fileDialog->nameFilters();
            *folder = fileDialog->directory().absolutePath();
        }
    });
    // The answer is given after the note-taking callback is set, so the same dialog is first
    // inspected and then answered with `path`; an empty path stands for cancelling.
    testsupport::answerFileDialog(path);
}

// The picture a fragment rectangle covers in the tileset, white beyond its edges.
QImage fragmentOf(const QImage &tileset, const QRect &rect)
{
    // The result is always RGB32 and the size of `rect`, even when `rect` runs off the tileset.
    // For example, rect (150, 90, 32, 32) on a 160 x 96 tileset copies only the top-left 10 x 6
    // pixels and leaves the rest white.
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(white);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            if (tileset.rect().contains(rect.left() + x, rect.top() + y))
                out.setPixel(x, y, tileset.pixel(rect.left() + x, rect.top() + y));
    // Only pixels inside the tileset were copied over the white fill, so tileset.pixel is never
    // asked for a point outside it.
    return out;
}

// Whether a colour of the position-coloured tileset comes from the given area of it.
bool comesFrom(const QImage &tileset, QRgb colour, const QRect &area)
{
    // The loops use bottom() and right(), which are inclusive in QRect. QRect(60, 60, 4, 4)
    // therefore scans x and y 60 to 63, 16 pixels, and stops at the first match.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (tileset.pixel(x, y) == colour)
                return true;
    return false;
}

// A double click as the platform delivers it to the window (press, release, second press).
void doubleClick(QWidget *widget, QPoint pos)
{
    // The event goes to the top-level window's handle, not to the widget, so it takes the same
    // route through the window that a real double click takes.
    QWidget *window = widget->window();
    // The position is mapped from widget to window coordinates because the window handle receives
    // window-relative points.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
}

} // namespace

// Each slot below is one Qt Test case; init and cleanup run around every one of them, so each case
// starts from reset editor state and a fresh temporary workspace.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void creationSizesTheWindowToTheScreen();
    void layout_data();
    void layout();
    void newWindowStartsFromItsLayoutAndKeepsTheState();

    void loadingThroughTheDialog();
    void cancelReloadsTheFileChosenLast();
    void cancelBeforeAnyChoice();
    void loadingFailures_data();
    void loadingFailures();

    void slicingFillsTheFirstPalette();
    void fragmentChoiceFromEitherPalette();
    void tabShowFillsBothPalettesAndRepaintsTheMap();
    void fewerFragmentsLeaveTheRestOfBothPalettesEmpty();
    void escapeLeavesTheEditorOpen();
    void cellToggleByMouseAndKeys();
    void clearKeepsCellsOutsideTheField();

    void fieldSizing();
    void fieldSizingWithAZeroFragment();
    void generationBeforeFieldSizing();
    void generationFailures_data();
    void generationFailures();

    void wholeRoad();

private:
    // Replaces any earlier window, shows the new one and waits until it is exposed. It returns
    // null if that wait fails, so callers wrap it in QVERIFY.
    BackgroundEditor *openWindow();
    // Loads a tileset through "загрузить" and the file dialog.
    void load(const QString &path);
    void slice(int columns, int rows);
    // Sets the tab directly rather than clicking it. Setting the tab that is already current
    // changes nothing, so tests that need a repaint switch away first.
    void showTab(QWidget *page) { control<QTabWidget>(m_window.get(), "PageControl1")->setCurrentWidget(page); }
    // Clicks at the centre of the cell, so the hit never lands on a grid line or a neighbouring
    // cell.
    void clickCell(ui::DrawGrid *grid, int column, int row);
    // Enters the wanted field size and presses "определить".
    void determineField(int width, int height);
    // Writes `picture` as a PNG under images/ and returns the path even if writing failed; the
    // warning then explains the load failure that follows.
    QString writeTileset(const QString &name, const QImage &picture);

    // Owned here and released in cleanup in reverse order of need: window first, then the error
    // recorder, then the workspace.
    std::unique_ptr<TempWorkspace> m_ws;
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<BackgroundEditor> m_window;
};

// The editor state in bg is shared by every window and outlives it, so it is reset before each
// case. The working directory accessor makes every file the editor reads or writes land in this
// case's temporary workspace.
void TestWindow::init()
{
    bg::resetState();
    m_ws = std::make_unique<TempWorkspace>();
    m_errors = std::make_unique<ErrorRecorder>();
    ws::setWorkingDirectoryAccessor([dir = m_ws->path()] { return dir; });
}

// The window is destroyed while the workspace and accessor still exist; the accessor is cleared
// before the workspace is removed so it never points into a deleted folder.
void TestWindow::cleanup()
{
    m_window.reset();
    m_errors.reset();
    ws::setWorkingDirectoryAccessor(nullptr);
    m_ws.reset();
}

BackgroundEditor *TestWindow::openWindow()
{
    m_window = std::make_unique<BackgroundEditor>();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

// The load button sits on TabSheet1, so that tab is shown first. The dialog answer is set before
// the click because the click opens the dialog modally.
void TestWindow::load(const QString &path)
{
    showTab(control<QWidget>(m_window.get(), "TabSheet1"));
    testsupport::answerFileDialog(path);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn4"), Qt::LeftButton);
}

// SpinEdit1 takes the columns and SpinEdit2 the rows; BitBtn1 ("разбить") then slices the loaded
// tileset.
void TestWindow::slice(int columns, int rows)
{
    showTab(control<QWidget>(m_window.get(), "TabSheet1"));
    control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setValue(columns);
    control<ui::SpinEdit>(m_window.get(), "SpinEdit2")->setValue(rows);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);
}

// SpinEdit3 is the width and SpinEdit4 the height in pixels. BitBtn3 sits on TabSheet2, which the
// caller must have shown.
void TestWindow::determineField(int width, int height)
{
    control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setValue(width);
    control<ui::SpinEdit>(m_window.get(), "SpinEdit4")->setValue(height);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn3"), Qt::LeftButton);
}

void TestWindow::clickCell(ui::DrawGrid *grid, int column, int row)
{
    // cellRect gives the cell in grid coordinates, which is what the mouse click on the grid
    // widget expects.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(column, row).center());
}

QString TestWindow::writeTileset(const QString &name, const QImage &picture)
{
    const QString path = m_ws->file(QStringLiteral("images/") + name);
    // A failed write only warns, so the test goes on and fails at the load with a clearer message.
    if (!pngfiles::writePng(path, picture))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The window is checked before it is shown, so these sizes come from construction alone; only the
// status bar is checked after showing.
void TestWindow::creationSizesTheWindowToTheScreen()
{
    BackgroundEditor window;
    // newest() must point at the window just constructed, on the stack here.
    QCOMPARE(BackgroundEditor::newest(), &window);
    QCOMPARE(window.objectName(), QStringLiteral("fmNewFon"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brevanto - Редактор карт"));
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QCOMPARE(window.size(), ui::clientSizeFor(1280, 1024));
    // 1024 - 21 - 25 = 978 pixels high; 21 is the status bar's height, as checked at the end of
    // this case.
    QCOMPARE(control<QTabWidget>(&window, "PageControl1")->geometry(), QRect(0, 0, 1280, 1024 - 21 - 25));
    QCOMPARE(control<ui::DrawGrid>(&window, "DrawGrid2")->geometry(), QRect(110, 0, 1170, 944));
    // A new window opens on the generator page, TabSheet4, not on the first tab.
    QCOMPARE(control<QTabWidget>(&window, "PageControl1")->currentWidget(), control<QWidget>(&window, "TabSheet4"));
    QCOMPARE(bg::state().pictureFontSize, 10);
    // The tab captions are read by index, so this also fixes their order: загрузка, составление,
    // генератор.
    const QStringList tabs{control<QTabWidget>(&window, "PageControl1")->tabText(0), control<QTabWidget>(&window, "PageControl1")->tabText(1),
                           control<QTabWidget>(&window, "PageControl1")->tabText(2)};
    QCOMPARE(tabs, (QStringList{QStringLiteral("загрузка"), QStringLiteral("составление"),
                                QStringLiteral("генератор")}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The status bar runs along the bottom at the full width of the shown window, whatever size
    // the platform gave it.
    QCOMPARE(control<QStatusBar>(&window, "StatusBar1")->geometry(), QRect(0, window.height() - 21, window.width(), 21));
}

// One row per control: its object name, its parent's object name, its geometry and its caption.
void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The text argument defaults to empty, which is what a picture or grid control shows.
    auto row = [](const char *name, const char *parent, QRect geometry, const QString &text = QString()) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry << text;
    };
    row("SpeedButton19", "fmNewFon", QRect(8, 16, 25, 17), QStringLiteral("вх"));
    row("SpeedButton20", "fmNewFon", QRect(32, 16, 25, 17), QStringLiteral("вых"));
    row("Image1", "TabSheet1", QRect(112, 0, 561, 481));
    row("GroupBox1", "TabSheet1", QRect(0, 0, 105, 329), QStringLiteral("фрагменты"));
    row("DrawGrid1", "GroupBox1", QRect(8, 16, 89, 249));
    row("Image2", "GroupBox1", QRect(8, 272, 49, 49));
    // A width and height of -1 mark a label: QRect(0, 344, -1, -1) has width() -1, and layout()
    // then compares only the position.
    row("Label1", "TabSheet1", QRect(0, 344, -1, -1), QStringLiteral("кол-во в ширину"));
    row("SpinEdit1", "TabSheet1", QRect(0, 360, 57, 22), QStringLiteral("5"));
    row("Label2", "TabSheet1", QRect(0, 384, -1, -1), QStringLiteral("кол-во в высоту"));
    row("SpinEdit2", "TabSheet1", QRect(0, 400, 57, 22), QStringLiteral("5"));
    row("BitBtn1", "TabSheet1", QRect(0, 424, 57, 25), QStringLiteral("разбить"));
    row("BitBtn4", "TabSheet1", QRect(0, 456, 75, 25), QStringLiteral("загрузить"));
    row("GroupBox2", "TabSheet2", QRect(0, 0, 105, 329), QStringLiteral("фрагменты"));
    row("DrawGrid3", "GroupBox2", QRect(8, 16, 89, 249));
    row("Image4", "GroupBox2", QRect(8, 272, 49, 49));
    row("Image5", "GroupBox2", QRect(64, 280, 17, 17));
    row("Label5", "TabSheet2", QRect(8, 328, -1, -1), QStringLiteral("макс."));
    row("Label6", "TabSheet2", QRect(48, 328, -1, -1), QString());
    row("Label7", "TabSheet2", QRect(8, 344, -1, -1), QStringLiteral("реал."));
    row("Label8", "TabSheet2", QRect(48, 344, -1, -1), QString());
    row("Label3", "TabSheet2", QRect(8, 360, -1, -1), QStringLiteral("ширина поля"));
    row("SpinEdit3", "TabSheet2", QRect(8, 376, 57, 22), QStringLiteral("0"));
    row("Label4", "TabSheet2", QRect(8, 400, -1, -1), QStringLiteral("высота поля"));
    row("SpinEdit4", "TabSheet2", QRect(8, 416, 57, 22), QStringLiteral("0"));
    row("BitBtn3", "TabSheet2", QRect(8, 440, 75, 17), QStringLiteral("определить"));
    row("BitBtn2", "TabSheet2", QRect(8, 464, 75, 17), QStringLiteral("очистить"));
    row("leNameObject", "TabSheet4", QRect(136, 32, 121, 21), QString());
    row("BitBtn6", "TabSheet4", QRect(128, 104, 121, 49), QStringLiteral("сгенерировать код"));
    row("Image3", "TabSheet4", QRect(424, 56, 177, 153));
}

// Positions and sizes as laid out (labels size themselves to their caption, so only their
// position is fixed), each control in its parent, with its caption.
void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // The window is never shown; the geometry is as the constructor laid it out.
    BackgroundEditor window;
    auto *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // A negative width can only come from a label row, whose size follows its caption.
    if (geometry.width() < 0)
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // The first matching cast decides where the caption is read from. A control of none of these
    // types, such as an image or a grid, gives an empty caption, as its row expects.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(control))
        shown = box->title();
    else if (auto *spin = qobject_cast<ui::SpinEdit *>(control))
        shown = spin->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        shown = edit->text();
    QCOMPARE(shown, text);
}

// The first window sets fragment, map, field and name, then closes. The second must show only its
// constructed layout while bg::state() still holds what the first window left.
void TestWindow::newWindowStartsFromItsLayoutAndKeepsTheState()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    // DrawGrid3 cell (0, 6) stands for fragment 7: palette column 0 holds fragments 1 to 15 from
    // the top down.
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 6);
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid2"), 0, 0);
    determineField(2000, 300);
    control<ui::LabeledEdit>(m_window.get(), "leNameObject")->setText(QStringLiteral("x"));
    // Clicking map cell (0, 0) placed the current fragment, 7.
    QCOMPARE(bg::state().mapGrid[0][0], 7);
    m_window->close();

    // Opening replaces m_window, so the closed first window is destroyed here.
    BackgroundEditor *second = openWindow(); // the first window is gone; the state stays
    QVERIFY(second);
    QCOMPARE(control<QTabWidget>(second, "PageControl1")->currentWidget(), control<QWidget>(second, "TabSheet4"));
    QVERIFY(!control<ui::PictureBox>(second, "Image1")->hasPicture());
    QCOMPARE(control<ui::SpinEdit>(second, "SpinEdit1")->value(), 5);
    QCOMPARE(control<ui::SpinEdit>(second, "SpinEdit2")->value(), 5);
    QCOMPARE(control<ui::SpinEdit>(second, "SpinEdit3")->value(), 0);
    QCOMPARE(control<QLabel>(second, "Label6")->text(), QString());
    QCOMPARE(control<ui::LabeledEdit>(second, "leNameObject")->text(), QString());
    // The map grid is back to one 10-pixel cell and not sized by the kept 32-pixel fragments,
    // since no slicing or sizing ran in this window.
    QCOMPARE(QSize(control<ui::DrawGrid>(second, "DrawGrid2")->colCount(), control<ui::DrawGrid>(second, "DrawGrid2")->rowCount()), QSize(1, 1));
    QCOMPARE(control<ui::DrawGrid>(second, "DrawGrid2")->defaultColWidth(), 10);
    QCOMPARE(control<ui::PictureBox>(second, "Image3")->size(), QSize(177, 153));
    const bg::State &s = bg::state();
    QCOMPARE(s.fragmentCount, 15);
    QCOMPARE(s.currentFragment, 7);
    QCOMPARE(s.mapGrid[0][0], 7);
    QCOMPARE(s.tileset.size(), QSize(160, 96));

    // The palettes fill from the kept table, white without a tileset in this window.
    showTab(control<QWidget>(second, "TabSheet2"));
    // The palette index maps column c and row r to c * 15 + r + 1, so [0][14] is 15.
    QCOMPARE(s.paletteIndex[0][14], 15);
    const QRect cell = control<ui::DrawGrid>(second, "DrawGrid3")->cellRect(0, 6);
    QCOMPARE(control<ui::DrawGrid>(second, "DrawGrid3")->surface().pixel(cell.topLeft()), white);
    QCOMPARE(m_errors->messages, QStringList());
}

// The dialog must offer only PNG and open in the workspace's images folder. The loaded picture
// goes to the state, to Image1 and to the working bitmap images/qwer.bmp.
void TestWindow::loadingThroughTheDialog()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    const QString path = writeTileset(QStringLiteral("tiles.png"), tileset);
    QVERIFY(openWindow());
    showTab(control<QWidget>(m_window.get(), "TabSheet1"));
    QStringList filters;
    QString folder;
    answerTilesetDialog(path, &filters, &folder);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn4"), Qt::LeftButton);

    QCOMPARE(m_errors->messages, QStringList());
    QCOMPARE(filters, QStringList{QStringLiteral("Portable Network Graphics (*.png)")});
    QCOMPARE(folder, m_ws->images());
    QCOMPARE(bg::state().tilesetFileName, path);
    QCOMPARE(bg::state().tileset, tileset);
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image1")->picture(), tileset);
    const QImage written(m_ws->file(QStringLiteral("images/qwer.bmp")));
    // The BMP reads back in another format, so it is converted before being compared pixel for
    // pixel.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), tileset);
    // Loading alone changes neither the fragment table nor the palettes.
    QCOMPARE(bg::state().fragmentCount, 0);
}

// The tileset file is rewritten on disk between the two loads. Cancelling the second dialog must
// read the file again, not reuse the picture held from the first load.
void TestWindow::cancelReloadsTheFileChosenLast()
{
    const QString path = writeTileset(QStringLiteral("tiles.png"), testsupport::patternPicture(40, 30));
    QVERIFY(openWindow());
    load(path);
    const QImage changed = testsupport::patternPicture(50, 20).mirrored();
    QVERIFY(pngfiles::writePng(path, changed));
    // An empty answer cancels the dialog.
    load(QString()); // cancel
    QCOMPARE(m_errors->messages, QStringList());
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image1")->picture(), changed);
    // The working bitmap is rewritten from the re-read file too.
    QCOMPARE(QImage(m_ws->file(QStringLiteral("images/qwer.bmp"))).convertToFormat(QImage::Format_RGB32), changed);
}

// With no file chosen yet, cancelling tries to open an empty file name. It reports exactly one
// error and leaves no tileset and no working bitmap.
void TestWindow::cancelBeforeAnyChoice()
{
    QVERIFY(openWindow());
    load(QString());
    QCOMPARE(m_errors->messages.size(), 1);
    QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("Cannot open file \"\"")),
             qPrintable(m_errors->messages[0]));
    QCOMPARE(bg::state().tileset.size(), QSize(0, 0));
    QVERIFY(!QFile::exists(m_ws->file(QStringLiteral("images/qwer.bmp"))));
}

void TestWindow::loadingFailures_data()
{
    // A null badPng never occurs in these rows; "no images folder" uses the good PNG.
    QTest::addColumn<QByteArray>("badPng");  // the second file chosen; null: a good one
    QTest::addColumn<bool>("removeImages");  // the images folder is gone by then
    QTest::addColumn<QString>("message");    // start of the error, after which comes the path
    QTest::addColumn<QSize>("tileset");      // the tileset picture afterwards

    // A valid PNG's bytes, made in a scratch workspace that is removed at the closing brace; only
    // the bytes in memory are kept.
    QByteArray good;
    {
        TempWorkspace scratch;
        pngfiles::writePng(scratch.file(QStringLiteral("g.png")), testsupport::patternPicture(64, 64));
        good = testsupport::readFile(scratch.file(QStringLiteral("g.png")));
    }
    QTest::newRow("not a PNG") << QByteArray("BM not a picture") << false
                               << QStringLiteral("Cannot decode PNG file") << QSize(0, 0);
    // Half of a valid PNG: it starts right but ends early.
    QTest::newRow("truncated PNG") << good.left(good.size() / 2) << false
                                   << QStringLiteral("Cannot decode PNG file") << QSize(0, 0);
    // A PNG header claiming 20000 x 10 pixels.
    QTest::newRow("oversized PNG") << pngfiles::pngWithHeader(20000, 10) << false
                                   << QStringLiteral("Cannot decode PNG file") << QSize(0, 0);
    // The PNG decodes to 64 x 64, but writing the working bitmap fails because its folder is gone.
    QTest::newRow("no images folder") << good << true << QStringLiteral("Cannot create file") << QSize(64, 64);
}

// Each failure stops the load at its step: the tileset picture has been replaced by the time
// the decode runs, Image1 keeps its picture, and the working bitmap stays whole.
void TestWindow::loadingFailures()
{
    // Every row first loads a good 30 x 20 tileset, so each check can tell what the failing second
    // load changed.
    QFETCH(QByteArray, badPng);
    QFETCH(bool, removeImages);
    QFETCH(QString, message);
    QFETCH(QSize, tileset);

    const QImage first = testsupport::patternPicture(30, 20);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("first.png"), first));
    QCOMPARE(m_errors->messages, QStringList());
    // The working bitmap's bytes after the good load, to prove a failed decode leaves it as it
    // was.
    const QByteArray bitmap = testsupport::readFile(m_ws->file(QStringLiteral("images/qwer.bmp")));

    const QString second = m_ws->file(QStringLiteral("second.png"));
    QVERIFY(testsupport::writeFile(second, badPng));
    if (removeImages)
        QVERIFY(QDir(m_ws->images()).removeRecursively());
    load(second);

    QCOMPARE(m_errors->messages.size(), 1);
    // The message is the row's text, a space, a quote and then the path.
    QVERIFY2(m_errors->messages[0].startsWith(message + QStringLiteral(" \"")), qPrintable(m_errors->messages[0]));
    // The path named is the one whose step failed: the working bitmap when the folder is gone,
    // else the chosen PNG.
    const QString failing = removeImages ? ws::tilesetBitmapPath() : second;
    QVERIFY2(m_errors->messages[0].contains(failing), qPrintable(m_errors->messages[0]));
    QCOMPARE(bg::state().tileset.size(), tileset);
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image1")->picture(), first);
    // With the images folder removed the old bitmap went with it, so it can only be compared when
    // the folder stayed.
    if (!removeImages)
        QCOMPARE(testsupport::readFile(m_ws->file(QStringLiteral("images/qwer.bmp"))), bitmap);
}

// A 160 x 96 tileset gives 32 x 32 fragments in a 5 x 3 slicing; the palette holds 5 columns of 15
// cells.
void TestWindow::slicingFillsTheFirstPalette()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    // 400 fragments: only 1 to 75 have a palette cell; 76 on would lie beyond the fifth column.
    slice(20, 20);
    // 20 x 20 is 400 fragments; by c * 15 + r + 1, index [26][9] is 26 * 15 + 9 + 1 = 400, far
    // past the five visible columns.
    QCOMPARE(bg::state().paletteIndex[26][9], 400);
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid1")->surface().pixel(82, 5), white);
    // Cell (4, 14) is 4 * 15 + 14 + 1 = 75, the last fragment that has a visible cell, and it is
    // painted.
    QVERIFY(control<ui::DrawGrid>(m_window.get(), "DrawGrid1")->surface().pixel(control<ui::DrawGrid>(m_window.get(), "DrawGrid1")->cellRect(4, 14).topLeft()) != white);

    // A larger slicing fills cells that the next one must leave choosing nothing.
    slice(5, 5);
    // After 5 x 5 slicing, index [1][9] holds 1 * 15 + 9 + 1 = 25.
    QCOMPARE(bg::state().paletteIndex[1][9], 25);
    // 5 x 3 gives only 15 fragments, so cells from index 16 on must be emptied and reset.
    slice(5, 3);

    ui::DrawGrid *palette = control<ui::DrawGrid>(m_window.get(), "DrawGrid1");
    const QRect cell7 = palette->cellRect(0, 6);
    // Each palette cell is 15 x 15, so the 32 x 32 fragment is scaled down into it.
    QCOMPARE(cell7.size(), QSize(15, 15));
    // Fragment 7 is column 1, row 1 of the 5 x 3 slicing, so its top-left pixel is tileset (32,
    // 32).
    QCOMPARE(palette->surface().pixel(cell7.topLeft()), tileset.pixel(32, 32));
    // Scaling does not fix which of the last source pixels lands in the cell's corner, so any
    // pixel from 60 to 63 either way is accepted; the fragment ends at 63.
    QVERIFY(comesFrom(tileset, palette->surface().pixel(cell7.bottomRight()), QRect(60, 60, 4, 4)));
    // Cells after the last fragment were emptied and choose nothing.
    QCOMPARE(palette->surface().pixel(palette->cellRect(1, 0).center()), white);
    // The 25 left by the 5 x 5 slicing is gone.
    QCOMPARE(bg::state().paletteIndex[1][9], 0);
    // The second palette is filled only when its tab is shown.
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->surface().pixel(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->cellRect(0, 0).center()), white);
    // The map grid's cells take the fragment size.
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->defaultColWidth(), 32);
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->defaultRowHeight(), 32);
}

// A fragment chosen in either palette becomes current and shows in both previews.
void TestWindow::fragmentChoiceFromEitherPalette()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid1"), 0, 0);
    QCOMPARE(bg::state().currentFragment, 1);
    for (ui::PictureBox *preview : {control<ui::PictureBox>(m_window.get(), "Image2"), control<ui::PictureBox>(m_window.get(), "Image4")}) {
        // Both previews show the 32 x 32 fragment stretched to 49 x 49, so corner (48, 48) shows
        // the fragment's own corner, tileset (31, 31).
        QCOMPARE(preview->surface().size(), QSize(49, 49));
        QCOMPARE(preview->surface().pixel(0, 0), tileset.pixel(0, 0));
        QCOMPARE(preview->surface().pixel(48, 48), tileset.pixel(31, 31));
    }

    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 6);
    QCOMPARE(bg::state().currentFragment, 7);
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image4")->surface().pixel(0, 0), tileset.pixel(32, 32));
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image2")->surface().pixel(0, 0), tileset.pixel(32, 32));

    // A cell standing for no fragment makes none current; the previews keep what they showed.
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 3, 3);
    QCOMPARE(bg::state().currentFragment, 0);
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image4")->surface().pixel(0, 0), tileset.pixel(32, 32));
}

// The map is filled by writing the state directly, with no click, so only the tab change can have
// painted it.
void TestWindow::tabShowFillsBothPalettesAndRepaintsTheMap()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    bg::State &s = bg::state();
    // Fragment 15 is column 4, row 2 of the 5 x 3 slicing: tileset (128, 64).
    s.mapGrid[0][0] = 15;
    s.mapGrid[0][1] = 120; // never repainted: numbers from 100 up are skipped
    // A second row gives cell (0, 1), which holds 120, a place on the grid.
    control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->setRowCount(2);

    // Either tab fills both palettes and repaints the map, also the one on the hidden tab.
    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    // After the slicing, TabSheet1 was current; going to TabSheet4 and back to TabSheet1 makes two
    // tab changes without ever showing TabSheet2.
    showTab(control<QWidget>(m_window.get(), "TabSheet1"));
    ui::DrawGrid *palette = control<ui::DrawGrid>(m_window.get(), "DrawGrid3");
    QCOMPARE(palette->surface().pixel(palette->cellRect(0, 14).topLeft()), tileset.pixel(128, 64));
    ui::DrawGrid *map = control<ui::DrawGrid>(m_window.get(), "DrawGrid2");
    QCOMPARE(map->surface().pixel(map->cellRect(0, 0).topLeft()), tileset.pixel(128, 64));

    // Both surfaces are wiped so that the next checks can only pass if the tab change repaints
    // them.
    palette->clearSurface();
    map->clearSurface();
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    QCOMPARE(palette->surface().pixel(palette->cellRect(0, 14).topLeft()), tileset.pixel(128, 64));
    QCOMPARE(map->surface().pixel(map->cellRect(0, 0).topLeft()), tileset.pixel(128, 64));
    QCOMPARE(map->surface().pixel(map->cellRect(0, 1).center()), white);

    // Emptied by the toolkit, then painted again when the tab comes back.
    map->clearSurface();
    // TabSheet2 is already current, and showing it again would change nothing, so the test leaves
    // it and comes back.
    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    QCOMPARE(map->surface().pixel(map->cellRect(0, 0).topLeft()), tileset.pixel(128, 64));
}

// After a slicing into fewer fragments, the cells past the last one show empty in both
// palettes, as the palette index says, and choosing one chooses nothing.
void TestWindow::fewerFragmentsLeaveTheRestOfBothPalettesEmpty()
{
    // 5 x 5 slicing gives 25 fragments, so palette cell (1, 0), fragment 16, has a picture.
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 5);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    const QPoint fragment16 = control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->cellRect(1, 0).topLeft();
    // Fragment 16 is column 0, row 3; rows are 96 / 5 = 19.2 pixels high, so its top lies at y 57.
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->surface().pixel(fragment16), tileset.pixel(0, 57));

    slice(5, 3);
    // Slicing repaints DrawGrid1 at once, and the cell of fragment 16 is now white.
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid1")->surface().pixel(fragment16), white);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->surface().pixel(fragment16), white);
    // Cells still within the 15 fragments keep their pictures: cell (0, 14) is fragment 15 at
    // (128, 64).
    QCOMPARE(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->surface().pixel(control<ui::DrawGrid>(m_window.get(), "DrawGrid3")->cellRect(0, 14).topLeft()),
             tileset.pixel(128, 64));
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 1, 0);
    QCOMPARE(bg::state().currentFragment, 0);
}

// Only the close box ends the editor's modal run.
void TestWindow::escapeLeavesTheEditorOpen()
{
    QVERIFY(openWindow());
    // The key goes to a spin edit inside the window, where a dialog would take Escape as cancel.
    control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setFocus();
    QTest::keyClick(control<ui::SpinEdit>(m_window.get(), "SpinEdit3"), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    m_window->close();
    QVERIFY(!m_window->isVisible());
}

// A field of 320 x 320 gives 10 x 10 cells of 32; a click on a cell toggles it between the current
// fragment and 0.
void TestWindow::cellToggleByMouseAndKeys()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    determineField(320, 320);
    // Fragment 3 is column 2, row 0 of the slicing, so it starts at tileset (64, 0).
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 2); // fragment 3: (64, 0)
    ui::DrawGrid *map = control<ui::DrawGrid>(m_window.get(), "DrawGrid2");
    const bg::State &s = bg::state();
    // The pixel at the cell's top-left corner, which is the fragment's first pixel when the cell
    // is filled.
    auto shows = [&](int c, int r) { return map->surface().pixel(map->cellRect(c, r).topLeft()); };

    clickCell(map, 2, 2);
    QCOMPARE(s.mapGrid[2][2], 3);
    QCOMPARE(shows(2, 2), tileset.pixel(64, 0));
    clickCell(map, 2, 2);
    QCOMPARE(s.mapGrid[2][2], 0);
    QCOMPARE(shows(2, 2), white);
    clickCell(map, 2, 2);
    QCOMPARE(s.mapGrid[2][2], 3);

    // A double click on an empty cell toggles it once.
    doubleClick(map, map->cellRect(4, 4).center());
    QCOMPARE(s.mapGrid[4][4], 3);

    // The arrow keys toggle every cell they reach.
    clickCell(map, 0, 0);
    QCOMPARE(s.mapGrid[0][0], 3);
    // The grid cursor is at (0, 0) after the click; Right reaches (1, 0) and the two Downs reach
    // (1, 1) and (1, 2), each filled in turn.
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    QTest::keyClick(map, Qt::Key_Down);
    QCOMPARE(s.mapGrid[1][0], 3);
    QCOMPARE(s.mapGrid[1][1], 3);
    QCOMPARE(s.mapGrid[1][2], 3);
    // Up goes back to (1, 1), which was filled on the way down, so this second visit empties it.
    QTest::keyClick(map, Qt::Key_Up);
    QCOMPARE(s.mapGrid[1][1], 0);
    QCOMPARE(shows(1, 1), white);
    QCOMPARE(m_errors->messages, QStringList());
}

void TestWindow::clearKeepsCellsOutsideTheField()
{
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    // Fragment 1, from palette cell (0, 0), becomes current, and four cells are filled with it.
    determineField(320, 320); // 10 x 10 cells of 32
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 0);
    ui::DrawGrid *map = control<ui::DrawGrid>(m_window.get(), "DrawGrid2");
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 3), QPoint(3, 0), QPoint(8, 8)})
        clickCell(map, p.x(), p.y());

    // Shrink the field to 4 x 4 and clear it: the cell at (8, 8) survives.
    determineField(128, 128);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn2"), Qt::LeftButton);
    const bg::State &s = bg::state();
    QCOMPARE(s.mapGrid[0][0], 0);
    QCOMPARE(s.mapGrid[0][3], 0);
    QCOMPARE(s.mapGrid[3][0], 0);
    // Clearing touches only the sized field; the state keeps the outside cell.
    QCOMPARE(s.mapGrid[8][8], 1);
    QCOMPARE(map->surface().pixel(map->cellRect(0, 0).topLeft()), white);

    // Grown again, the surviving cell shows its fragment at the next repaint.
    determineField(320, 320);
    // Leaving and coming back to TabSheet2 is what repaints the map.
    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    // The kept fragment 1 starts at tileset (0, 0).
    QCOMPARE(map->surface().pixel(map->cellRect(8, 8).topLeft()), tileset.pixel(0, 0));
}

// 2000 x 300 asked with 32-pixel fragments.
void TestWindow::fieldSizing()
{
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), testsupport::patternPicture(160, 96)));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    determineField(2000, 300);
    QCOMPARE(m_errors->messages, QStringList());
    // Label6 shows the largest field, 1116 x 899; Label8 shows the field actually made, 1088 x
    // 288.
    QCOMPARE(control<QLabel>(m_window.get(), "Label6")->text(), QStringLiteral("1116x899"));
    // 1088 = 34 * 32 is the most whole columns within 1116, and 288 = 9 * 32 the most whole rows
    // within 300.
    QCOMPARE(control<QLabel>(m_window.get(), "Label8")->text(), QStringLiteral("1088x288"));
    // The label must be wide enough for its whole text.
    QVERIFY(control<QLabel>(m_window.get(), "Label6")->width() >= control<QLabel>(m_window.get(), "Label6")->sizeHint().width());
    QCOMPARE(QSize(control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->colCount(), control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->rowCount()), QSize(34, 9));
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image3")->size(), QSize(1088, 288));
    // The generator picture and its surface take the real field size.
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image3")->surface().size(), QSize(1088, 288));
    QCOMPARE(bg::state().field.realWidth, 1088.0);
    QCOMPARE(bg::state().field.truncatedHeight, 32.0);

    // A zero field leaves the grid at one cell and shrinks the picture to nothing.
    determineField(0, 0);
    QCOMPARE(control<QLabel>(m_window.get(), "Label8")->text(), QStringLiteral("0x0"));
    QCOMPARE(QSize(control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->colCount(), control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->rowCount()), QSize(1, 1));
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image3")->size(), QSize(0, 0));
}

void TestWindow::fieldSizingWithAZeroFragment()
{
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), testsupport::patternPicture(160, 96)));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    determineField(2000, 300);

    // The 10 x 96 tileset is loaded and 20 entered in the columns box, but it is never sliced.
    load(writeTileset(QStringLiteral("narrow.png"), testsupport::patternPicture(10, 96)));
    control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setValue(20);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn3"), Qt::LeftButton);
    // Exactly one error, and every result from the earlier 2000 x 300 sizing stays as it was.
    QCOMPARE(m_errors->messages, QStringList{QStringLiteral("Floating point division by zero")});
    QCOMPARE(control<QLabel>(m_window.get(), "Label6")->text(), QStringLiteral("1116x899"));
    QCOMPARE(control<QLabel>(m_window.get(), "Label8")->text(), QStringLiteral("1088x288"));
    QCOMPARE(QSize(control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->colCount(), control<ui::DrawGrid>(m_window.get(), "DrawGrid2")->rowCount()), QSize(34, 9));
    QCOMPARE(control<ui::PictureBox>(m_window.get(), "Image3")->size(), QSize(1088, 288));
}

// In a new window, before any field sizing, generation renders field cell (0, 0) alone into
// the 177 x 153 picture.
void TestWindow::generationBeforeFieldSizing()
{
    // No field sizing runs in this case, so generation uses the picture's constructed 177 x 153
    // size.
    const QImage tileset = testsupport::patternPicture(160, 96);
    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), tileset));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    // This click leaves no fragment current; the next one makes fragment 5, column 4, row 0 of the
    // slicing, current.
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 1, 0); // fragment 16: none in a 15-fragment slicing
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 4); // fragment 5: (128, 0)
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid2"), 0, 0);
    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    control<ui::LabeledEdit>(m_window.get(), "leNameObject")->setText(QStringLiteral("first"));
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn6"), Qt::LeftButton);
    QCOMPARE(m_errors->messages, QStringList());

    // Generation writes objects/<name>.bmp.
    const QImage bmp(m_ws->file(QStringLiteral("objects/first.bmp")));
    QCOMPARE(bmp.size(), QSize(177, 153));
    const QImage picture = bmp.convertToFormat(QImage::Format_RGB32);
    // Map cell (0, 0) holds fragment 5, so the picture's first 32 x 32 pixels equal tileset (128,
    // 0, 32, 32).
    QCOMPARE(picture.copy(0, 0, 32, 32), tileset.copy(128, 0, 32, 32));
    // Just past the fragment, row 0 and column 0 are the black edge lines.
    QCOMPARE(picture.pixel(32, 0), black);
    QCOMPARE(picture.pixel(0, 32), black);
    // Points away from the edges and the single cell show the field colour.
    QCOMPARE(picture.pixel(176, 1), bg::fieldColor.rgb());
    QCOMPARE(picture.pixel(33, 152), bg::fieldColor.rgb());
}

void TestWindow::generationFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fieldSize");     // pixels asked for either side
    QTest::addColumn<QString>("obstacle");  // what stands in the way before generation
    QTest::addColumn<QString>("message");   // start of the error
    QTest::addColumn<QByteArray>("bvt");    // the object file afterwards (null: none)

    const QByteArray none;
    // A 0-pixel field is refused before any file is touched.
    QTest::newRow("empty field") << QStringLiteral("sea") << 0 << QString()
                                 << QStringLiteral("Cannot generate the background") << none;
    // The objects folder is removed, so the first file cannot be created.
    QTest::newRow("no objects folder") << QStringLiteral("sea") << 64 << QStringLiteral("no objects")
                                       << QStringLiteral("Cannot create file") << none;
    // A 300-character name; only the start "Cannot " is fixed.
    QTest::newRow("name too long for a file") << QString(300, QLatin1Char('s')) << 64 << QString()
                                              << QStringLiteral("Cannot ") << none;
    // A folder named sea.bmp stops the picture from being written, but sea.bvt has been written by
    // then with "fon\r\n".
    QTest::newRow("picture cannot be saved") << QStringLiteral("sea") << 64 << QStringLiteral("bmp folder")
                                             << QStringLiteral("Cannot create file") << QByteArray("fon\r\n");
}

void TestWindow::generationFailures()
{
    QFETCH(QString, name);
    QFETCH(int, fieldSize);
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    QFETCH(QByteArray, bvt);

    QVERIFY(openWindow());
    load(writeTileset(QStringLiteral("t.png"), testsupport::patternPicture(160, 96)));
    slice(5, 3);
    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    determineField(fieldSize, fieldSize);
    QCOMPARE(m_errors->messages, QStringList());

    // Obstacles are set up after sizing, so generation meets them first.
    const QString objects = m_ws->objects();
    if (obstacle == QStringLiteral("no objects"))
        QVERIFY(QDir(objects).removeRecursively());
    if (obstacle == QStringLiteral("bmp folder"))
        QVERIFY(QDir(objects).mkdir(QStringLiteral("sea.bmp")));
    // An object of the same name written earlier stays whole when generation fails early.
    const QByteArray earlier("earlier picture");
    // Only rows without an obstacle get an earlier sea.bmp. In the long-name row it is not the
    // target, yet it must stay whole too.
    if (obstacle.isEmpty())
        QVERIFY(testsupport::writeFile(objects + QStringLiteral("/sea.bmp"), earlier));

    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    control<ui::LabeledEdit>(m_window.get(), "leNameObject")->setText(name);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn6"), Qt::LeftButton);
    QCOMPARE(m_errors->messages.size(), 1);
    QVERIFY2(m_errors->messages[0].startsWith(message), qPrintable(m_errors->messages[0]));
    // The object file takes the name as given; it must exist exactly when the row gives expected
    // bytes.
    const QString objectFile = objects + QLatin1Char('/') + name + QStringLiteral(".bvt");
    QCOMPARE(QFile::exists(objectFile), !bvt.isNull());
    if (!bvt.isNull())
        QCOMPARE(testsupport::readFile(objectFile), bvt);
    if (obstacle.isEmpty())
        QCOMPARE(testsupport::readFile(objects + QStringLiteral("/sea.bmp")), earlier);
}

// The designer's road: load, split, choose, compose, size, name and generate.
void TestWindow::wholeRoad()
{
    // The tileset is made ARGB32 so that it can hold a transparent pixel.
    QImage tileset = testsupport::patternPicture(160, 96);
    tileset = tileset.convertToFormat(QImage::Format_ARGB32);
    // (40, 40) lies inside fragment 7, which covers 32 to 63 in both directions.
    tileset.setPixel(40, 40, qRgba(0, 0, 0, 0)); // a transparent pixel inside fragment 7
    const QString png = writeTileset(QStringLiteral("sea tiles.png"), tileset);
    // This is the picture the output should match: the same tileset with the transparent pixel
    // shown white.
    QImage opaque = tileset.convertToFormat(QImage::Format_RGB32);
    opaque.setPixel(40, 40, white);

    QVERIFY(openWindow());
    QCOMPARE(control<QTabWidget>(m_window.get(), "PageControl1")->currentWidget(), control<QWidget>(m_window.get(), "TabSheet4"));
    showTab(control<QWidget>(m_window.get(), "TabSheet1"));
    testsupport::answerFileDialog(png);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn4"), Qt::LeftButton);
    QCOMPARE(m_errors->messages, QStringList());

    // The sizes are typed as text into focused spin edits, as a designer would enter them, not set
    // through setValue.
    control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setFocus();
    control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setText(QStringLiteral("5"));
    control<ui::SpinEdit>(m_window.get(), "SpinEdit2")->setFocus();
    control<ui::SpinEdit>(m_window.get(), "SpinEdit2")->setText(QStringLiteral("3"));
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);

    showTab(control<QWidget>(m_window.get(), "TabSheet2"));
    ui::DrawGrid *map = control<ui::DrawGrid>(m_window.get(), "DrawGrid2");
    control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setText(QStringLiteral("2000"));
    control<ui::SpinEdit>(m_window.get(), "SpinEdit4")->setText(QStringLiteral("300"));
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn3"), Qt::LeftButton);
    // The real field is 34 x 9 cells of 32.
    QCOMPARE(control<QLabel>(m_window.get(), "Label8")->text(), QStringLiteral("1088x288"));

    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 6); // fragment 7
    clickCell(map, 0, 0);
    clickCell(map, 2, 1);
    // Cell (33, 8) is the last one: it covers x 1056 to 1087 and y 256 to 287.
    clickCell(map, 33, 8);
    clickCell(control<ui::DrawGrid>(m_window.get(), "DrawGrid3"), 0, 0); // fragment 1
    clickCell(map, 1, 0);
    clickCell(map, 5, 5);
    // The second click on (5, 5) empties the cell again, so the expected picture has nothing
    // there.
    clickCell(map, 5, 5); // taken out again

    showTab(control<QWidget>(m_window.get(), "TabSheet4"));
    // The name is typed with blanks around it; the files are still named sea.
    QTest::keyClicks(control<ui::LabeledEdit>(m_window.get(), "leNameObject"), QStringLiteral(" sea "));
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn6"), Qt::LeftButton);
    QCOMPARE(m_errors->messages, QStringList());

    QCOMPARE(testsupport::readFile(m_ws->file(QStringLiteral("objects/sea.bvt"))), QByteArray("fon\r\n"));
    const QByteArray bmpBytes = testsupport::readFile(m_ws->file(QStringLiteral("objects/sea.bmp")));
    QCOMPARE(bmpBytes.left(2), QByteArray("BM"));
    // The 16-bit field at offset 28 of the bitmap info header is the bit depth; 24 means no alpha,
    // so transparency must already be flattened.
    QCOMPARE(int(bmpBytes[28]), 24); // bits per pixel
    const QImage sea = QImage::fromData(bmpBytes, "bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sea.size(), QSize(1088, 288));

    // Rendered independently: the fill, the top and left lines, and the placed fragments.
    QImage expected(1088, 288, QImage::Format_RGB32);
    expected.fill(bg::fieldColor);
    for (int x = 0; x < 1088; ++x)
        expected.setPixel(x, 0, black);
    for (int y = 0; y < 288; ++y)
        expected.setPixel(0, y, black);
    auto place = [&](int c, int r, QRect fragment) {
        // The opaque copy is used, so the transparent pixel is expected as white.
        const QImage from = fragmentOf(opaque, fragment);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                expected.setPixel(32 * c + x, 32 * r + y, from.pixel(x, y));
    };
    for (const QPoint cell : {QPoint(0, 0), QPoint(2, 1), QPoint(33, 8)})
        place(cell.x(), cell.y(), QRect(32, 32, 32, 32));
    place(1, 0, QRect(0, 0, 32, 32));
    QCOMPARE(sea, expected);
    // Cell (0, 0) holds fragment 7 from (32, 32), so output (8, 8) comes from tileset (40, 40),
    // the transparent pixel.
    QCOMPARE(sea.pixel(8, 8), white); // the transparent pixel, composited over white
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
