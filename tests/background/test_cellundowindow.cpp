// Undo and redo of map grid clicks, strokes and clearing in the background editor window,
// driven headless by keys and the mouse as a designer gives them, on a 1280 x 1024 screen.
#include "background/backgroundeditor.h"
#include "background/fragments.h"
#include "mapscript.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "widgets/drawgrid.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

class TestCellUndoWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void undoAndRedoGiveTheNetClicks_data();
    void undoAndRedoGiveTheNetClicks();
    void keysWithNothingToUndoChangeNothing();
    void keysActOnlyInTheEditorWindow();
    void historySurvivesReopening();
    void historyEmptiedBy_data();
    void historyEmptiedBy();

private:
    BackgroundEditor *openWindow();
    // Opens the editor, loads a 160 x 96 tileset, slices it 5 x 3 into 32-pixel fragments and
    // sizes a 10 x 10 field on the composition page.
    void openComposing();
    void load();
    void slice();
    void determineField();
    void showTab(const char *page);
    ui::DrawGrid *map() const { return control<ui::DrawGrid>(m_window.get(), "DrawGrid2"); }
    // The actions of MapScript::run on the open editor.
    void run(const QString &actions) { MapScript(m_window.get()).run(actions); }
    MapPicture mapPicture() const { return MapScript(m_window.get()).picture(); }

    std::unique_ptr<TempWorkspace> m_ws;
    std::unique_ptr<ErrorRecorder> m_errors;
    std::unique_ptr<BackgroundEditor> m_window;
    QString m_tilesetPath;
};

void TestCellUndoWindow::init()
{
    bg::resetState();
    m_ws = std::make_unique<TempWorkspace>();
    m_errors = std::make_unique<ErrorRecorder>();
    ws::setWorkingDirectoryAccessor([dir = m_ws->path()] { return dir; });
    m_tilesetPath = m_ws->file(QStringLiteral("images/t.png"));
    if (!pngfiles::writePng(m_tilesetPath, testsupport::patternPicture(160, 96)))
        qWarning("cannot write %s", qPrintable(m_tilesetPath));
}

void TestCellUndoWindow::cleanup()
{
    m_window.reset();
    m_errors.reset();
    ws::setWorkingDirectoryAccessor(nullptr);
    m_ws.reset();
}

