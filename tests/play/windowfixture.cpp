/*
 * Builds a sample workspace holding a ground and a steered walker, opens it in the main window's
 * level editor and drags the walker once, so every test starts from a level with a file, an undo
 * history and unsaved changes. playWith opens the play window with F5 from the main window and
 * runs the test body from inside a modal hook. It gives the window a clock read from m_steps, so
 * game time moves only when run() advances it. tearDown undoes setUp in reverse order, then fails
 * the test if any error was recorded.
 */
#include "windowfixture.h"

#include "level/model/levelfile.h"
#include "play/data/images.h"
#include "playfixture.h"
#include "sample/samplegen.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

using testsupport::control;

namespace windowfixture {

namespace {

// Sends the event straight to the widget, so the editor handles it before the next line runs;
// buttons is the button state after the event.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void Fixture::setUp()
{
    // Order matters: the current directory moves into the workspace only after the sample exists
    // there, and tearDown releases these in reverse.
    m_work = std::make_unique<testsupport::TempWorkspace>();
    sample::createSampleWorkspace(m_work->path());
    m_cd = std::make_unique<testsupport::CurrentDirectory>(m_work->path());
    level::resetEditorState();
    m_errors = std::make_unique<testsupport::ErrorRecorder>();

    const QSize frame(24, 32);
    playfixture::Entries entries;
    using runtime::AnimationKind;
    using runtime::Direction;
    entries.set(1, Direction::Right, AnimationKind::Rest, 1)
        .set(1, Direction::Right, AnimationKind::Movement, 2)
        .set(2, Direction::Right, AnimationKind::Movement, 3);
    const level::Placement ground = playfixture::background(m_work->objects(), QStringLiteral("ground"),
                                                            testsupport::patternPicture(600, 400), {0, 0});
    // The walker is saved at x 296; the 4 px drag below (300 to 304) moves it to 300, which the
    // check after the drag expects.
    level::Placement walker = playfixture::active(m_work->objects(), QStringLiteral("walker"), 3, entries,
                                                  playfixture::strip(3, frame), {296, 200});
    walker.movement = playfixture::arrows(60);
    const QString levelFile = m_work->file(QStringLiteral("levels/play.tmx"));
    level::saveLevel(levelFile, {ground, walker});

    m_form = std::make_unique<MainWindow>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton2"), Qt::LeftButton);
    editor()->openLevel(levelFile);
    // One drag on the canvas: hover, press, move 4 px right, release.
    sendMouse(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {300, 210});
    sendMouse(canvas(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 210});
    sendMouse(canvas(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {304, 210});
    sendMouse(canvas(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {304, 210});
    // Placement 1 is the walker, because saveLevel got the ground first.
    QCOMPARE(LevelEditor::newest()->document().placements()[1].x, 300);
    QCOMPARE(editor()->document().history().count(), 2);
    QVERIFY(editor()->document().hasUnsavedChanges());
    // The test clock starts from zero in every test.
    m_steps = 0;
}

void Fixture::tearDown()
{
    // Errors are copied before the recorder goes, and the directory is restored before the
    // workspace is deleted; the check comes last because QVERIFY2 returns early and would skip the
    // cleanup.
    m_form.reset();
    const QStringList errors = m_errors->messages;
    m_errors.reset();
    m_cd.reset();
    m_work.reset();
    level::resetEditorState();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

LevelEditor *Fixture::editor() const
{
    return control<LevelEditor>(m_form.get(), "FrLevelEditor1");
}

ui::PictureBox *Fixture::canvas() const
{
    return control<ui::PictureBox>(editor(), "ImPositionObjects");
}

LevelSnapshot Fixture::snapshot() const
{
    LevelSnapshot s;
    for (const level::Placement &p : LevelEditor::newest()->document().placements())
        s.placements << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8")
                            .arg(p.picturePath, p.kind, p.objectFile)
                            .arg(p.x)
                            .arg(p.y)
                            .arg(p.width)
                            .arg(p.height)
                            .arg(level::movementSummary(p.movement));
    s.canvas = canvas()->picture();
    const QUndoStack *history = &editor()->document().history();
    s.historyCount = history->count();
    s.historyIndex = history->index();
    s.cleanIndex = history->cleanIndex();
    s.undoText = history->undoText();
    s.unsaved = editor()->document().hasUnsavedChanges();
    s.file = editor()->document().filePath();
    return s;
}

void Fixture::playWith(const std::function<void(PlayWindow *)> &body)
{
    bool opened = false;
    // The hook is set before F5 is sent, since the body runs only while the play window is the
    // modal widget.
    testsupport::whenModal([&](QWidget *modal) {
        auto *window = qobject_cast<PlayWindow *>(modal);
        // A failure here returns from the hook only; opened stays false, so the check after F5
        // fails too.
        QVERIFY2(window, qPrintable(modal->objectName()));
        opened = true;
        // The window system activates the window after it shows, and the window then has the
        // keyboard without a click (the tests' keys go wherever the focus is).
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), window);
        window->setClock([this] { return playfixture::stepTime(m_steps); });
        body(window);
        if (window->isVisible())
            window->close();
    });
    // The main window must be active again so the F5 click reaches it.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    QVERIFY(opened);
    // Whatever the body did, no modal window may remain open once F5 returns.
    QVERIFY(!QApplication::activeModalWidget());
}

void Fixture::run(PlayWindow *window, int steps)
{
    // The clock moves one step before each tick, so each tick sees exactly one more step of time.
    for (int i = 0; i < steps; ++i) {
        ++m_steps;
        window->tick();
    }
}

QPointF Fixture::walkerAt(const PlayWindow *window)
{
    // Actor 1 is read as the walker, the second object saved in setUp.
    const runtime::PointF at = window->game().world().actors()[1].position;
    return QPointF(at.x, at.y);
}

void Fixture::keyPress(PlayWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the QWindow rather than a widget, so Qt routes the key to the focus widget as a real
    // key press would be.
    QTest::keyPress(window->windowHandle(), key, modifiers);
}

void Fixture::keyRelease(PlayWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyRelease(window->windowHandle(), key, modifiers);
}

QImage Fixture::gameFrame(const PlayWindow *window)
{
    runtime::Image frame;
    window->game().draw(frame);
    // Converted to Format_RGB32 so it can be compared directly with the screen's picture.
    return play::qtImage(frame).convertToFormat(QImage::Format_RGB32);
}

void Fixture::verifyScreenShowsTheGame(PlayWindow *window)
{
    QCOMPARE(control<ui::PictureBox>(window, "imScreen")->picture(), gameFrame(window));
}

} // namespace windowfixture
