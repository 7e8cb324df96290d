#pragma once

#include "level/model/events.h"
#include "level/model/levelstate.h"
#include "play/data/screens.h"
#include "runtime/game.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class PictureBox;
}

// The play window: a level, or a game of stages, running on a phone screen of a chosen size, over
// the phone's keypad. Keys of the keyboard and of the keypad are held while they are pressed; a
// timer turns the real time into the game's fixed steps. The levels themselves are never changed.
class PlayWindow : public QDialog {
    Q_OBJECT
public:
    // Nanoseconds of a steady clock.
    using Clock = std::function<qint64()>;

    explicit PlayWindow(runtime::Game game, QWidget *parent = nullptr);

    // Reads every file the level's objects need and plays the level with its `events` in a new
    // window, modally, as a game of one stage. A file that cannot be read throws gfx::Error naming
    // it before any window opens.
    static void playLevel(const QList<level::Placement> &placements, QWidget *parent, const level::Events &events = {});
    // Reads every stage's level file and the files its objects need, then plays the stages in
    // order in a new window, modally (the rules of stages are in runtime/game.h). A file that
    // cannot be read throws gfx::Error naming it before any window opens.
    static void playGame(const QStringList &levelPaths, QWidget *parent);

    // Replaces the real clock; the time counts anew from the new clock's present. Tests drive the
    // game with a clock of their own.
    void setClock(Clock clock);
    // Runs the steps that the time since the last tick asks for and shows the frame they give.
    // The window's timer calls it.
    void tick();

    const runtime::Game &game() const { return m_game; }

    // The screen chosen last in this run; 240 x 320 until one is chosen.
    static QSize lastScreen();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void buildKeypad();
    // Sizes the window to the screen and places the screen and the keypad under the top row: the
    // keypad under the screen, or beside it for the tall screens; the status line, when the
    // level has events, right under the screen.
    void layOut();
    void chooseScreen(int index);
    void setPaused(bool paused);
    void stepOnce();
    void restart();
    void showFrame();
    // The lives and values under the screen, and the band over it at a stage's or the game's end.
    void showStatus();
    // Arms the timer for when the next step is due, while the window shows.
    void scheduleTick();

    // The screen chosen last in this run.
    inline static int s_screenIndex = play::defaultScreen;

    runtime::Game m_game;
    runtime::Image m_frame;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    QTimer m_timer;

    QLabel *m_screenLabel;
    QComboBox *m_screenBox;
    QPushButton *m_pauseButton;
    QPushButton *m_stepButton;
    ui::PictureBox *m_screen;
    QLabel *m_status;
    QLabel *m_endText;
    QFrame *m_keypad;
};