BackgroundEditor *TestCellUndoWindow::openWindow()
{
    m_window = std::make_unique<BackgroundEditor>();
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestCellUndoWindow::openComposing()
{
    QVERIFY(openWindow());
    load();
    if (QTest::currentTestFailed())
        return;
    slice();
    showTab("TabSheet2");
    determineField();
    QCOMPARE(m_errors->messages, QStringList());
}

void TestCellUndoWindow::load()
{
    showTab("TabSheet1");
    testsupport::answerFileDialog(m_tilesetPath);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn4"), Qt::LeftButton);
    // The file dialog took the activation; the editor gets it back as from the window manager.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCellUndoWindow::slice()
{
    showTab("TabSheet1");
    control<ui::SpinEdit>(m_window.get(), "SpinEdit1")->setValue(5);
    control<ui::SpinEdit>(m_window.get(), "SpinEdit2")->setValue(3);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn1"), Qt::LeftButton);
}

void TestCellUndoWindow::determineField()
{
    control<ui::SpinEdit>(m_window.get(), "SpinEdit3")->setValue(320);
    control<ui::SpinEdit>(m_window.get(), "SpinEdit4")->setValue(320);
    QTest::mouseClick(control<QPushButton>(m_window.get(), "BitBtn3"), Qt::LeftButton);
}

void TestCellUndoWindow::showTab(const char *page)
{
    control<QTabWidget>(m_window.get(), "PageControl1")->setCurrentWidget(control<QWidget>(m_window.get(), page));
}

void TestCellUndoWindow::undoAndRedoGiveTheNetClicks_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("net"); // the same clicks without undo and redo

    auto row = [](const char *name, const char *actions, const char *net) {
        QTest::newRow(name) << QString::fromLatin1(actions) << QString::fromLatin1(net);
    };
    row("one click undone", "f3 1,1 u", "");
    row("one click undone and redone", "f3 1,1 u r", "f3 1,1");
    row("Ctrl+Y redoes too", "f3 1,1 u y", "f3 1,1");
    row("the same cell twice: the erase undone", "f3 1,1 1,1 u", "f3 1,1");
    row("the same cell twice: both undone", "f3 1,1 1,1 u u", "");
    row("an erase undone and redone", "f3 1,1 1,1 u r", "f3 1,1 1,1");
    row("a cell erased and filled with a later fragment, undone once",
        "f3 1,1 f7 1,1 1,1 u", "f3 1,1 f7 1,1");
    row("undo everything", "f3 0,0 f5 2,1 4,3 2,1 9,9 u u u u u", "");
    row("redo everything", "f3 0,0 f5 2,1 4,3 2,1 9,9 u u u u u r r y r y", "f3 0,0 f5 2,1 4,3 2,1 9,9");
    row("undo part way, then redo one", "f3 0,0 f5 2,1 4,3 2,1 9,9 u u u r", "f3 0,0 f5 2,1 4,3");
    row("a new click after undo drops the redo", "f3 0,0 2,1 u u 4,3 r y u u r", "f3 4,3");
    row("a new click on the undone cell drops the redo", "f3 0,0 2,1 u f7 2,1 r y", "f3 0,0 f7 2,1");
    row("undo past the first click changes nothing", "f3 0,0 u u u r", "f3 0,0");
    row("redo with nothing undone changes nothing", "f3 0,0 r y", "f3 0,0");
    row("an empty cell clicked without a fragment is no step", "f3 0,0 f0 1,1 u", "");
    row("a cell reached by an arrow key is a step", "f3 1,1 > > u", "f3 1,1 >");

    row("a clear undone brings every cell back", "f3 0,0 f5 2,1 9,9 x u", "f3 0,0 f5 2,1 9,9");
    row("a clear undone and redone", "f3 0,0 2,1 x u r", "f3 0,0 2,1 x");
    row("a clear redone by Ctrl+Y", "f3 0,0 2,1 x u y", "f3 0,0 2,1 x");
    row("a clear is one step among the clicks", "f3 0,0 x 2,1 u u", "f3 0,0");
    row("clicks after an undone clear go on from the cells it brought back", "f3 0,0 1,1 x u 1,1 4,4",
        "f3 0,0 1,1 1,1 4,4");
    row("a click after a clear drops its redo", "f3 0,0 x u 2,2 r", "f3 0,0 2,2");
    row("a clear of an empty field is no step", "f3 0,0 x x u", "f3 0,0");

    row("a stroke puts the fragment into every cell it enters", "f3 s0,0-1,0-2,0-2,1", "f3 0,0 1,0 2,0 2,1");
    row("a stroke is one step", "f3 1,1 s0,0-1,0-2,0-2,1 u", "f3 1,1");
    row("a stroke undone and redone", "f3 s0,0-1,0-2,0 u r", "f3 0,0 1,0 2,0");
    row("a move that jumps over cells enters each of them", "f3 s0,2-5,2", "f3 0,2 1,2 2,2 3,2 4,2 5,2");
    row("a diagonal move enters the cells on its way", "f3 s0,0-2,2 u r", "f3 0,0 1,1 2,2");
    row("a stroke back over its cells leaves them", "f3 s0,0-2,0-0,0", "f3 0,0 1,0 2,0");
    row("a stroke over a cell of another fragment puts the pressed one", "f5 1,0 f3 s0,0-2,0",
        "f5 1,0 f3 0,0 1,0 1,0 2,0");
    row("a stroke pressed on an occupied cell empties the cells it enters",
        "f3 0,0 1,0 3,0 s0,0-4,0", "f3 0,0 1,0 3,0 0,0 1,0 3,0");
    row("an emptying stroke undone", "f3 0,0 1,0 3,0 s0,0-4,0 u", "f3 0,0 1,0 3,0");
    row("a stroke without a fragment changes nothing", "f3 1,0 f0 s0,0-3,0", "f3 1,0");
    row("a press and moves within one cell are a click", "f3 s1,1-1,1-1,1", "f3 1,1");
    row("strokes and a clear undone one by one", "f3 s0,0-2,0 s0,1-2,1 x u u", "f3 0,0 1,0 2,0");
    row("the arrow keys go on from the pressed cell", "f3 s0,0-2,0 >", "f3 0,0 1,0 2,0 1,0");
    row("a double click toggles once", "f3 d1,1", "f3 1,1");
    row("a double click on an occupied cell is one step", "f3 1,1 d1,1 u", "f3 1,1");
}

// After any run of clicks, undos and redos, the map holds and shows what the clicks that
// remain give in a fresh editor without any undo.
void TestCellUndoWindow::undoAndRedoGiveTheNetClicks()
{
    QFETCH(QString, actions);
    QFETCH(QString, net);

    openComposing();
    run(actions);
    const MapPicture undone = mapPicture();
    QCOMPARE(m_errors->messages, QStringList());
    m_window.reset();

    bg::resetState();
    openComposing();
    run(net);
    const MapPicture clicked = mapPicture();
    QCOMPARE(undone.entries, clicked.entries);
    QCOMPARE(undone.surface, clicked.surface);
}

void TestCellUndoWindow::keysWithNothingToUndoChangeNothing()
{
    openComposing();
    // The keys are the window's actions, known by these names.
    control<QAction>(m_window.get(), "actUndoCell");
    control<QAction>(m_window.get(), "actRedoCell");
    const MapPicture before = mapPicture();
    run(QStringLiteral("u r y u"));
    const MapPicture after = mapPicture();
    QCOMPARE(after.entries, before.entries);
    QCOMPARE(after.surface, before.surface);

    // The history works on from there: a click is undone and redone once each.
    run(QStringLiteral("f3 1,1 u u"));
    QCOMPARE(mapPicture().entries, QStringList());
    QCOMPARE(mapPicture().surface, before.surface);
    run(QStringLiteral("r r"));
    QCOMPARE(mapPicture().entries, QStringList{QStringLiteral("1,1=3")});
    QCOMPARE(m_errors->messages, QStringList());
}

// Ctrl+Z pressed in another window leaves the editor's map alone.
void TestCellUndoWindow::keysActOnlyInTheEditorWindow()
{
    openComposing();
    run(QStringLiteral("f3 1,1 2,2"));
    const MapPicture clicked = mapPicture();

    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&other, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mapPicture().entries, clicked.entries);
    QCOMPARE(mapPicture().surface, clicked.surface);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    run(QStringLiteral("u"));
    QCOMPARE(mapPicture().entries, QStringList{QStringLiteral("1,1=3")});
}

