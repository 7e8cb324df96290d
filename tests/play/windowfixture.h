#pragma once

#include "app/mainwindow.h"
#include "level/leveleditor.h"
#include "play/playwindow.h"
#include "support/testsupport.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

namespace ui {
class PictureBox;
}

// The play window opened from the main window with F5, driven headless with a test clock.
namespace windowfixture {

// The level as the editor holds it: its objects, its canvas and its history.
struct LevelSnapshot {
    QStringList placements;
    QImage canvas;
    int historyCount = 0;
    int historyIndex = 0;
    int cleanIndex = 0;
    QString undoText;
    bool unsaved = false;
    QString file;

    bool operator==(const LevelSnapshot &) const = default;
};

// A sample workspace with a ground and a walker steered by the arrows at speed 60 (2 px a step)
// from 300, 200, saved as a level, opened in the editor and the walker dragged there once: the
// level has a file, two undo steps and unsaved changes.
class Fixture {
protected:
    void setUp();
    // Fails the test when an error box was shown that the test did not take.
    void tearDown();

    LevelEditor *editor() const;
    ui::PictureBox *canvas() const;
    LevelSnapshot snapshot() const;

    // Runs `body` on the play window that F5 in the main window opens, its time given by the test
    // clock, then closes the window if the body left it open.
    void playWith(const std::function<void(PlayWindow *)> &body);
    // Lets the test clock run `steps` steps, one tick a step.
    void run(PlayWindow *window, int steps);

    static QPointF walkerAt(const PlayWindow *window);
    // Key events as the window system delivers them, to whatever has the focus in the window.
    static void keyPress(PlayWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void keyRelease(PlayWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The game's present frame as the screen shows it.
    static QImage gameFrame(const PlayWindow *window);
    // The screen shows the game's present frame.
    static void verifyScreenShowsTheGame(PlayWindow *window);

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::CurrentDirectory> m_cd;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<MainWindow> m_form;
    qint64 m_steps = 0; // the test clock, in steps
};

} // namespace windowfixture