// A later opening of the editor undoes and redoes the clicks of an earlier one. Before its own
// slicing its map has one cell of 10 x 10 pixels: with 10-pixel fragments that cell takes back
// the pixels of the earlier window; a cell it does not have changes its entry only.
void TestCellUndoWindow::historySurvivesReopening()
{
    const QImage tileset = testsupport::patternPicture(50, 30);
    QVERIFY(pngfiles::writePng(m_tilesetPath, tileset));
    openComposing(); // 10-pixel fragments, field cells of 10 x 10
    run(QStringLiteral("f7 0,0 3,1 0,0"));
    const QImage fragment7 = tileset.copy(10, 10, 10, 10).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bg::state().mapGrid[3][1], 7);
    m_window->close();
    m_window.reset();

    QVERIFY(openWindow());
    showTab("TabSheet2");
    const QRect cell = map()->cellRect(0, 0);
    QCOMPARE(cell, QRect(0, 0, 10, 10));
    const QImage empty = map()->surface();
    const QImage shown7 = [&] {
        QImage picture = empty;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixel(x, y, fragment7.pixel(x, y));
        return picture;
    }();
    auto entries = [] {
        const bg::State &s = bg::state();
        return QList<int>{s.mapGrid[0][0], s.mapGrid[3][1]};
    };

    run(QStringLiteral("u")); // the erase of (0, 0)
    QCOMPARE(entries(), (QList<int>{7, 7}));
    QCOMPARE(map()->surface(), shown7);
    run(QStringLiteral("u")); // the click on (3, 1), a cell this grid does not have
    QCOMPARE(entries(), (QList<int>{7, 0}));
    QCOMPARE(map()->surface(), shown7);
    run(QStringLiteral("u"));
    QCOMPARE(entries(), (QList<int>{0, 0}));
    QCOMPARE(map()->surface(), empty);
    run(QStringLiteral("r r"));
    QCOMPARE(entries(), (QList<int>{7, 7}));
    QCOMPARE(map()->surface(), shown7);
    run(QStringLiteral("y"));
    QCOMPARE(entries(), (QList<int>{0, 7}));
    QCOMPARE(map()->surface(), empty);
    QCOMPARE(m_errors->messages, QStringList());
}

void TestCellUndoWindow::historyEmptiedBy_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("emptied");

    QTest::newRow("loading") << QStringLiteral("load") << true;
    QTest::newRow("slicing") << QStringLiteral("slice") << true;
    QTest::newRow("sizing the field") << QStringLiteral("size") << true;
    QTest::newRow("showing the pages keeps it") << QStringLiteral("pages") << false;
}

// Commands that change what the cells mean empty the history: after them Ctrl+Z takes back the
// clicks made since and nothing before. The last click before erases a cell, so an undo of it
// would show the cell filled again.
void TestCellUndoWindow::historyEmptiedBy()
{
    QFETCH(QString, command);
    QFETCH(bool, emptied);

    openComposing();
    run(QStringLiteral("f3 1,1 2,2 2,2"));
    if (command == QStringLiteral("load"))
        load();
    else if (command == QStringLiteral("slice"))
        slice();
    else if (command == QStringLiteral("size"))
        determineField();
    else
        showTab("TabSheet4");
    showTab("TabSheet2");
    QCOMPARE(m_errors->messages, QStringList());
    const MapPicture after = mapPicture();

    run(QStringLiteral("4,4 u"));
    QCOMPARE(mapPicture().entries, after.entries);
    QCOMPARE(mapPicture().surface, after.surface);
    run(QStringLiteral("u"));
    const MapPicture undone = mapPicture();
    if (emptied) {
        QCOMPARE(undone.entries, after.entries);
        QCOMPARE(undone.surface, after.surface);
    } else {
        QCOMPARE(undone.entries, (QStringList{QStringLiteral("1,1=3"), QStringLiteral("2,2=3")}));
        QVERIFY(undone.surface != after.surface);
    }
}

QTEST_MAIN(TestCellUndoWindow)
#include "test_cellundowindow.moc"
